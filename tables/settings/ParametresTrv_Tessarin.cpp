#include "tables/settings/ParametresTrv_Tessarin.h"

#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"

MK_DEFINIR_CLASSE(TParametresTessarin, TParametresBase, nullptr)

TParametresTessarin::TParametresTessarin() : FCompteurIdentBaseDOrigine(new TCompteurIdentBaseDOrigine(true)) {}

TParametresTessarin::~TParametresTessarin() = default;

void TParametresTessarin::Initialiser() {
  FCompteurIdentBaseDOrigine->Vider();
  FArticlesSupprimes.Vider();
}

void TParametresTessarin::ExecuterOperation(uint32_t, TDictionnaireParametres&) {}
