#include "tables/settings/Type_ConfigurationImpressionServiceBulletin.h"

MK_DEFINIR_CLASSE(TMethodesOptionsImpressionServiceBulletin, TClasseNonInstanciable, nullptr)

uint32_t TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceBulletin& AEnsemble) {
  return static_cast<uint32_t>(AEnsemble.FOctets[0]) | (static_cast<uint32_t>(AEnsemble.FOctets[1]) << 8);
}

TypeOptionsImpressionServiceBulletin TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(
    uint32_t AValeur) {
  TypeOptionsImpressionServiceBulletin ensemble;
  ensemble.FOctets[0] = static_cast<uint8_t>(AValeur);
  ensemble.FOctets[1] = static_cast<uint8_t>(AValeur >> 8);
  return ensemble;
}
