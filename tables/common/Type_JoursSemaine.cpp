#include "tables/common/Type_JoursSemaine.h"

MK_DEFINIR_CLASSE(TMethodesJoursSemaine, TClasseNonInstanciable, nullptr)

namespace {

constexpr uint8_t cMasqueJoursSemaine = 0x7F;

}  // namespace

uint32_t TMethodesJoursSemaine::EnsembleEnCardinal(const TypeJoursSemaine& AEnsemble) {
  return AEnsemble.FOctets[0] & cMasqueJoursSemaine;
}

TypeJoursSemaine TMethodesJoursSemaine::CardinalEnEnsemble(uint32_t AValeur) {
  TypeJoursSemaine ensemble;
  ensemble.FOctets[0] = static_cast<uint8_t>(AValeur) & cMasqueJoursSemaine;
  return ensemble;
}
