#include "domain/ServiceTrv_Responsable.h"

#include "domain/AppelService.h"
#include "foundation/LoginCrypte.h"
#include "services/interfaces/ServiceTrv_Responsable.h"

namespace ServiceTrv_Responsable {

bool ModifierSurModeleAvecCoordonnees(uint32_t ANumero, TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceResponsable,
                               u"ServiceTrv_Responsable.ModifierSurModeleAvecCoordonnees",
                               [&](IServiceResponsable& S) {
                                 S.ModifierSurModeleAvecCoordonnees(ANumero, AResponsable, ACoordonnees);
                               });
}

bool ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceResponsable,
                               u"ServiceTrv_Responsable.ModifierLoginCAS",
                               [&](IServiceResponsable& S) { return S.ModifierLoginCAS(ANumero, ALogin.EnHexa()); });
}

bool ModifierAutorisationSMS(uint32_t ANumero, bool AAutorise) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceResponsable,
                               u"ServiceTrv_Responsable.ModifierAutorisationSMS",
                               [&](IServiceResponsable& S) { S.ModifierAutorisationSMS(ANumero, AAutorise); });
}

bool Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceResponsable,
                               u"ServiceTrv_Responsable.Supprimer",
                               [&](IServiceResponsable& S) { S.Supprimer(ANumero); });
}

bool SupprimerTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesBaseOuverte(), ServiceResponsable, u"ServiceTrv_Responsable.SupprimerTableau",
      ATableau, [&](IServiceResponsable& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_Responsable
