#include "domain/ServiceTrv_MaitreDeStage.h"

#include "domain/AppelService.h"
#include "foundation/LoginCrypte.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"

namespace ServiceTrv_MaitreDeStage {

bool ModifierDestinataireCourrier(uint32_t ANumero, bool AValeur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMaitreDeStage,
                               u"ServiceTrv_MaitreDeStage.ModifierDestinataireCourrier",
                               [&](IServiceMaitreDeStage& S) { S.ModifierDestinataireCourrier(ANumero, AValeur); });
}

bool ModifierDestinataireBulletin(uint32_t ANumero, bool AValeur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMaitreDeStage,
                               u"ServiceTrv_MaitreDeStage.ModifierDestinataireBulletin",
                               [&](IServiceMaitreDeStage& S) { S.ModifierDestinataireBulletin(ANumero, AValeur); });
}

bool ModifierSMSAutorise(uint32_t ANumero, bool AValeur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMaitreDeStage,
                               u"ServiceTrv_MaitreDeStage.ModifierSMSAutorise",
                               [&](IServiceMaitreDeStage& S) { S.ModifierSMSAutorise(ANumero, AValeur); });
}

bool ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMaitreDeStage,
                               u"ServiceTrv_MaitreDeStage.ModifierLoginCAS",
                               [&](IServiceMaitreDeStage& S) { S.ModifierLoginCAS(ANumero, ALogin.EnHexa()); });
}

}  // namespace ServiceTrv_MaitreDeStage
