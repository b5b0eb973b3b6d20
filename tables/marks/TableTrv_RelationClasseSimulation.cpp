#include "tables/marks/TableTrv_RelationClasseSimulation.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Simulation.h"

MK_DEFINIR_CLASSE(TXiRelationClasseSimulation_Base, TXiClientServeur<TypeRelationClasseSimulation>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationClasseSimulation, TXiRelationClasseSimulation_Base, nullptr)

TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base(TXiClasse* AClasses, TXiSimulation* ASimulations)
    : FClasses(AClasses), FSimulations(ASimulations) {
  FIndexClasseSimulation = DeclarerIndex(true, {u"NumeroClasse", u"NumeroSimulation"});
  FIndexSimulationClasse = DeclarerIndex(false, {u"NumeroSimulation", u"NumeroClasse"});
}

void TXiRelationClasseSimulation_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClasseSimulation>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroSimulation", FSimulations, false);
}

TXiRelationClasseSimulation::TXiRelationClasseSimulation(TXiClasse* AClasses, TXiSimulation* ASimulations)
    : TXiRelationClasseSimulation_Base(AClasses, ASimulations) {}

TypeListeCardinal TXiRelationClasseSimulation::NumerosRelationsDeClasse(uint32_t AClasse) {
  return ListeNumerosDeCle(FIndexClasseSimulation, {AClasse});
}

TypeListeCardinal TXiRelationClasseSimulation::NumerosRelationsDeSimulation(uint32_t ASimulation) {
  return ListeNumerosDeCle(FIndexSimulationClasse, {ASimulation});
}
