#include "web/I_GestionnaireGadgets.h"

#include "foundation/DictionnaireExtensions.h"

namespace I_GestionnaireGadgets {
IPtr<IGestionnaireGadgets> GestionnaireGadgets() { return GetExtensionTypee<IGestionnaireGadgets>(); }
}  // namespace I_GestionnaireGadgets
