#include "shell/VCLRegis.h"

namespace VCLRegis {

MK_DEFINIR_CLASSE(TRegistre, TObject, nullptr)

int32_t TRegistre::LireMachineClefInt(const Chaine& ANom, int32_t ADefaut,
                                      MkRegistre::TypeRegistreAlternatif aAlternate) {
  MkRegistre::TRegistre lecteur(FRacine);
  const int32_t valeur = lecteur.LireMachineClefInt(ANom, ADefaut, aAlternate);
  FWasError = lecteur.WasError();
  FErrorMessage = lecteur.ErrorMessage();
  return valeur;
}

}  // namespace VCLRegis
