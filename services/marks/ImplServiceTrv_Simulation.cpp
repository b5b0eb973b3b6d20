#include "services/marks/ImplServiceTrv_Simulation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/marks/TableTrv_Simulation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSimulation, IServiceSimulation, DescriptionServiceSimulation, cMasqueClientsTrvEtVlm)

TXiSimulation& TServiceSimulation::Xi() const { return *BaseTrv().XiSimulation(); }

void TServiceSimulation::CreerSurModele(TypeSimulation& ASimulation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASimulation);
}

void TServiceSimulation::Creer(uint32_t ANumeroProfesseur, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSimulation& ASimulation) {
    ASimulation.NumeroProfesseur = ANumeroProfesseur;
    ASimulation.Libelle = ALibelle;
  });
}

void TServiceSimulation::Supprimer(uint32_t ANumeroSimulation) {
  SuppressionEnCascade(Xi(), ANumeroSimulation, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    UnParUn<IServiceCoefficientGeneral>(
        base.XiCoefficientGeneral()->NumerosCoefficientsDeSimulation(ANumeroSimulation).VersTableau(),
        [](IServiceCoefficientGeneral& S, uint32_t ANumero) { S.Supprimer(ANumero); });
    UnParUn<IServiceRelationClasseSimulation>(
        base.XiRelationClasseSimulation()->NumerosRelationsDeSimulation(ANumeroSimulation).VersTableau(),
        [](IServiceRelationClasseSimulation& S, uint32_t ANumero) { S.Supprimer(ANumero); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Simulation_Operations.inc"
