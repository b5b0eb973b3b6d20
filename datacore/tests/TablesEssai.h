#pragma once
// Small records and tables shared by the data-model tests: classes (an ident,
// a text key, a rank), pupils (two texts, a nested address, a reference to a
// class, a Boolean), links by kind (a kind byte choosing the table of the
// number it holds, and a reference to another link), and a plain record
// without managed fields. EtatXi and friends print what a scenario checks
// after each step.
#include <string>

#include "datacore/XiClientServeurType.h"
#include "platform/Boolean.h"

struct TypeClasseT {
  uint32_t Ident;
  Chaine Nom;
  int32_t Rang;
};
MK_TYPEINFO_RECORD(TypeClasseT, MK_CHAMP(TypeClasseT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasseT, Nom, &TypeInfo_String), MK_CHAMP(TypeClasseT, Rang, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeClasseT);

struct TypeAdresseT {
  Chaine Ville;
  int32_t CodePostal;
};
MK_TYPEINFO_RECORD(TypeAdresseT, MK_CHAMP(TypeAdresseT, Ville, &TypeInfo_String),
                   MK_CHAMP(TypeAdresseT, CodePostal, &TypeInfo_Integer));

struct TypeEleveT {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  TypeAdresseT Adresse;
  uint32_t NumeroClasse;
  Boolean Actif;
};
MK_TYPEINFO_RECORD(TypeEleveT, MK_CHAMP(TypeEleveT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveT, Nom, &TypeInfo_String), MK_CHAMP(TypeEleveT, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeEleveT, Adresse, &TypeInfo_TypeAdresseT),
                   MK_CHAMP(TypeEleveT, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveT, Actif, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeEleveT);

enum TypeGenreRessourceT : uint8_t { grClasse, grEleve, grSalle };
MK_TYPEINFO_ENUMERATION(TypeGenreRessourceT, u"grClasse", u"grEleve", u"grSalle");

struct TypeLienT {
  uint32_t Ident;
  TypeGenreRessourceT Genre;
  uint32_t NumeroRessource;
  uint32_t NumeroParent;
};
MK_TYPEINFO_RECORD(TypeLienT, MK_CHAMP(TypeLienT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLienT, Genre, &TypeInfo_TypeGenreRessourceT),
                   MK_CHAMP(TypeLienT, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLienT, NumeroParent, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeLienT);

// No managed field: copied as bytes.
struct TypeNoteT {
  int32_t Valeur;
  int32_t Groupe;
};
MK_TYPEINFO_RECORD(TypeNoteT, MK_CHAMP(TypeNoteT, Valeur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNoteT, Groupe, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeNoteT);

// Classes: unique on Nom, non-unique on Rang.
class TXiClasseT : public TXiClientServeur<TypeClasseT> {
  MK_CLASSE(TXiClasseT);

 public:
  TXiClasseT() {
    FIndexNom = DeclarerIndex(true, {u"Nom"});
    FIndexRang = DeclarerIndex(false, {u"Rang"});
  }
  TIndexComparaison<TypeClasseT>* FIndexNom;
  TIndexComparaison<TypeClasseT>* FIndexRang;
};

// Pupils: unique on (Nom, Prenom), non-unique on the town, the active
// pupils by name (condition on a Boolean), and a conditional index by a
// predicate of the table (postal code 0: not indexed; below 50000: unique;
// otherwise non-unique). The class reference is declared by
// DeclarerReferences, null allowed or not.
class TXiEleveT : public TXiClientServeur<TypeEleveT> {
  MK_CLASSE(TXiEleveT);

 public:
  TXiEleveT(TXiClasseT* AClasses, bool ANullAutorise) : FClasses(AClasses), FNullAutorise(ANullAutorise) {
    FIndexNom = DeclarerIndex(true, {u"Nom", u"Prenom"});
    FIndexVille = DeclarerIndex(false, {u"Adresse.Ville"});
    FIndexActifs = DeclarerIndexSurBooleen(false, {u"Nom"}, u"Actif");
    FIndexCode = DeclarerIndexConditionnel<&TXiEleveT::ModeCode>({u"Adresse.CodePostal"});
  }
  void DeclarerReferences() override { DeclarerReference(u"NumeroClasse", FClasses, FNullAutorise); }
  virtual TypeModeIndexation ModeCode(const TypeEleveT& AEleve) {
    if (AEleve.Adresse.CodePostal == 0) return modeNonIndexe;
    return AEleve.Adresse.CodePostal < 50000 ? modeUnique : modeNonUnique;
  }

  TXiClasseT* FClasses;
  bool FNullAutorise;
  TIndexComparaison<TypeEleveT>* FIndexNom;
  TIndexComparaison<TypeEleveT>* FIndexVille;
  TIndexComparaison<TypeEleveT>* FIndexActifs;
  TIndexComparaison<TypeEleveT>* FIndexCode;
};

// Links: NumeroRessource refers, by the kind byte Genre, to a class or a
// pupil (no table for rooms); NumeroParent refers to another link (null allowed).
class TXiLienT : public TXiClientServeur<TypeLienT> {
  MK_CLASSE(TXiLienT);

 public:
  void DeclarerReferences() override {
    DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessourceT, false, false, u"Genre", u"NumeroRessource");
    DeclarerReference(u"NumeroParent", this, true);
  }
};

// Records with an ident of their own (from 100001 up), which the
// client/server Creer replaces.
TypeClasseT Classe(const char16_t* ANom, int32_t ARang);
TypeEleveT Eleve(const char16_t* ANom, const char16_t* APrenom, const char16_t* AVille, int32_t ACodePostal,
                 uint32_t ANumeroClasse, bool AActif = true);

// "[1, 2, 4]".
std::string Liste(TOpenArray<uint32_t> ANumeros);
// "articles=[...] libres=[...]".
std::string EtatXi(const TXi& AXi);
// The index's numbers in order (after placing the pending ones).
std::string NumerosIndex(TIndexXi* AIndex);
// "liste=[...] attente=[...]": the inner state, without placing anything.
std::string EtatIndex(const TIndexComparaison_& AIndex);
std::string Utf8(const Chaine& ATexte);
