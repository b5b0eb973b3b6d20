#include "domain/ServiceTrv_Eleve.h"

#include "domain/AppelService.h"
#include "foundation/LoginCrypte.h"
#include "services/interfaces/ServiceTrv_Eleve.h"

namespace ServiceTrv_Eleve {

bool ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceEleve, u"ServiceTrv_Eleve.ModifierIdPrv",
                               [&](IServiceEleve& S) { S.ModifierIdPrv(ANumeroEleve, AIdPrv); });
}

bool ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceEleve,
                               u"ServiceTrv_Eleve.ModifierEmailAutorise",
                               [&](IServiceEleve& S) { S.ModifierEmailAutorise(ANumeroEleve, AEmailAutorise); });
}

bool ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroEtablissement) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceEleve, u"ServiceTrv_Eleve.ModifierDernierEtablissementTableau",
      ATableauEleves, [&](IServiceEleve& S) {
        return S.ModifierDernierEtablissementTableau(ATableauEleves, ANumeroEtablissement, OOT_ContinuerSiErreur);
      });
}

bool ModifierLoginCAS(uint32_t ANumeroEleve, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceEleve,
                               u"ServiceTrv_Eleve.ModifierLoginCAS",
                               [&](IServiceEleve& S) { S.ModifierLoginCAS(ANumeroEleve, ALogin.EnHexa()); });
}

bool ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroExamenScolaire) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceEleve, u"ServiceTrv_Eleve.ModifierExamenScolaireTableau",
      ATableauEleves, [&](IServiceEleve& S) {
        return S.ModifierExamenScolaireTableau(ATableauEleves, ANumeroExamenScolaire, OOT_ContinuerSiErreur);
      });
}

}  // namespace ServiceTrv_Eleve
