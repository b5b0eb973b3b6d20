#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

MK_DEFINIR_CLASSE(TXiRelationEvaluationEleve_Base, TXiClientServeur<TypeRelationEvaluationEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEvaluationEleve, TXiRelationEvaluationEleve_Base, nullptr)

TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                                                 TXiRelationEvaluationSousItem* ARelations)
    : FEleves(AEleves), FNiveaux(ANiveaux), FRelations(ARelations) {
  FIndexRelationEleve = DeclarerIndex(true, {u"NumeroRelationEvaluationSousItem", u"NumeroEleve"});
  FIndexEleveRelation = DeclarerIndex(false, {u"NumeroEleve", u"NumeroRelationEvaluationSousItem"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEvaluationEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEvaluationEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference(u"NumeroRelationEvaluationSousItem", FRelations, false);
}

TXiRelationEvaluationEleve::TXiRelationEvaluationEleve(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                                       TXiRelationEvaluationSousItem* ARelations)
    : TXiRelationEvaluationEleve_Base(AEleves, ANiveaux, ARelations) {}

uint32_t TXiRelationEvaluationEleve::NumeroRelation(uint32_t ANumeroRelationEvaluation, uint32_t ANumeroEleve) {
  return NumeroDeCle(FIndexRelationEleve, {ANumeroRelationEvaluation, ANumeroEleve});
}

TypeListeCardinal TXiRelationEvaluationEleve::NumerosRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveRelation, {ANumeroEleve});
}

TypeListeCardinal TXiRelationEvaluationEleve::NumerosRelationsDeRelationEvaluation(
    uint32_t ANumeroRelationEvaluation) {
  return ListeNumerosDeCle(FIndexRelationEleve, {ANumeroRelationEvaluation});
}

TypeListeCardinal TXiRelationEvaluationEleve::NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveau, {ANumeroNiveau});
}

TypeListeCardinal TXiRelationEvaluationEleve::NumerosElevesDeRelationEvaluation(uint32_t ANumeroRelationEvaluation) {
  // The unique index orders a link's rows by pupil number.
  TypeListeCardinal eleves;
  const TypeListeCardinal relations = NumerosRelationsDeRelationEvaluation(ANumeroRelationEvaluation);
  for (int32_t i = 0; i < relations.Count(); ++i) eleves.Ajouter(NumeroEleveDeRelation(relations.Element(i)));
  return eleves;
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::EnsembleElevesDeRelationEvaluation(
    uint32_t ANumeroRelationEvaluation) {
  TypeEnsembleCardinal eleves;
  const TypeListeCardinal relations = NumerosRelationsDeRelationEvaluation(ANumeroRelationEvaluation);
  for (int32_t i = 0; i < relations.Count(); ++i) eleves.Ajouter(NumeroEleveDeRelation(relations.Element(i)));
  return eleves;
}

uint32_t TXiRelationEvaluationEleve::NumeroEleveDeRelation(uint32_t ANumero) const {
  const TypeRelationEvaluationEleve* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroEleve : 0;
}

namespace {

TypeEnsembleCardinal LiensAvecResultat(TXiRelationEvaluationEleve& AResultats, const TypeEnsembleCardinal& ALiens,
                                       uint32_t ANumeroEleve) {
  TypeEnsembleCardinal resultat;
  for (int32_t i = 0; i < ALiens.Count(); ++i)
    if (AResultats.NumeroRelation(ALiens.Element(i), ANumeroEleve) != 0) resultat.Ajouter(ALiens.Element(i));
  return resultat;
}

}  // namespace

TypeEnsembleCardinal TXiRelationEvaluationEleve::NumerosRelationsHistoriquesDEleveEtSousItem(uint32_t ANumeroEleve,
                                                                                            uint32_t ANumeroSousItem) {
  return LiensAvecResultat(*this, FRelations->NumerosRelationsDeSousItemEtGenre(tGE_EvaluationHistorique, ANumeroSousItem),
                           ANumeroEleve);
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::NumerosRelationsHistoriquesDEleveEtCompetence(
    uint32_t ANumeroEleve, uint32_t ANumeroCompetence) {
  return LiensAvecResultat(
      *this, FRelations->NumerosRelationsDeCompetenceEtGenre(tGE_EvaluationHistorique, ANumeroCompetence),
      ANumeroEleve);
}
