#pragma once
// The tree of the progression folders: one row per parent and child, a
// folder having at most one parent (a forest); a folder that no row names
// as child is a top folder. Children are placed by `Ordre` among their
// parent's. No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiDossierProgression;

struct TypeRelationDossierProgression {
  uint32_t Ident;
  uint32_t NumeroPere;
  uint32_t NumeroFils;
  int32_t Ordre;  // place among the parent's children, ascending
};
MK_TYPEINFO_RECORD(TypeRelationDossierProgression, MK_CHAMP(TypeRelationDossierProgression, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierProgression, NumeroPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierProgression, NumeroFils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierProgression, Ordre, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeRelationDossierProgression);

class TXiRelationDossierProgression_Base : public TXiClientServeur<TypeRelationDossierProgression> {
  MK_CLASSE(TXiRelationDossierProgression_Base);

 public:
  explicit TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers);

  void DeclarerReferences() override;

  TXiDossierProgression* FDossiers;
  TIndexComparaison<TypeRelationDossierProgression>* FIndexPereFils;  // unique
  TIndexComparaison<TypeRelationDossierProgression>* FIndexFils;      // unique
  TIndexComparaison<TypeRelationDossierProgression>* FIndexPereOrdre;
};

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
  MK_CLASSE(TXiRelationDossierProgression);

 public:
  explicit TXiRelationDossierProgression(TXiDossierProgression* ADossiers);

  // The relation of that parent and child, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroPere, uint32_t ANumeroFils);
  // The relation naming the folder as child, 0 for a top folder.
  uint32_t NumeroRelationDeFils(uint32_t ANumeroFils);
  // The same as a list (empty or one relation).
  TCardinalDynArray NumerosRelationsDeFils(uint32_t ANumeroFils);
  // The relations of the folder's children, by Ordre.
  TCardinalDynArray NumerosRelationsDePere(uint32_t ANumeroPere);
  // The child folders, by Ordre.
  TCardinalDynArray NumerosFils(uint32_t ANumeroPere);
  // The relations of the folder's children whose Ordre is at least AOrdre.
  TCardinalDynArray NumerosRelationsDePereDepuisOrdre(uint32_t ANumeroPere, int32_t AOrdre);
  // Each 0 when the relation does not exist.
  uint32_t NumeroPereDeRelation(uint32_t ANumero);
  uint32_t NumeroFilsDeRelation(uint32_t ANumero);
  int32_t OrdreDeRelation(uint32_t ANumero);
  // The parent of a folder, 0 for a top folder.
  uint32_t NumeroPere(uint32_t ANumeroDossier);
  // No relation names the folder as child (True for a missing folder).
  bool EstRacine(uint32_t ANumeroDossier);
  // The Ordre of the last child relation, 0 when the folder has no child.
  int32_t DernierOrdreDeFils(uint32_t ANumeroPere);
  // ANumeroAncetre is the parent, grandparent or a further ancestor of
  // ANumeroDossier; False when either is 0.
  bool EstDescendant(uint32_t ANumeroDossier, uint32_t ANumeroAncetre);
};
