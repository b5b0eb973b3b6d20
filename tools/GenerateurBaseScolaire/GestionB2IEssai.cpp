#include "tools/GenerateurBaseScolaire/GestionB2IEssai.h"

#include "base/BaseXiVlm.h"
#include "tables/settings/ParametresTrv_Configuration.h"

namespace GenerateurBaseScolaire {

void ActiverGestionB2IEssai(TBaseXiVlm& ABase) { ABase.ParametresConfiguration()->SetGestionB2I(true); }

}  // namespace GenerateurBaseScolaire
