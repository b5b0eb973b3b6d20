#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

#include "tables/common/CleIndex.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TXiRelationEvaluationSousItem_Base, TXiClientServeur<TypeRelationEvaluationSousItem>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEvaluationSousItem, TXiRelationEvaluationSousItem_Base, nullptr)

namespace {

void AjouterAuxEnsembles(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle,
                         TypeEnsembleCardinal& AEnsemble) {
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(AIndex, ACle, numeros);
  for (uint32_t numero : numeros) AEnsemble.Ajouter(numero);
}

}  // namespace

TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences,
                                                                       TXiEvaluation* AEvaluations,
                                                                       TXiEvaluationHistorique* AEvaluationsHistoriques,
                                                                       TXiSousItem* ASousItems)
    : FCompetences(ACompetences),
      FEvaluations(AEvaluations),
      FEvaluationsHistoriques(AEvaluationsHistoriques),
      FSousItems(ASousItems) {
  FIndexEvaluationSousItem = DeclarerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem"});
  FIndexSousItemEvaluation = DeclarerIndex(false, {u"NumeroSousItem", u"GenreEvaluation", u"NumeroEvaluation"});
  FIndexEvaluationCompetence = DeclarerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroCompetence"});
  FIndexCompetenceEvaluation = DeclarerIndex(false, {u"NumeroCompetence", u"GenreEvaluation", u"NumeroEvaluation"});
  FIndexUnique =
      DeclarerIndex(true, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem", u"NumeroCompetence"});
}

void TXiRelationEvaluationSousItem_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEvaluationSousItem>::DeclarerReferences();
  DeclarerReference(u"NumeroCompetence", FCompetences, true);
  DeclarerReference(u"NumeroSousItem", FSousItems, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreEvaluation, false, false, u"GenreEvaluation", u"NumeroEvaluation");
}

TXiRelationEvaluationSousItem::TXiRelationEvaluationSousItem(TXiCompetence* ACompetences, TXiEvaluation* AEvaluations,
                                                             TXiEvaluationHistorique* AEvaluationsHistoriques,
                                                             TXiSousItem* ASousItems)
    : TXiRelationEvaluationSousItem_Base(ACompetences, AEvaluations, AEvaluationsHistoriques, ASousItems) {}

void TXiRelationEvaluationSousItem::InitialiserArticle(TypeRelationEvaluationSousItem& AArticle) {
  TXiRelationEvaluationSousItem_Base::InitialiserArticle(AArticle);
  AArticle.GenreEvaluation = tGE_Evaluation;
}

uint32_t TXiRelationEvaluationSousItem::NumeroRelation(TypeGenreEvaluation AGenreEvaluation,
                                                       uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                                                       uint32_t ANumeroCompetence) {
  return NumeroDeCle(FIndexUnique, {AGenreEvaluation, ANumeroEvaluation, ANumeroSousItem, ANumeroCompetence});
}

TypeListeCardinal TXiRelationEvaluationSousItem::NumerosRelationsDEvaluation(uint32_t ANumeroEvaluation,
                                                                            TypeGenreEvaluation AGenreEvaluation) {
  return ListeNumerosDeCle(FIndexUnique, {AGenreEvaluation, ANumeroEvaluation});
}

TypeListeCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeSousItem(uint32_t ANumeroSousItem) {
  return ListeNumerosDeCle(FIndexSousItemEvaluation, {ANumeroSousItem});
}

TypeListeCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeCompetence(uint32_t ANumeroCompetence) {
  return ListeNumerosDeCle(FIndexCompetenceEvaluation, {ANumeroCompetence});
}

TypeEnsembleCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeSousItemEtGenre(
    TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroSousItem) {
  TypeEnsembleCardinal resultat;
  AjouterAuxEnsembles(FIndexSousItemEvaluation, {ANumeroSousItem, AGenreEvaluation}, resultat);
  return resultat;
}

TypeEnsembleCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeCompetenceEtGenre(
    TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroCompetence) {
  TypeEnsembleCardinal resultat;
  AjouterAuxEnsembles(FIndexCompetenceEvaluation, {ANumeroCompetence, AGenreEvaluation}, resultat);
  return resultat;
}

TypeEnsembleCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeSousItemsEtGenre(
    TypeGenreEvaluation AGenreEvaluation, const TCardinalDynArray& ANumerosSousItems) {
  TypeEnsembleCardinal resultat;
  for (uint32_t sousItem : ANumerosSousItems)
    AjouterAuxEnsembles(FIndexSousItemEvaluation, {sousItem, AGenreEvaluation}, resultat);
  return resultat;
}

TypeEnsembleCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeCompetencesEtGenre(
    TypeGenreEvaluation AGenreEvaluation, const TCardinalDynArray& ANumerosCompetences) {
  TypeEnsembleCardinal resultat;
  for (uint32_t competence : ANumerosCompetences)
    AjouterAuxEnsembles(FIndexCompetenceEvaluation, {competence, AGenreEvaluation}, resultat);
  return resultat;
}

