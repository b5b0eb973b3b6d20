#include "shell/I_GestionParametresENT.h"

#include "foundation/DictionnaireExtensions.h"

IPtr<IGestionParametresENT> GestionParametresENT() { return GetExtensionTypee<IGestionParametresENT>(); }

Chaine EspaceNomsEchangesIdentifiantsCAS() {
  if (const IPtr<IGestionParametresENT> parametres = GestionParametresENT())
    return parametres->GetEspaceNomsEchangesIdentifiantsCAS();
  return cEspaceNomsEchangesIdentifiantsCASParDefaut;
}
