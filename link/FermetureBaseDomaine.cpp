#include "link/FermetureBaseDomaine.h"

#include "foundation/DictionnaireExtensions.h"

namespace FermetureBaseDomaine {

void ReinitialiserCriteresPunitionsEtSanctions() {
  if (const IPtr<IFermetureBaseDomaine> domaine = GetExtensionTypee<IFermetureBaseDomaine>())
    domaine->ReinitialiserCriteresPunitionsEtSanctions();
}

void ViderNumerosCoursDeBase(int32_t ANumeroBase) {
  if (const IPtr<IFermetureBaseDomaine> domaine = GetExtensionTypee<IFermetureBaseDomaine>())
    domaine->ViderNumerosCoursDeBase(ANumeroBase);
}

}  // namespace FermetureBaseDomaine
