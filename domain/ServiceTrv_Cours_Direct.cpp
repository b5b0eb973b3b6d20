#include "domain/ServiceTrv_Cours_Direct.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_Cours.h"

namespace ServiceTrv_Cours_Direct {

namespace {

const TypeOptionsSuppressionCours cOptionsSuppressionDirecte{cAutoriserSuppressionVerrouilles,
                                                             cSupprimerAussiSurDomaineCloture};

}  // namespace

bool SupprimerCours(uint32_t ACours) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Cours::ServiceCours,
                               u"ServiceTrv_Cours_Direct.SupprimerCours",
                               [&](IServiceCours& S) { S.Supprimer(ACours, cOptionsSuppressionDirecte); });
}

bool SupprimerTableauCours(TOpenArray<uint32_t> ATableau) {
  if (ATableau.Length() == 0) return true;
  bool sansRefus = false;
  const bool appele = AppelService::Appeler(
      AppelService::ListeServicesCourante(), ServiceTrv_Cours::ServiceCours,
      u"ServiceTrv_Cours_Direct.SupprimerTableauCours",
      [&](IServiceCours& S) { sansRefus = S.Supprimer(ATableau, cOptionsSuppressionDirecte).Length() == 0; });
  return appele && sansRefus;
}

}  // namespace ServiceTrv_Cours_Direct
