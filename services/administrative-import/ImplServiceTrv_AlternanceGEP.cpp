#include "services/administrative-import/ImplServiceTrv_AlternanceGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_AlternanceGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAlternanceGEP, IServiceAlternanceGEP, DescriptionServiceAlternanceGEP,
                         cMasqueClientsTrvEtVlm)

TXiAlternanceGEP& TServiceAlternanceGEP::Xi() const { return *BaseTrv().XiAlternanceGEP(); }

void TServiceAlternanceGEP::CreerSurModele(TypeAlternanceGEP& AAlternanceGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAlternanceGEP);
}

void TServiceAlternanceGEP::ModifierNumerateur(uint32_t ANumeroAlternanceGEP, uint32_t ANumerateur) {
  ModificationChampSansControle(Xi(), ANumeroAlternanceGEP, &TypeAlternanceGEP::Numerateur, ANumerateur);
}
