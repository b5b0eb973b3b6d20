#include "queries/RequetesVisu_GroupeGEP.h"

#include "tables/administrative-import/TableTrv_GroupeGEP.h"

MK_DEFINIR_CLASSE(TRequetesVisuGroupeGEP, TRequetesVisu, nullptr)

TRequetesVisuGroupeGEP::TRequetesVisuGroupeGEP(TXiGroupeGEP* AGroupesGEP) : FGroupesGEP(AGroupesGEP) {}

Chaine TRequetesVisuGroupeGEP::NomGroupeGEP(uint32_t AGroupeGEP) {
  const TypeGroupeGEP* groupe = RecordSiExiste(*FGroupesGEP, AGroupeGEP);
  return groupe != nullptr ? groupe->Nom : Chaine();
}
