#include "queries/RequetesVisu_Stage.h"

#include "platform/Conversions.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CLASSE(TRequetesVisuStage, TRequetesVisu, nullptr)

TRequetesVisuStage::TRequetesVisuStage(TXiEntreprise* AEntreprises, TXiFonctionEntreprise* AFonctionsEntreprise,
                                       TXiMaitreDeStage* AMaitresDeStage, TXiSessionDeStage* ASessionsDeStage,
                                       TXiStage* AStages, TRequetesStage* ARequetesStage)
    : FEntreprises(AEntreprises),
      FFonctionsEntreprise(AFonctionsEntreprise),
      FMaitresDeStage(AMaitresDeStage),
      FSessionsDeStage(ASessionsDeStage),
      FStages(AStages),
      FRequetesStage(ARequetesStage) {}

Chaine TRequetesVisuStage::NomFonctionEntreprise(uint32_t AFonction) {
  const TypeFonctionEntreprise* fonction = RecordSiExiste(*FFonctionsEntreprise, AFonction);
  return fonction != nullptr ? fonction->Nom : Chaine();
}

Chaine TRequetesVisuStage::LibelleSessionDeStage(uint32_t AStage, int32_t ANumero) {
  const TypeStage* stage = RecordSiExiste(*FStages, AStage);
  if (stage == nullptr) return Chaine();
  const TypeSessionDeStage* session = RecordSiExiste(*FSessionsDeStage, stage->NumeroSessionDeStage);
  if (session == nullptr) return Chaine();
  if (ANumero > 1) return session->Libelle + u" (" + IntToStr(ANumero) + u")";
  return session->Libelle;
}
