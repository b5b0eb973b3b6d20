#include "queries/RequetesVisu_Regimes.h"

#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"

MK_DEFINIR_CLASSE(TRequetesVisuRegimes, TRequetesVisu, nullptr)

TRequetesVisuRegimes::TRequetesVisuRegimes(TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie)
    : FRegimesEleve(ARegimesEleve), FRegimesSortie(ARegimesSortie) {}

Chaine TRequetesVisuRegimes::LibelleRegime(uint32_t ANumeroRegime, bool ALong) {
  const TypeRegimeEleve* regime = RecordSiExiste(*FRegimesEleve, ANumeroRegime);
  if (regime == nullptr) return Chaine();
  return ALong ? regime->LibelleLong : regime->LibelleCourt;
}
