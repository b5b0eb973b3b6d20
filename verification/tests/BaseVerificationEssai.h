#pragma once
// A small base for the verification's tests: classes, regimes, pupils (a
// class, null allowed; a regime inside a sub-record, null allowed; a rank
// that is an Integer) and marks (a pupil, null refused), in that order.
// InjecterValeur writes a value straight into a record, below the tables'
// checks, to make the broken references the verification must find.
#include <cstdint>
#include <string>

#include "datacore/BaseXi.h"
#include "datacore/XiClientServeurType.h"

struct TypeClasseV {
  uint32_t Ident;
  Chaine Nom;
  int32_t Rang;
};
MK_TYPEINFO_RECORD(TypeClasseV, MK_CHAMP(TypeClasseV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasseV, Nom, &TypeInfo_String), MK_CHAMP(TypeClasseV, Rang, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeClasseV);

struct TypeRegimeV {
  uint32_t Ident;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeRegimeV, MK_CHAMP(TypeRegimeV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRegimeV, Nom, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRegimeV);

struct TypeScolariteV {
  uint32_t NumeroRegime;
  int32_t Annee;
};
MK_TYPEINFO_RECORD(TypeScolariteV, MK_CHAMP(TypeScolariteV, NumeroRegime, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolariteV, Annee, &TypeInfo_Integer));

struct TypeEleveV {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroClasse;
  TypeScolariteV Scolarite;
  int32_t Rang;
};
MK_TYPEINFO_RECORD(TypeEleveV, MK_CHAMP(TypeEleveV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveV, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeEleveV, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveV, Scolarite, &TypeInfo_TypeScolariteV),
                   MK_CHAMP(TypeEleveV, Rang, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeEleveV);

struct TypeNoteV {
  uint32_t Ident;
  uint32_t NumeroEleve;
  int32_t Valeur;
};
MK_TYPEINFO_RECORD(TypeNoteV, MK_CHAMP(TypeNoteV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteV, NumeroEleve, &TypeInfo_Cardinal), MK_CHAMP(TypeNoteV, Valeur, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeNoteV);

class TBaseVerificationEssai;

class TXiClasseV : public TXiClientServeur<TypeClasseV> {
  MK_CLASSE(TXiClasseV);
};

class TXiRegimeV : public TXiClientServeur<TypeRegimeV> {
  MK_CLASSE(TXiRegimeV);
};

class TXiEleveV : public TXiClientServeur<TypeEleveV> {
  MK_CLASSE(TXiEleveV);

 public:
  explicit TXiEleveV(TBaseVerificationEssai* ABase) : FBase(ABase) {}
  void DeclarerReferences() override;

 private:
  TBaseVerificationEssai* FBase;
};

class TXiNoteV : public TXiClientServeur<TypeNoteV> {
  MK_CLASSE(TXiNoteV);

 public:
  explicit TXiNoteV(TBaseVerificationEssai* ABase) : FBase(ABase) {}
  void DeclarerReferences() override;

 private:
  TBaseVerificationEssai* FBase;
};

class TBaseVerificationEssai : public TBaseXi {
  MK_CLASSE(TBaseVerificationEssai);

 public:
  using TBaseXi::TBaseXi;
  static TBaseVerificationEssai* Nouvelle() { return TBaseXi::Creer<TBaseVerificationEssai>(7); }

  uint32_t CreerClasse(const Chaine& ANom);
  uint32_t CreerRegime(const Chaine& ANom);
  uint32_t CreerEleve(const Chaine& ANom, uint32_t AClasse, uint32_t ARegime = 0);
  uint32_t CreerNote(uint32_t AEleve, int32_t AValeur);

  TXiClasseV* Classes = nullptr;
  TXiRegimeV* Regimes = nullptr;
  TXiEleveV* Eleves = nullptr;
  TXiNoteV* Notes = nullptr;

 protected:
  void CreerTables() override;
};

// Writes AValeur into the field (a dotted name for a sub-record's) of the
// article, without the reference checks (the table's indexes follow).
void InjecterValeur(TXiClientServeur_* ATable, uint32_t ANumero, const Chaine& AChamp, uint32_t AValeur);
uint32_t LireValeur(TXiClientServeur_* ATable, uint32_t ANumero, const Chaine& AChamp);
std::string Utf8V(const Chaine& ATexte);
