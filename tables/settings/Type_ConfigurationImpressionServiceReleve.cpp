#include "tables/settings/Type_ConfigurationImpressionServiceReleve.h"

MK_DEFINIR_CLASSE(TMethodesOptionsImpressionServiceReleve, TClasseNonInstanciable, nullptr)

uint32_t TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceReleve& AEnsemble) {
  return AEnsemble.FOctets[0];
}

TypeOptionsImpressionServiceReleve TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(uint32_t AValeur) {
  TypeOptionsImpressionServiceReleve ensemble;
  ensemble.FOctets[0] = static_cast<uint8_t>(AValeur);
  return ensemble;
}
