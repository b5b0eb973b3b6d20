#pragma once
// The teaching groups, made of pupils taken from several classes or class
// parts (their components are in TableTrv_RelationGroupeComposante). A group
// bears a name in the timetable product (NomQEL) and one in the grades
// product (NomVIRAMEL), each unique among groups, the empty names included;
// the table derives free names from wished ones. It keeps the number of its
// reserved empty group (origin OCGr_Vide), set by the initial-articles
// manager after loading, which may be neither modified nor deleted; it
// follows the table's rollbacks and returns to 0 when the table is cleared.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/Type_GenreNotation.h"

class TParametresNotation;
class TXiContrat;
class TXiGroupeGEP;
class TXiNiveau;

enum TypeOrigineCreationGroupe : uint8_t {
  OCGr_Utilisateur,
  OCGr_Vide,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationGroupe, u"OCGr_Utilisateur", u"OCGr_Vide");

struct TypeGroupe {
  uint32_t Ident;
  TypeOrigineCreationGroupe OrigineCreation;
  Chaine NomQEL;
  Chaine NomVIRAMEL;
  Boolean CreeDansQEL;
  uint32_t Effectif;
  Boolean CreeParRepartition;
  uint32_t NumeroNiveau;
  uint32_t NumeroContrat;
  TypeGenreNotation GenreNotation;
  uint32_t NumeroGroupeGEP;
  Chaine NomGroupeGEP;
  Boolean EstExtrait;
  Boolean Visible;
  Boolean MAJAutoDepuisQEL;
};
MK_TYPEINFO_RECORD(
    TypeGroupe, MK_CHAMP(TypeGroupe, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeGroupe, OrigineCreation, &TypeInfo_TypeOrigineCreationGroupe),
    MK_CHAMP(TypeGroupe, NomQEL, &TypeInfo_String), MK_CHAMP(TypeGroupe, NomVIRAMEL, &TypeInfo_String),
    MK_CHAMP(TypeGroupe, CreeDansQEL, &TypeInfo_Boolean), MK_CHAMP(TypeGroupe, Effectif, &TypeInfo_Cardinal),
    MK_CHAMP(TypeGroupe, CreeParRepartition, &TypeInfo_Boolean), MK_CHAMP(TypeGroupe, NumeroNiveau, &TypeInfo_Cardinal),
    MK_CHAMP(TypeGroupe, NumeroContrat, &TypeInfo_Cardinal),
    MK_CHAMP(TypeGroupe, GenreNotation, &TypeInfo_TypeGenreNotation),
    MK_CHAMP(TypeGroupe, NumeroGroupeGEP, &TypeInfo_Cardinal), MK_CHAMP(TypeGroupe, NomGroupeGEP, &TypeInfo_String),
    MK_CHAMP(TypeGroupe, EstExtrait, &TypeInfo_Boolean), MK_CHAMP(TypeGroupe, Visible, &TypeInfo_Boolean),
    MK_CHAMP(TypeGroupe, MAJAutoDepuisQEL, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeGroupe);

class TXiGroupe_Base : public TXiClientServeur<TypeGroupe> {
  MK_CLASSE(TXiGroupe_Base);

 public:
  TXiGroupe_Base(TParametresNotation* AParametresNotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                 TXiNiveau* ANiveaux);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeGroupe& AArticle) = 0;

  TParametresNotation* FParametresNotation;
  TXiContrat* FContrats;
  TXiGroupeGEP* FGroupesGEP;
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeGroupe>* FIndexNomQEL;
  TIndexComparaison<TypeGroupe>* FIndexNomVIRAMEL;
  TIndexComparaison<TypeGroupe>* FIndexOrigineCreation;
  // Not extracted first, then by timetable name.
  TIndexComparaison<TypeGroupe>* FIndexExtraitNomQEL;
  // Visible first, then not extracted first, then by grades-product name.
  TIndexComparaison<TypeGroupe>* FIndexVisibleExtraitNomVIRAMEL;
  TIndexComparaison<TypeGroupe>* FIndexGroupeGEP;
  TIndexComparaison<TypeGroupe>* FIndexContrat;
  TIndexComparaison<TypeGroupe>* FIndexNiveau;
};

class TXiGroupe : public TXiGroupe_Base {
  MK_CLASSE(TXiGroupe);

 public:
  // The longest name ChercherNomVIRAMELUnique gives.
  static constexpr int32_t cLongueurMaxNomVIRAMEL = 16;

  TXiGroupe(TParametresNotation* AParametresNotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
            TXiNiveau* ANiveaux);

  // modeUnique for the reserved empty group's origin, modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeGroupe& AArticle) override;
  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for the reserved empty group.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  // The built-in contract and the default marking kind of the base at that
  // moment, visible, made by a user.
  void InitialiserArticle(TypeGroupe& AArticle) override;
  using TXiGroupe_Base::InitialiserArticle;

  // 0 when no group bears the name (compared as the index compares texts).
  uint32_t GetNumeroGroupeDeNomQEL(const Chaine& ANom);
  uint32_t GetNumeroGroupeDeNomVIRAMEL(const Chaine& ANom);
  // The group of that origin when the origin is the reserved group's, else 0.
  uint32_t GetNumeroGroupeDOrigine(TypeOrigineCreationGroupe AOrigine);
  // Number order.
  TypeListeCardinal GetGroupesDeContrat(uint32_t ANumeroContrat);
  TypeListeCardinal GetGroupesDeGroupeGEP(uint32_t ANumeroGroupeGEP);
  TypeListeCardinal GetGroupesDeNiveau(uint32_t ANumeroNiveau);
  // OCGr_Vide for an empty name, else OCGr_Utilisateur: the origin of a group
  // read from an older stored form.
  static TypeOrigineCreationGroupe OrigineCreationDeNom(const Chaine& ANom);
  // A timetable name that no group but ANumeroGroupe bears (0 for a new
  // group): the wished name, with as many underscores in front as needed.
  Chaine GetNomQELUnique(const Chaine& ANomSouhaite, uint32_t ANumeroGroupe);
  // A grades-product name of at most 16 characters that no group but
  // ANumeroGroupe bears: the wished name, then with underscores in front,
  // then with the prefixes "1" to "9", then the same with hyphens. False
  // when every candidate is borne (ANom then holds the last one tried, a
  // name another group bears, which no caller may take).
  bool ChercherNomVIRAMELUnique(const Chaine& ANomSouhaite, uint32_t ANumeroGroupe, Chaine& ANom);
  // Aucun when the group does not exist.
  TypeGenreNotation GetGenreNotation(uint32_t ANumeroGroupe) const;
  // False when the group does not exist.
  bool EstMAJAutoDepuisQEL(uint32_t ANumeroGroupe) const;

  // The reserved empty group, 0 when not set.
  uint32_t NumeroGroupeVide() const { return FNumeroGroupeVide; }
  // Set by the initial-articles manager once it has found or made the row.
  void SetNumeroGroupeVide(uint32_t ANumero) { FNumeroGroupeVide = ANumero; }

 private:
  // A group other than ANumeroGroupe bears the name in the index.
  bool NomPorteParAutre(TIndexComparaison_* AIndex, const Chaine& ANom, uint32_t ANumeroGroupe);

  uint32_t FNumeroGroupeVide = 0;
};
