#include "domain/ServiceTrv_PassageInfirmerie.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/AppelService.h"

namespace ServiceTrv_PassageInfirmerie {

bool Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServicePassageInfirmerie,
                               u"ServiceTrv_PassageInfirmerie.Supprimer",
                               [&](IServicePassageInfirmerie& S) { S.Supprimer(ANumero); });
}

}  // namespace ServiceTrv_PassageInfirmerie
