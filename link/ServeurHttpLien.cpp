#include "link/ServeurHttpLien.h"

#include "foundation/DictionnaireExtensions.h"

void DefinirEtatServeurHttp(TypeEtatServeurHttp AEtat) {
  if (const IPtr<IGestionServeurHttp> gestion = GetExtensionTypee<IGestionServeurHttp>()) gestion->SetEtat(AEtat);
}
