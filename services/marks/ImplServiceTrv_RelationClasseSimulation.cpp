#include "services/marks/ImplServiceTrv_RelationClasseSimulation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/marks/TableTrv_Simulation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClasseSimulation, IServiceRelationClasseSimulation,
                         DescriptionServiceRelationClasseSimulation, cMasqueClientsTrvEtVlm)

TXiRelationClasseSimulation& TServiceRelationClasseSimulation::Xi() const {
  return *BaseTrv().XiRelationClasseSimulation();
}

void TServiceRelationClasseSimulation::Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation,
                                             uint32_t& ANumeroCree) {
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroCLasse, true);
  BaseTrv().XiSimulation()->VerifierArticleExiste(ANumeroSimulation, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationClasseSimulation& ARelation) {
    ARelation.NumeroClasse = ANumeroCLasse;
    ARelation.NumeroSimulation = ANumeroSimulation;
  });
}

void TServiceRelationClasseSimulation::Supprimer(uint32_t ANumeroRelationClasseSimulation) {
  Suppression(Xi(), ANumeroRelationClasseSimulation, Controle::Existence);
}
