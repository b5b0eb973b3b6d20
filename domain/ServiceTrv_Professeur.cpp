#include "domain/ServiceTrv_Professeur.h"

#include "domain/AppelService.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "services/interfaces/ServiceTrv_Professeur.h"

namespace ServiceTrv_Professeur {

bool SupprimerProfesseur(uint32_t ANumeroProfesseur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProfesseur,
                               u"ServiceTrv_Professeur.SupprimerProfesseur",
                               [&](IServiceProfesseur& S) { S.Supprimer(ANumeroProfesseur); });
}

bool ModifierProfesseur(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) {
  return AppelService::Appeler(
      AppelService::ListeServicesCourante(), ServiceProfesseur, u"ServiceTrv_Professeur.ModifierProfesseur",
      [&](IServiceProfesseur& S) { S.ModifierSurModele(ANumeroProfesseur, AProfesseur, ATenterDeRestaurer); });
}

bool ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerLeMot) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProfesseur,
                               u"ServiceTrv_Professeur.ModifierMotDePasseInternet", [&](IServiceProfesseur& S) {
                                 S.ModifierMotDePasseInternet(ANumeroProfesseur, AMotDePasse.EnHexa(), AMasquerLeMot);
                               });
}

bool ModifierLoginInternet(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(
      AppelService::ListeServicesCourante(), ServiceProfesseur, u"ServiceTrv_Professeur.ModifierLoginInternet",
      [&](IServiceProfesseur& S) { S.ModifierLoginInternet(ANumeroProfesseur, ALogin.EnHexa()); });
}

bool ModifierLoginCAS(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProfesseur,
                               u"ServiceTrv_Professeur.ModifierLoginCAS",
                               [&](IServiceProfesseur& S) { S.ModifierLoginCAS(ANumeroProfesseur, ALogin.EnHexa()); });
}

bool ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerLeMot) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProfesseur,
                               u"ServiceTrv_Professeur.ModifierMotDePasseTessarin", [&](IServiceProfesseur& S) {
                                 S.ModifierMotDePasseTessarin(ANumeroProfesseur, AMotDePasse.EnHexa(), AMasquerLeMot);
                               });
}

}  // namespace ServiceTrv_Professeur
