#include "storage/marks/ConvertisseurRelEleveSousItemAvant12.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "storage/marks/ImportateurCompetences.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TConvertisseurRelEleveSousItemAvant12, TObjetInterfacable, nullptr)

TConvertisseurRelEleveSousItemAvant12::TConvertisseurRelEleveSousItemAvant12(TBaseXiTrv* ABaseXi) : FBaseXi(ABaseXi) {}

bool TConvertisseurRelEleveSousItemAvant12::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurRelEleveSousItemAvant12, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurRelEleveSousItemAvant12::TraiterPostLecture() {
  if (FBaseXi == nullptr) return;
  TXiRelationEleveCompetence* evaluations = FBaseXi->XiRelationEleveCompetence();
  TXiCompetence* competences = FBaseXi->XiCompetence();
  TXiSousItem* sousItems = FBaseXi->XiSousItem();
  if (evaluations != nullptr && competences != nullptr && sousItems != nullptr) {
    IPtr<IServiceRelationEleveSousItem> service;
    TDynArray<uint32_t> numeros;
    evaluations->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      const TypeRelationEleveCompetence* evaluation = RecordSiExiste(*evaluations, numero);
      if (evaluation == nullptr) continue;
      const TypeCompetence* competence = RecordSiExiste(*competences, evaluation->NumeroCompetence);
      // An empty identifier names no sub-item.
      if (competence == nullptr || competence->IdCompetence.empty()) continue;
      const uint32_t sousItem = sousItems->NumeroSousItemDIdSousItem(competence->IdCompetence);
      if (sousItem == 0) continue;
      if (!service) service = ServicesInvocables::Service<IServiceRelationEleveSousItem>(FBaseXi->Services());
      uint32_t cree = 0;
      service->Creer(evaluation->NumeroEleve, sousItem, evaluation->NumeroRelationElevePilier,
                     evaluation->NumeroNiveauDAcquisition, evaluation->DateEvaluation, evaluation->GenreIndividu,
                     evaluation->NumeroIndividu, cree);
    }
  }
  if (TXiPilierDeCompetence* piliers = FBaseXi->XiPilierDeCompetence(); piliers != nullptr) {
    for (const char16_t* code : {u"B2I Collège", u"B2I Lycée"}) {
      const uint32_t pilier = piliers->ChercherParCode(code, true);
      if (pilier == 0) continue;
      IPtr<IServicePilierDeCompetence> service;
      ServiceTrv_PilierDeCompetence::ServicePilierDeCompetence(FBaseXi->Services(), service);
      service->Supprimer(pilier);
    }
  }
  TImportateurCompetenceFactrory::GetImportateurCompetence(FBaseXi, false, true)->SupprimerNonImportes();
}
