#include "domain/EcranAttente.h"

#include "foundation/DictionnaireExtensions.h"

TAffichageEcranAttente::TAffichageEcranAttente(const Chaine& ATexte, int32_t AGenreProgression)
    : FEcran(GetExtensionTypee<IEcranAttente>()) {
  if (FEcran) FEcran->Afficher(ATexte, AGenreProgression);
}

TAffichageEcranAttente::~TAffichageEcranAttente() {
  if (!FEcran) return;
  try {
    FEcran->Fermer();
  } catch (...) {
    // A screen that fails to close must not hide the exception that may be
    // unwinding through the work it covered.
  }
}
