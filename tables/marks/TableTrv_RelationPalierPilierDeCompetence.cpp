#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"

MK_DEFINIR_CLASSE(TXiRelationPalierPilierDeCompetence_Base, TXiClientServeur<TypeRelationPalierPilierDeCompetence>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base, nullptr)

namespace {

// Adds the link of the pair when both ends exist and the link does.
void AjouterRelation(TXiRelationPalierPilierDeCompetence_Base& ATable, uint32_t ANumeroPalier, uint32_t ANumeroPilier,
                     TypeEnsembleCardinal& ARelations) {
  if (ANumeroPalier == 0 || ANumeroPilier == 0) return;
  const uint32_t relation = ATable.NumeroRelation(ANumeroPalier, ANumeroPilier);
  if (relation != 0) ARelations.Ajouter(relation);
}

}  // namespace

TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                                   TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  FIndexPalierPilier = DeclarerIndex(true, {u"NumeroPalier", u"NumeroPilierDeCompetence"});
  FIndexPilierPalier = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier"});
  FIndexPalierOrdre = DeclarerIndex(true, {u"NumeroPalier", u"OrdreDansPalier"});
  FIndexIdLPC = DeclarerIndexConditionnel<&TXiRelationPalierPilierDeCompetence_Base::ModeIndexationIdLPC>({u"IdLPC"});
}

void TXiRelationPalierPilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPalierPilierDeCompetence>::DeclarerReferences();
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiRelationPalierPilierDeCompetence_Base::NumeroRelation(uint32_t ANumeroPalier, uint32_t ANumeroPilier) {
  return NumeroDeCle(FIndexPalierPilier, {ANumeroPalier, ANumeroPilier});
}

uint32_t TXiRelationPalierPilierDeCompetence_Base::NumeroRelationDOrdre(uint32_t ANumeroPalier,
                                                                        int32_t AOrdreDansPalier) {
  return NumeroDeCle(FIndexPalierOrdre, {ANumeroPalier, AOrdreDansPalier});
}

bool TXiRelationPalierPilierDeCompetence_Base::EstAvecSousItems(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && RecordDe(*this, ANumero).AvecSousItems;
}

bool TXiRelationPalierPilierDeCompetence_Base::EstAvecSousItemsPalierPilier(uint32_t ANumeroPalier,
                                                                            uint32_t ANumeroPilier) {
  return EstAvecSousItems(NumeroRelation(ANumeroPalier, ANumeroPilier));
}

int32_t TXiRelationPalierPilierDeCompetence_Base::ProchainOrdreDansPalier(uint32_t ANumeroPalier) {
  TCardinalDynArray relations;
  GetNumerosDeCle(FIndexPalierOrdre, {ANumeroPalier}, relations);
  if (relations.Length() == 0) return 1;
  return RecordDe(*this, relations[relations.Length() - 1]).OrdreDansPalier + 1;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence_Base::NumerosRelationsSocleP3() {
  TypeEnsembleCardinal relations;
  const uint32_t palier = FPaliers->NumeroPalierP3();
  const TypeListeCardinal piliers = FPiliers->GetPiliersPredefinis();
  for (int32_t i = 0; i < piliers.Count(); ++i) AjouterRelation(*this, palier, piliers.Element(i), relations);
  return relations.VersTableau();
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence_Base::NumerosRelationsImporteesEnLectureSeule() {
  TypeEnsembleCardinal relations;
  TCardinalDynArray numeros;
  GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    const TypeRelationPalierPilierDeCompetence& relation = RecordDe(*this, numero);
    if (relation.LectureSeule && relation.DepuisXML) relations.Ajouter(numero);
  }
  return relations.VersTableau();
}

TXiRelationPalierPilierDeCompetence::TXiRelationPalierPilierDeCompetence(TXiPalier* APaliers,
                                                                         TXiPilierDeCompetence* APiliers)
    : TXiRelationPalierPilierDeCompetence_Base(APaliers, APiliers) {}

TypeModeIndexation TXiRelationPalierPilierDeCompetence::ModeIndexationIdLPC(
    const TypeRelationPalierPilierDeCompetence& AArticle) {
  return AArticle.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosRelationsDePalier(uint32_t ANumeroPalier) {
  return TableauNumerosDeCle(FIndexPalierOrdre, {ANumeroPalier});
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosRelationsDePilier(uint32_t ANumeroPilier) {
  return TableauNumerosDeCle(FIndexPilierPalier, {ANumeroPilier});
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPiliersDePalier(uint32_t ANumeroPalier) {
  const TCardinalDynArray relations = NumerosRelationsDePalier(ANumeroPalier);
  TypeListeCardinal piliers;
  for (uint32_t relation : relations) {
    const uint32_t pilier = RecordDe(*this, relation).NumeroPilierDeCompetence;
    if (pilier != 0) piliers.Ajouter(pilier);
  }
  return piliers.VersTableau();
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosRelationsP4EtP5() {
  TypeEnsembleCardinal relations;
  const uint32_t palierP4 = FPaliers->NumeroPalierP4();
  const uint32_t palierP5 = FPaliers->NumeroPalierP5();
  const TypeListeCardinal piliersInformatique = FPiliers->GetPiliersINFCOM();
  for (int32_t i = 0; i < piliersInformatique.Count(); ++i)
    AjouterRelation(*this, palierP4, piliersInformatique.Element(i), relations);
  const uint32_t pilierLVE = FPiliers->GetPilierLVE();
  AjouterRelation(*this, palierP4, pilierLVE, relations);
  AjouterRelation(*this, palierP5, pilierLVE, relations);
  return relations.VersTableau();
}
