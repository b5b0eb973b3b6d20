#pragma once
// The text forms of durations: hours and minutes (1h30), hours, minutes and
// seconds (1h 05mn 07s), decimal hours (1,50), hours and hundredths through
// the minutes-to-hundredths correspondence (1h01 is 1,02), their shortest
// form (1,5), and the debugging form ("1.5 soit 1 jour 12 heures").
// Numbers use the program's format settings (decimal comma), never the
// process locale. A parser answers nil on success; on failure the duration
// is NaN and the answer is the error (see ErreurChaineEnDuree.h).
// Plain owned objects; a formatter is created once and reused.
#include "foundation/Duree.h"
#include "foundation/ErreurChaineEnDuree.h"
#include "platform/Texte.h"

class TCustomFormateurDuree {
 public:
  virtual ~TCustomFormateurDuree() = default;

  virtual Chaine DureeEnChaine(TypeDuree ADuree) const = 0;
  virtual IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) const = 0;

  // The parsed value, or ADefaut when the text does not parse.
  TypeDuree ChaineEnDureeDef(ChaineVue AChaine, TypeDuree ADefaut) const;
  // The parsed value; a text that does not parse raises Exception with the
  // error's message.
  TypeDuree ChaineEnDuree(ChaineVue AChaine) const;
};

// "1h30" with units "h" and ""; the hours grouped by ASeparateurMilliers.
// Reading accepts blanks, a sign and parentheses around groups of a number
// and a unit, hours before minutes, each at most once ("1 h 30", "(1h30)",
// "- 1h30", "2h", "45", "1.234h05" with "." as separator).
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(ChaineVue AUniteHeures, ChaineVue AUniteMinutes, ChaineVue ASeparateurMilliers);

  Chaine DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) const override;

 private:
  Chaine FUniteHeures;
  Chaine FUniteMinutes;
  Chaine FSeparateurMilliers;
  // The units in upper then lower case: the characters a unit is read from.
  Chaine FMasqueUnites;
  Chaine FMasqueSeparateurMilliers;
};

// "1h 05mn 07s" with units "h", "mn" and "s".
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(ChaineVue AUniteHeures, ChaineVue AUniteMinutes,
                                             ChaineVue AUniteSecondes, ChaineVue ASeparateurMilliers);

  Chaine DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) const override;

 private:
  Chaine FUniteHeures;
  Chaine FUniteMinutes;
  Chaine FUniteSecondes;
  Chaine FSeparateurMilliers;
  Chaine FMasqueUnites;
  Chaine FMasqueSeparateurMilliers;
};

// Hours as a decimal number with two decimals: ninety minutes is "1,50".
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
 public:
  Chaine DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) const override;
};

// Whole minutes shown as whole hundredths: 1h01 is "1,02", 0h02 "0,03"; the
// text "1,02" reads back as exactly one hour and one minute.
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
 public:
  Chaine DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) const override;
};

// The same in the shortest form: 1h30 is "1,5", 2h "2".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
 public:
  Chaine DureeEnChaine(TypeDuree ADuree) const override;
};

// The days as a real with "." and the value spelt out in units: "NAN",
// "+ infini", "- infini", "0", "1.5 soit 1 jour 12 heures". This form is read
// back by programs (traces), so its words are fixed, never translated.
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
 public:
  Chaine DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) const override;
};
