#include "tables/settings/Type_ParametresLectureAutoQeL.h"

MK_DEFINIR_CLASSE(TMethodesEnsembleMessagesDAlerteImportAutoQel, TClasseNonInstanciable, nullptr)

uint32_t TMethodesEnsembleMessagesDAlerteImportAutoQel::EnsembleEnCardinal(
    const TypeEnsembleMessagesDAlerte& AEnsemble) {
  return uint32_t(AEnsemble.FOctets[0]) | (uint32_t(AEnsemble.FOctets[1]) << 8);
}

TypeEnsembleMessagesDAlerte TMethodesEnsembleMessagesDAlerteImportAutoQel::CardinalEnEnsemble(uint32_t AValeur) {
  TypeEnsembleMessagesDAlerte ensemble;
  for (int element = MessageIA_NbrProf; element <= MessageIA_PremierJourSemaine; ++element)
    if ((AValeur >> element) & 1U) ensemble.Inclure(static_cast<TypeMessageAlerteImportAutoQeL>(element));
  return ensemble;
}
