#include "queries/RequetesVisu_Ville.h"

#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TRequetesVisuVille, TRequetesVisu, nullptr)

TRequetesVisuVille::TRequetesVisuVille(TXiVille* AVilles, TXiDepartement* ADepartements)
    : FVilles(AVilles), FDepartements(ADepartements) {}

Chaine TRequetesVisuVille::LibelleVille(uint32_t ANumeroVille) {
  const TypeVille* ville = RecordSiExiste(*FVilles, ANumeroVille);
  return ville != nullptr ? ville->Libelle : Chaine();
}
