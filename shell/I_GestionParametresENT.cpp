#include "shell/I_GestionParametresENT.h"

#include "foundation/DictionnaireExtensions.h"

IPtr<IGestionParametresENT> GestionParametresENT() { return GetExtensionTypee<IGestionParametresENT>(); }
