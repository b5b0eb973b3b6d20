#pragma once
// The tokenizer of the script minifier: cuts a script or a style sheet into
// JavaScript tokens (identifiers, numbers, strings, comments, one-character
// symbols, operators of two or three characters, regular-expression
// literals, runs of blanks), each with the blanks and line ends met before
// it and the line and column just after it. It knows just enough of the
// language for the minifier's passes: a slash opens a regular expression
// only after "=" or "(", so a division is never mistaken for one there.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/MKStringList.h"
#include "platform/Classe.h"
#include "platform/Texte.h"

class TEncoding;
class TParseurCodeJs;
class TStream;

enum TypeGenreTokenJs : uint8_t {
  FIN,
  IDENT,
  NOMBRE,
  CHAINE,
  COMMENTAIRE,
  // One character.
  SYMBOLE,
  // An operator of two or three characters.
  OPERATEURMUL,
  // A regular-expression literal, without its flags.
  EXPREG,
  // Blanks and line ends only.
  VIDE,
};

// Where the tokenizer stands.
class TContexteParseurJs : public TObject {
  MK_CLASSE(TContexteParseurJs);

 public:
  TContexteParseurJs() = default;
  void Copier(TContexteParseurJs& ADestination) const;

  // "ENCHAINE" for a text given directly.
  Chaine FNomFichier;
  Chaine FToken;
  Chaine FChaineCherchee;
  TypeGenreTokenJs FGenreToken = FIN;
  // From 0.
  int32_t FLigne = 0;
  // From 1; just after the current token once it is read.
  int32_t FColonne = 1;
};

// The lines of the text read. Every change of its lines is told to its
// parser, which then forgets the line it held.
class TSmartBufferJs : public TMKStringList {
  MK_CLASSE(TSmartBufferJs);

 public:
  explicit TSmartBufferJs(TParseurCodeJs* AParseur) : FParseur(AParseur) {}

  // Split at CR LF, LF or CR.
  void DefinirTexte(ChaineVue ATexte);
  // The whole stream from its start; the byte-order mark among its first
  // bytes decides the encoding (none: code page 1252), kept in
  // EncodageOrigine.
  void ChargerFlux(TStream& AFlux);
  void ChargerFichier(const Chaine& ANomFichier);
  void Vider();

  bool Modifie() const { return FModifie; }
  TEncoding* EncodageOrigine() const { return FEncodageOrigine; }

 private:
  void Changer();

  bool FModifie = false;
  TParseurCodeJs* FParseur;
  TEncoding* FEncodageOrigine = nullptr;
};

class TParseurCodeJs : public TObject {
  MK_CLASSE(TParseurCodeJs);

 public:
  // The parser makes and owns its context.
  TParseurCodeJs();
  ~TParseurCodeJs() override;
  TParseurCodeJs(const TParseurCodeJs&) = delete;
  TParseurCodeJs& operator=(const TParseurCodeJs&) = delete;

  void SetChaine(ChaineVue ATexte);
  // AFlux nil: the named file is read.
  void SetFichier(const Chaine& ANomFichier, TStream* AFlux);
  void SetNomFichier(const Chaine& ANomFichier) { SetFichier(ANomFichier, nullptr); }

  // Back to line 0, column 1, and the first token read; false without text.
  bool AllerAuDebut();
  // The next token into the context; false at the end of the text.
  bool Avancer();

  const Chaine& Token() const { return FContexte->FToken; }
  TypeGenreTokenJs GenreToken() const { return FContexte->FGenreToken; }
  const Chaine& PreToken() const { return FPreToken; }
  int32_t NbPreLignes() const { return FNbPreLignes; }
  int32_t Ligne() const { return FContexte->FLigne; }
  int32_t Colonne() const { return FContexte->FColonne; }
  const Chaine& NomFichier() const { return FContexte->FNomFichier; }
  TSmartBufferJs* Buffer() const { return FBuffer.get(); }
  TEncoding* EncodageOrigine() const;
  // The token and its blanks start the line.
  bool EstPremierDeLigne() const;

  // A new empty context; the caller owns it.
  TContexteParseurJs* ContexteCourant() const;
  void SauverContexte(TContexteParseurJs& AContexte) const;
  void RestaurerContexte(const TContexteParseurJs& AContexte);

  // Read by no pass; kept for the callers that set it.
  bool Option_CaseSensitive = false;

 private:
  friend class TSmartBufferJs;
  TSmartBufferJs& BufferCree();
  bool ChargerLigne();

  Chaine FBufferLigne;
  int32_t FLastLigne = -1;
  int32_t FBufferCount = 0;
  int32_t FLengthBufferLigne = 0;
  std::unique_ptr<TSmartBufferJs> FBuffer;
  std::unique_ptr<TContexteParseurJs> FContexte;
  Chaine FPreToken;
  int32_t FNbPreLignes = 0;
};
