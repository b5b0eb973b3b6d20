#include "services/timetable/ImplServiceTrv_Site.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/TypeListe.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceTrv_TrajetSite.h"
#include "tables/settings/ParametresTrv_Site.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/timetable/TableTrv_TrajetSite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSite, IServiceSite, DescriptionServiceSite, cMasqueClientsTrvEtVlm)

namespace {

// The kinds of resources whose moves a day the block bounds.
constexpr int32_t cTransitionsProfesseurs = 0;
constexpr int32_t cTransitionsEleves = 1;

bool EstPause(int32_t ANumeroPause) { return ANumeroPause >= 1 && ANumeroPause <= TParametresSite::cNbPauses; }

}  // namespace

TXiSite& TServiceSite::Xi() const { return *BaseTrv().XiSite(); }

TParametresSite& TServiceSite::Parametres() const { return *BaseTrv().ParametresSite(); }

void TServiceSite::CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) { ANumeroCree = Creation(Xi(), ASite); }

void TServiceSite::Creer(const Chaine& ANom, int32_t ACouleur, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSite& ASite) {
    ASite.Nom = ANom;
    ASite.Couleur = ACouleur;
  });
}

void TServiceSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation) {
  Parametres().SetModeSites(static_cast<uint8_t>(AGenreActivation));
}

void TServiceSite::ModifierActivationPause(int32_t ANumeroPause, bool AActivation) {
  if (!EstPause(ANumeroPause)) return;
  Parametres().SetPauseActive(ANumeroPause, AActivation);
}

void TServiceSite::ModifierPositionPause(int32_t ANumeroPause, uint32_t APosition) {
  if (!EstPause(ANumeroPause)) return;
  Parametres().SetPausePlace(ANumeroPause, APosition);
}

void TServiceSite::ModifierMaxChangementsProfs(int32_t AMaxChangement) {
  Parametres().SetMaxTransitions(cTransitionsProfesseurs, AMaxChangement);
}

void TServiceSite::ModifierMaxChangementsEleves(int32_t AMaxChangement) {
  Parametres().SetMaxTransitions(cTransitionsEleves, AMaxChangement);
}

void TServiceSite::Supprimer(uint32_t ANumeroSite) {
  SuppressionEnCascade(Xi(), ANumeroSite, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TDynArray<uint32_t> cours = base.XiCours()->NumerosCoursDeSite(ANumeroSite);
    const TypeRefusMultiple refus = Service<IServiceCours>()->ModifierSite(cours, 0, DomaineComplet);
    if (refus.Length() != 0) throw EResultat(IPtr<IResultat>(new TResultatBaseSuppressionElementImpossible()));
    // A room always stands on a site: the main one takes them in.
    Service<IServiceSalle>()->ModifierSiteTableau(base.XiSalle()->NumerosSallesDeSite(ANumeroSite).VersTableau(),
                                                  Xi().NumeroSitePrincipal(), OOT_AnnulerSiErreur);
    TXiTrajetSite& trajets = *base.XiTrajetSite();
    const IPtr<IServiceTrajetSite> serviceTrajets = Service<IServiceTrajetSite>();
    serviceTrajets->SupprimerTableau(trajets.NumerosTrajetsDeSiteA(ANumeroSite).VersTableau(), OOT_AnnulerSiErreur);
    // Listed once those from the site are gone: a journey from the site to
    // itself is in both lists, and must not be deleted twice.
    serviceTrajets->SupprimerTableau(trajets.NumerosTrajetsDeSiteB(ANumeroSite).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Site_Operations.inc"
