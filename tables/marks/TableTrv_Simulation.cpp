#include "tables/marks/TableTrv_Simulation.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiSimulation_Base, TXiClientServeur<TypeSimulation>, nullptr)
MK_DEFINIR_CLASSE(TXiSimulation, TXiSimulation_Base, nullptr)

TXiSimulation_Base::TXiSimulation_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"Libelle"});
}

void TXiSimulation_Base::DeclarerReferences() {
  TXiClientServeur<TypeSimulation>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

TXiSimulation::TXiSimulation(TXiProfesseur* AProfesseurs) : TXiSimulation_Base(AProfesseurs) {}

TypeListeCardinal TXiSimulation::NumerosSimulationsDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseurLibelle, {ANumeroProfesseur});
}
