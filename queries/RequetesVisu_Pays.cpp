#include "queries/RequetesVisu_Pays.h"

#include "tables/structure/TableTrv_Pays.h"

MK_DEFINIR_CLASSE(TRequetesVisuPays, TRequetesVisu, nullptr)

TRequetesVisuPays::TRequetesVisuPays(TXiPays* APays) : FPays(APays) {}

Chaine TRequetesVisuPays::NomPays(uint32_t ANumeroPays) {
  const TypePays* pays = RecordSiExiste(*FPays, ANumeroPays);
  return pays != nullptr ? pays->Nom : Chaine();
}
