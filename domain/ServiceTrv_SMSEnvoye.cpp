#include "domain/ServiceTrv_SMSEnvoye.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"

namespace ServiceTrv_SMSEnvoye {

bool SupprimerTous() {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceSMSEnvoye,
                               u"ServiceTrv_SMSEnvoye.SupprimerTous",
                               [&](IServiceSMSEnvoye& S) { return S.SupprimerTous(OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_SMSEnvoye
