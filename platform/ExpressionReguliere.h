#pragma once
// Regular expressions (PCRE2) over the program's 16-bit texts.
//
// Patterns and texts are read code unit by code unit, never as UTF-16: a
// character outside the basic plane is two units, and an unpaired surrogate
// is an ordinary unit that a class can match. So a filter such as "[^0-9]"
// replaces every unit it does not allow, whatever the text holds; a check
// of the text's form could not be skipped by a malformed one.
//
// A compiled expression is immutable; several threads may use it at once.
#include "platform/Classe.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

struct pcre2_real_code_16;

// A pattern that does not compile, or a match that fails (a limit of the
// matcher): the message names the pattern and PCRE2's reason.
MK_EXCEPTION(EExpressionReguliere, Exception);

class TExpressionReguliere : public TObject {
  MK_CLASSE(TExpressionReguliere);

 public:
  // Compiles AMotif with PCRE2's defaults: case counts, "\s" is any of
  // blank, tab, line feed, vertical tab, form feed and carriage return.
  explicit TExpressionReguliere(ChaineVue AMotif);
  ~TExpressionReguliere() override;
  TExpressionReguliere(const TExpressionReguliere&) = delete;
  TExpressionReguliere& operator=(const TExpressionReguliere&) = delete;

  // ATexte with every match, from left to right and without overlap,
  // replaced by ARemplacement taken literally ("$1" stays "$1"); an empty
  // replacement removes the matches.
  Chaine RemplacerTout(ChaineVue ATexte, ChaineVue ARemplacement) const;

 private:
  Chaine FMotif;
  pcre2_real_code_16* FCode = nullptr;
};
