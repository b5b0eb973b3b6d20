#include "domain/ServiceTrv_InfosBrevetEleve.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

namespace ServiceTrv_InfosBrevetEleve {

bool Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(Stockage::BaseCourante);
  const bool fait = AppelService::Appeler(
      base != nullptr ? base->Services() : nullptr, ServiceInfosBrevetEleve, u"ServiceTrv_InfosBrevetEleve.Creer",
      [&](IServiceInfosBrevetEleve& S) {
        S.Creer(ANumeroEleve, ANumeroPalier, ANumeroRelationElevePilier, ANumeroCree);
      });
  // The new record becomes current, as after any creation.
  if (fait && ANumeroCree != 0 && base->XiInfosBrevetEleve() != nullptr)
    base->XiInfosBrevetEleve()->GestionCourant()->Acceder(ANumeroCree);
  return fait;
}

}  // namespace ServiceTrv_InfosBrevetEleve
