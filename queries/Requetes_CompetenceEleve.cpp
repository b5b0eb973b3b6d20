#include "queries/Requetes_CompetenceEleve.h"

#include "queries/Requetes_ServiceNotation.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TRequetesCompetenceEleve, TRequetesXi, nullptr)

namespace {

// The running maximum of the dates of the rows of a pupil; a date replaces
// it only when it is greater.
template <class T, class TTable>
void CompetenceEleveDateMax(const TTable& ATable, const TypeListeCardinal& ANumeros, TDateTime T::*AChamp,
                            TDateTime& AMaximum) {
  for (int32_t i = 0; i < ANumeros.Count(); ++i) {
    const TDateTime date = RecordDe(ATable, ANumeros.Element(i)).*AChamp;
    if (date > AMaximum) AMaximum = date;
  }
}

}  // namespace

TRequetesCompetenceEleve::TRequetesCompetenceEleve(
    TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
    TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier, TXiElementPilierDeCompetence* AElementsPilier,
    TXiCompetence* ACompetences, TXiSousItem* ASousItems, TXiMatiere* AMatieres, TXiEleve* AEleves,
    TXiRelationElevePilierDeCompetence* ARelationsElevePilier,
    TXiRelationEleveElementPilier* ARelationsEleveElementPilier, TXiRelationEleveCompetence* ARelationsEleveCompetence,
    TXiRelationEleveSousItem* ARelationsEleveSousItem, TXiEvaluation* AEvaluations,
    TXiRelationEvaluationSousItem* ARelationsEvaluationSousItem, TXiRelationEvaluationEleve* ARelationsEvaluationEleve,
    TXiRelationClassePilierDeCompetence* ARelationsClassePilier, TXiInfosBrevetEleve* AInfosBrevetEleve,
    TXiService* AServices, TXiEvaluationHistorique* AEvaluationsHistoriques, TParametresAnnee* AParametresAnnee,
    TRequetesEleveVlm* ARequetesEleve, TRequetesServiceNotation* ARequetesServiceNotation)
    : FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPaliers(APaliers),
      FPiliers(APiliers),
      FRelationsPalierPilier(ARelationsPalierPilier),
      FElementsPilier(AElementsPilier),
      FCompetences(ACompetences),
      FSousItems(ASousItems),
      FMatieres(AMatieres),
      FEleves(AEleves),
      FRelationsElevePilier(ARelationsElevePilier),
      FRelationsEleveElementPilier(ARelationsEleveElementPilier),
      FRelationsEleveCompetence(ARelationsEleveCompetence),
      FRelationsEleveSousItem(ARelationsEleveSousItem),
      FEvaluations(AEvaluations),
      FRelationsEvaluationSousItem(ARelationsEvaluationSousItem),
      FRelationsEvaluationEleve(ARelationsEvaluationEleve),
      FRelationsClassePilier(ARelationsClassePilier),
      FInfosBrevetEleve(AInfosBrevetEleve),
      FServices(AServices),
      FEvaluationsHistoriques(AEvaluationsHistoriques),
      FParametresAnnee(AParametresAnnee),
      FRequetesEleve(ARequetesEleve),
      FRequetesServiceNotation(ARequetesServiceNotation) {}

TDateTime TRequetesCompetenceEleve::DateDerniereSaisieCompetences(uint32_t ANumeroEleve) const {
  TDateTime maximum = 0;
  if (ANumeroEleve == 0) return maximum;
  const TypeListeCardinal resultats = FRelationsEvaluationEleve->NumerosRelationsDEleve(ANumeroEleve);
  for (int32_t i = 0; i < resultats.Count(); ++i) {
    const uint32_t lien = RecordDe(*FRelationsEvaluationEleve, resultats.Element(i)).NumeroRelationEvaluationSousItem;
    TypeGenreEvaluation genre = tGE_Evaluation;
    uint32_t evaluation = 0;
    if (!FRelationsEvaluationSousItem->GetEvaluationDeRelation(lien, genre, evaluation)) continue;
    // A result on a former evaluation's link dates from that evaluation.
    const TDateTime date = genre == tGE_EvaluationHistorique
                               ? FEvaluationsHistoriques->DateValidationDEvaluation(evaluation)
                               : FEvaluations->DateValidationDEvaluation(evaluation);
    if (date > maximum) maximum = date;
  }
  CompetenceEleveDateMax(*FInfosBrevetEleve, FInfosBrevetEleve->NumerosInfosDEleve(ANumeroEleve),
                         &TypeInfosBrevetEleve::DateAttestationSocle, maximum);
  CompetenceEleveDateMax(*FRelationsEleveSousItem, FRelationsEleveSousItem->NumerosRelationsDEleve(ANumeroEleve),
                         &TypeRelationEleveSousItem::Date, maximum);
  CompetenceEleveDateMax(*FRelationsEleveCompetence, FRelationsEleveCompetence->NumerosRelationsDEleve(ANumeroEleve),
                         &TypeRelationEleveCompetence::DateEvaluation, maximum);
  CompetenceEleveDateMax(*FRelationsElevePilier, FRelationsElevePilier->NumerosRelationsDEleve(ANumeroEleve),
                         &TypeRelationElevePilierDeCompetence::Date, maximum);
  CompetenceEleveDateMax(*FRelationsEleveElementPilier,
                         FRelationsEleveElementPilier->NumerosRelationsDEleve(ANumeroEleve),
                         &TypeRelationEleveElementPilier::Date, maximum);
  return maximum;
}

void TRequetesCompetenceEleve::ServicesEvaluesDEleve(uint32_t ANumeroPilier, uint32_t ANumeroEleve,
                                                     TypeListeCardinal& AServices) const {
  AServices.Vider();
  // EstPilierLVE answers True for 0 when the base lacks the pillar.
  if (ANumeroPilier != 0 && FPiliers->EstPilierLVE(ANumeroPilier)) {
    FRequetesServiceNotation->ServicesMatiereDEleve(ANumeroEleve, AServices);
    return;
  }
  AServices.Ajouter(0);
}

uint32_t TRequetesCompetenceEleve::ValidationP3DansMatiereLangue(uint32_t ANumeroEleve) const {
  const uint32_t palierP3 = FPaliers->NumeroPalierP3();
  if (ANumeroEleve == 0 || palierP3 == 0) return 0;
  const TypeListeCardinal validations = FRelationsElevePilier->NumerosRelationsLVEDElevePalier(ANumeroEleve, palierP3);
  for (int32_t i = 0; i < validations.Count(); ++i) {
    const uint32_t service = RecordDe(*FRelationsElevePilier, validations.Element(i)).NumeroService;
    if (!FServices->ArticleExiste(service)) continue;
    if (FMatieres->EstMatiereLV1(FServices->NumeroMatiereDeService(service))) return validations.Element(i);
  }
  return 0;
}
