#include "queries/RequetesVisu_Civilite.h"

#include "platform/Chaines.h"
#include "tables/people/TableTrv_Civilite.h"

MK_DEFINIR_CLASSE(TRequetesVisuCivilite, TRequetesVisu, nullptr)

TRequetesVisuCivilite::TRequetesVisuCivilite(TXiCivilite* ACivilites) : FCivilites(ACivilites) {}

Chaine TRequetesVisuCivilite::CiviliteDeNumero(uint32_t ANumeroCivilite) {
  const TypeCivilite* civilite = RecordSiExiste(*FCivilites, ANumeroCivilite);
  return civilite != nullptr ? Trim(civilite->Nom) : Chaine();
}
