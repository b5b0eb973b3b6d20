#include "tables/settings/Type_PreferencesPrev.h"

MK_DEFINIR_CLASSE(TMethodesOptionsColService, TClasseNonInstanciable, nullptr)

void TypePreferencesPrev::Initialiser() {
  CalculParClassePrev = false;
  ColsMasquees = TypeOptionsColService();
  DateRecuperation = 0;
}

uint32_t TMethodesOptionsColService::EnsembleEnCardinal(const TypeOptionsColService& AEnsemble) {
  return AEnsemble.FOctets[0];
}

TypeOptionsColService TMethodesOptionsColService::CardinalEnEnsemble(uint32_t AValeur) {
  TypeOptionsColService ensemble;
  ensemble.FOctets[0] = static_cast<uint8_t>(AValeur & 0xFF);
  return ensemble;
}
