#include "queries/RequetesVisuVlm_Groupe.h"

#include "tables/structure/TableTrv_Groupe.h"

MK_DEFINIR_CLASSE(TRequetesVisuGroupe, TRequetesVisu, nullptr)

TRequetesVisuGroupe::TRequetesVisuGroupe(TXiGroupe* AGroupes) : FGroupes(AGroupes) {}

Chaine TRequetesVisuGroupe::NomGroupeDeNumero(uint32_t ANumeroGroupe) const {
  const TypeGroupe* groupe = RecordSiExiste(*FGroupes, ANumeroGroupe);
  return groupe != nullptr ? NomGroupe(*groupe) : Chaine();
}

Chaine TRequetesVisuGroupe::NomGroupe(const TypeGroupe& AGroupe) const { return AGroupe.NomVIRAMEL; }