TypeGenreEvaluation TXiRelationEvaluationSousItem::GenreEvaluationDeRelation(uint32_t ANumero) const {
  const TypeRelationEvaluationSousItem* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->GenreEvaluation : tGE_Evaluation;
}

uint32_t TXiRelationEvaluationSousItem::NumeroEvaluationDeRelation(uint32_t ANumero) const {
  const TypeRelationEvaluationSousItem* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroEvaluation : 0;
}

bool TXiRelationEvaluationSousItem::GetEvaluationDeRelation(uint32_t ANumero, TypeGenreEvaluation& AGenre,
                                                            uint32_t& ANumeroEvaluation) const {
  AGenre = GenreEvaluationDeRelation(ANumero);
  ANumeroEvaluation = NumeroEvaluationDeRelation(ANumero);
  return ANumeroEvaluation != 0;
}

TypeListeCardinal TXiRelationEvaluationSousItem::NumerosEvaluationsDeRelations(TypeGenreEvaluation AGenreEvaluation,
                                                                              const TypeListeCardinal& ALiens) const {
  TypeListeCardinal resultat;
  for (int32_t i = 0; i < ALiens.Count(); ++i) {
    const TypeRelationEvaluationSousItem* relation = RecordSiExiste(*this, ALiens.Element(i));
    if (relation == nullptr || relation->GenreEvaluation != AGenreEvaluation) continue;
    if (!resultat.Contient(relation->NumeroEvaluation)) resultat.Ajouter(relation->NumeroEvaluation);
  }
  return resultat;
}

uint32_t TXiRelationEvaluationSousItem::NumeroPilierDeRelation(uint32_t ANumero) {
  const TypeRelationEvaluationSousItem* relation = RecordSiExiste(*this, ANumero);
  if (relation == nullptr) return 0;
  if (relation->NumeroSousItem != 0) return FSousItems->NumeroPilierDeSousItem(relation->NumeroSousItem);
  return FCompetences->NumeroPilierDeLaCompetence(relation->NumeroCompetence);
}

uint32_t TXiRelationEvaluationSousItem::NumeroPalierDeRelation(uint32_t ANumero) {
  const TypeRelationEvaluationSousItem* relation = RecordSiExiste(*this, ANumero);
  if (relation == nullptr) return 0;
  uint32_t competence = relation->NumeroCompetence;
  if (relation->NumeroSousItem != 0) {
    TypeSousItem sousItem;
    if (!FSousItems->TryLireArticle(relation->NumeroSousItem, sousItem)) return 0;
    competence = sousItem.NumeroCompetence;
  }
  return FCompetences->NumeroPalierDeCompetence(competence);
}

TypeListeCardinal TXiRelationEvaluationSousItem::NumerosPiliersDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                                                          uint32_t ANumeroEvaluation) {
  TypeListeCardinal piliers;
  const TypeListeCardinal relations = NumerosRelationsDEvaluation(ANumeroEvaluation, AGenreEvaluation);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t pilier = NumeroPilierDeRelation(relations.Element(i));
    if (pilier != 0 && !piliers.Contient(pilier)) piliers.Ajouter(pilier);
  }
  return piliers;
}

uint32_t TXiRelationEvaluationSousItem::NumeroPalierDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                                               uint32_t ANumeroEvaluation) {
  const uint32_t premiere = NumeroDeCle(FIndexUnique, {AGenreEvaluation, ANumeroEvaluation});
  return premiere != 0 ? NumeroPalierDeRelation(premiere) : 0;
}

bool TXiRelationEvaluationSousItem::EvaluationAvecPalier(TypeGenreEvaluation AGenreEvaluation,
                                                         uint32_t ANumeroEvaluation, uint32_t ANumeroPalier) {
  const TypeListeCardinal relations = NumerosRelationsDEvaluation(ANumeroEvaluation, AGenreEvaluation);
  for (int32_t i = 0; i < relations.Count(); ++i)
    if (NumeroPalierDeRelation(relations.Element(i)) == ANumeroPalier) return true;
  return false;
}

TypeListeCardinal TXiRelationEvaluationSousItem::NumerosRelationsDeClassePilierPalier(uint32_t ANumeroClasse,
                                                                                     uint32_t ANumeroPilier,
                                                                                     uint32_t ANumeroPalier) {
  TypeListeCardinal resultat;
  const TypeListeCardinal evaluations = FEvaluations->NumerosEvaluationsDeClasse(ANumeroClasse);
  if (evaluations.Count() == 0) return resultat;
  auto ajouter = [&](uint32_t ASousItem, uint32_t ACompetence) {
    for (int32_t i = 0; i < evaluations.Count(); ++i) {
      const uint32_t relation = NumeroRelation(tGE_Evaluation, evaluations.Element(i), ASousItem, ACompetence);
      if (relation != 0) resultat.Ajouter(relation);
    }
  };
  for (uint32_t sousItem : FSousItems->NumerosSousItemsDePilier(ANumeroPilier, ANumeroPalier)) ajouter(sousItem, 0);
  for (uint32_t competence : FCompetences->NumerosCompetencesDePilier(ANumeroPilier, ANumeroPalier))
    ajouter(0, competence);
  return resultat;
}
