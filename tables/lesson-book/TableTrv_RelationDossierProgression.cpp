#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"

#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

MK_DEFINIR_CLASSE(TXiRelationDossierProgression_Base, TXiClientServeur<TypeRelationDossierProgression>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationDossierProgression, TXiRelationDossierProgression_Base, nullptr)

TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers)
    : FDossiers(ADossiers) {
  FIndexPereFils = DeclarerIndex(true, {u"NumeroPere", u"NumeroFils"});
  FIndexFils = DeclarerIndex(true, {u"NumeroFils"});
  FIndexPereOrdre = DeclarerIndex(false, {u"NumeroPere", u"Ordre"});
}

void TXiRelationDossierProgression_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDossierProgression>::DeclarerReferences();
  DeclarerReference(u"NumeroFils", FDossiers, false);
  DeclarerReference(u"NumeroPere", FDossiers, false);
}

TXiRelationDossierProgression::TXiRelationDossierProgression(TXiDossierProgression* ADossiers)
    : TXiRelationDossierProgression_Base(ADossiers) {}

uint32_t TXiRelationDossierProgression::NumeroRelation(uint32_t ANumeroPere, uint32_t ANumeroFils) {
  return NumeroDeCle(FIndexPereFils, {ANumeroPere, ANumeroFils});
}

uint32_t TXiRelationDossierProgression::NumeroRelationDeFils(uint32_t ANumeroFils) {
  return NumeroDeCle(FIndexFils, {ANumeroFils});
}

TCardinalDynArray TXiRelationDossierProgression::NumerosRelationsDeFils(uint32_t ANumeroFils) {
  return TableauNumerosDeCle(FIndexFils, {ANumeroFils});
}

TCardinalDynArray TXiRelationDossierProgression::NumerosRelationsDePere(uint32_t ANumeroPere) {
  return TableauNumerosDeCle(FIndexPereOrdre, {ANumeroPere});
}

TCardinalDynArray TXiRelationDossierProgression::NumerosFils(uint32_t ANumeroPere) {
  TypeListeCardinal fils;
  for (uint32_t numero : NumerosRelationsDePere(ANumeroPere))
    fils.Ajouter(static_cast<const TypeRelationDossierProgression*>(RecordDeNumero(numero))->NumeroFils);
  return fils.VersTableau();
}

TCardinalDynArray TXiRelationDossierProgression::NumerosRelationsDePereDepuisOrdre(uint32_t ANumeroPere,
                                                                                   int32_t AOrdre) {
  TypeListeCardinal relations;
  for (uint32_t numero : NumerosRelationsDePere(ANumeroPere))
    if (static_cast<const TypeRelationDossierProgression*>(RecordDeNumero(numero))->Ordre >= AOrdre)
      relations.Ajouter(numero);
  return relations.VersTableau();
}

uint32_t TXiRelationDossierProgression::NumeroPereDeRelation(uint32_t ANumero) {
  const TypeRelationDossierProgression* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroPere : 0;
}

uint32_t TXiRelationDossierProgression::NumeroFilsDeRelation(uint32_t ANumero) {
  const TypeRelationDossierProgression* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroFils : 0;
}

int32_t TXiRelationDossierProgression::OrdreDeRelation(uint32_t ANumero) {
  const TypeRelationDossierProgression* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->Ordre : 0;
}

uint32_t TXiRelationDossierProgression::NumeroPere(uint32_t ANumeroDossier) {
  return NumeroPereDeRelation(NumeroRelationDeFils(ANumeroDossier));
}

bool TXiRelationDossierProgression::EstRacine(uint32_t ANumeroDossier) {
  return NumeroRelationDeFils(ANumeroDossier) == 0;
}

int32_t TXiRelationDossierProgression::DernierOrdreDeFils(uint32_t ANumeroPere) {
  const TCardinalDynArray relations = NumerosRelationsDePere(ANumeroPere);
  return relations.Length() > 0 ? OrdreDeRelation(relations[relations.Length() - 1]) : 0;
}

bool TXiRelationDossierProgression::EstDescendant(uint32_t ANumeroDossier, uint32_t ANumeroAncetre) {
  // The services never make a folder the child of its own descendant, but
  // the rows come from the main server: a cycle among them must not hang
  // the walk. A chain of parents without a cycle is at most as long as the
  // table has relations.
  int64_t pasRestants = NbArticles();
  for (uint32_t dossier = ANumeroDossier; dossier != 0 && ANumeroAncetre != 0 && pasRestants >= 0;
       dossier = NumeroPere(dossier), --pasRestants)
    if (NumeroRelation(ANumeroAncetre, dossier) != 0) return true;
  return false;
}
