#include "ui/kit/I_Saisies.h"

namespace {

ISaisieActive* GSaisieActive = nullptr;

}  // namespace

namespace I_Saisies {

void ActiverSaisie(ISaisieActive* ASaisie) { GSaisieActive = ASaisie; }

void DesactiverSaisie(ISaisieActive* ASaisie) {
  if (GSaisieActive == ASaisie) GSaisieActive = nullptr;
}

ISaisieActive* SaisieActive() { return GSaisieActive; }

void SignalerClicBouton(int32_t AGenre) {
  if (GSaisieActive != nullptr) GSaisieActive->ClicBouton(AGenre);
}

}  // namespace I_Saisies
