#include "domain/TraitementsTrvPrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

using AppelService::ListeServicesBaseOuverte;

namespace {

TBaseXiTrv* BasePrevisionnelCourante() { return VlmSituation::GetBaseXiTrv(Stockage::BaseCourante); }

}  // namespace

namespace ServiceTrv_CoursPrevisionnel {

bool SupprimerCoursPrevisionnel(uint32_t ANumeroCoursPrevisionnel) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceCoursPrevisionnel,
                               u"ServiceTrv_CoursPrevisionnel.SupprimerCoursPrevisionnel",
                               [&](IServiceCoursPrevisionnel& S) { S.Supprimer(ANumeroCoursPrevisionnel); });
}

bool ModifierSurModeleCoursPrevisionnel(uint32_t ANumeroCoursPrevisionnel, TypeCoursPrevisionnel& ACoursPrevisionnel) {
  return AppelService::Appeler(
      ListeServicesBaseOuverte(), ServiceCoursPrevisionnel,
      u"ServiceTrv_CoursPrevisionnel.ModifierSurModeleCoursPrevisionnel",
      [&](IServiceCoursPrevisionnel& S) { S.ModifierSurModele(ANumeroCoursPrevisionnel, ACoursPrevisionnel); });
}

bool SupprimerTableauCoursPrevisionnel(TOpenArray<uint32_t> ATableauCours) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceCoursPrevisionnel,
      u"ServiceTrv_CoursPrevisionnel.SupprimerTableauCoursPrevisionnel", ATableauCours,
      [&](IServiceCoursPrevisionnel& S) { return S.SupprimerTableau(ATableauCours, OOT_ContinuerSiErreur); });
}

bool CreerCoursPrevisionnelPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement) {
  bool courant = false;
  const bool appele = AppelService::Appeler(
      ListeServicesBaseOuverte(), ServiceCoursPrevisionnel,
      u"ServiceTrv_CoursPrevisionnel.CreerCoursPrevisionnelPourService", [&](IServiceCoursPrevisionnel& S) {
        uint32_t numero = 0;
        S.CreerPourService(ANumeroService, ANumeroAlignement, numero);
        // A remote creation's row arrives with the call's reply: the cursor
        // finds it there too.
        TBaseXiTrv* base = BasePrevisionnelCourante();
        courant = base != nullptr && base->XiCoursPrevisionnel()->GestionCourant()->Acceder(numero);
      });
  return appele && courant;
}

bool SupprimerCoursPrevisionnelDuService(uint32_t ANumeroService) {
  TBaseXiTrv* base = BasePrevisionnelCourante();
  if (base == nullptr || !base->XiServicePrevisionnel()->ArticleExiste(ANumeroService)) return true;
  const uint32_t cours = base->RequetesPrevisionnels()->CoursPrevisionnelDuService(ANumeroService);
  if (!base->XiCoursPrevisionnel()->ArticleExiste(cours)) return true;
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceCoursPrevisionnel,
                               u"ServiceTrv_CoursPrevisionnel.SupprimerCoursPrevisionnelDuService",
                               [&](IServiceCoursPrevisionnel& S) { S.Supprimer(cours); });
}

}  // namespace ServiceTrv_CoursPrevisionnel

namespace ServiceTrv_AlignementPrevisionnel {

bool SupprimerAlignementPrevisionnel(uint32_t ANumeroAlignementPrevisionnel) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceAlignementPrevisionnel,
                               u"ServiceTrv_AlignementPrevisionnel.SupprimerAlignementPrevisionnel",
                               [&](IServiceAlignementPrevisionnel& S) { S.Supprimer(ANumeroAlignementPrevisionnel); });
}

}  // namespace ServiceTrv_AlignementPrevisionnel

namespace ServiceTrv_AlignementMatierePrevisionnel {

bool SupprimerAlignementMatierePrevisionnel(uint32_t ANumeroAlignementMatierePrevisionnel) {
  return AppelService::Appeler(
      ListeServicesBaseOuverte(), ServiceAlignementMatierePrevisionnel,
      u"ServiceTrv_AlignementMatierePrevisionnel.SupprimerAlignementMatierePrevisionnel",
      [&](IServiceAlignementMatierePrevisionnel& S) { S.Supprimer(ANumeroAlignementMatierePrevisionnel); });
}

}  // namespace ServiceTrv_AlignementMatierePrevisionnel
