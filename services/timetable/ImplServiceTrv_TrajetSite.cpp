#include "services/timetable/ImplServiceTrv_TrajetSite.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/timetable/TableTrv_TrajetSite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceTrajetSite, IServiceTrajetSite, DescriptionServiceTrajetSite, cMasqueClientsTrvEtVlm)

namespace {

// A journey just made between two sites: until someone measures it, it
// takes no time.
constexpr TypeDuree cDureeNulle{0.0};

}  // namespace

TXiTrajetSite& TServiceTrajetSite::Xi() const { return *BaseTrv().XiTrajetSite(); }

void TServiceTrajetSite::CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ATrajetSite);
}

void TServiceTrajetSite::Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, const TypeDuree& ADureeTrajet,
                               uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeTrajetSite& ATrajet) {
    ATrajet.NumeroSiteA = ANumeroSiteA;
    ATrajet.NumeroSiteB = ANumeroSiteB;
    ATrajet.DureeTrajet = ADureeTrajet;
  });
}

void TServiceTrajetSite::CreerDuSite(uint32_t ANumeroSite) {
  TXiSite* sites = BaseTrv().XiSite();
  TXi::VerifierArticleExiste(sites, ANumeroSite, false);
  for (const uint32_t autre : NumerosArticles(*sites)) {
    if (autre == ANumeroSite) continue;
    // Both directions of one pair, or neither.
    DansTransaction([&] {
      uint32_t cree = 0;
      Creer(autre, ANumeroSite, cDureeNulle, cree);
      Creer(ANumeroSite, autre, cDureeNulle, cree);
    });
  }
}

void TServiceTrajetSite::CreerDesSitesExistants() {
  const TDynArray<uint32_t> sites = NumerosArticles(*BaseTrv().XiSite());
  for (const uint32_t siteA : sites)
    for (const uint32_t siteB : sites) {
      if (siteA == siteB) continue;
      uint32_t cree = 0;
      Creer(siteA, siteB, cDureeNulle, cree);
    }
}

void TServiceTrajetSite::Supprimer(uint32_t ANumeroTrajetSite) {
  Suppression(Xi(), ANumeroTrajetSite, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_TrajetSite_Operations.inc"
