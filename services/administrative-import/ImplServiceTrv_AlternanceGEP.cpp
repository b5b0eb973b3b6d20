#include "services/administrative-import/ImplServiceTrv_AlternanceGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_AlternanceGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAlternanceGEP, IServiceAlternanceGEP, DescriptionServiceAlternanceGEP,
                         cMasqueClientsTrvEtVlm)

TXiAlternanceGEP& TServiceAlternanceGEP::Xi() const { return *BaseTrv().XiAlternanceGEP(); }

void TServiceAlternanceGEP::CreerSurModele(TypeAlternanceGEP& AAlternanceGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAlternanceGEP);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AlternanceGEP_Operations.inc"
