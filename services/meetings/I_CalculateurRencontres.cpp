#include "services/meetings/I_CalculateurRencontres.h"

#include "foundation/DictionnaireExtensions.h"

namespace I_CalculateurRencontres {

IPtr<ICalculateurRencontres> CalculateurRencontres() { return GetExtensionTypee<ICalculateurRencontres>(); }

}  // namespace I_CalculateurRencontres
