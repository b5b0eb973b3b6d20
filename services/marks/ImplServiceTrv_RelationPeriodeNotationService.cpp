#include "services/marks/ImplServiceTrv_RelationPeriodeNotationService.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationPeriodeNotationService, IServiceRelationPeriodeNotationService,
                         DescriptionServiceRelationPeriodeNotationService, cMasqueClientsTrvEtVlm)

namespace {

using G = TypeGenreNotation;
using TLien = TypeRelationPeriodeNotationService;

bool ContientGenre(TypeEnsembleGenresNotation AGenres, G AGenre) {
  return (AGenres & (1u << static_cast<uint8_t>(AGenre))) != 0;
}

bool EstGenreStandard(G AGenre) { return AGenre == G::Trimestrielle || AGenre == G::Semestrielle; }

}  // namespace

TXiRelationPeriodeNotationService& TServiceRelationPeriodeNotationService::Xi() const {
  return *BaseTrv().XiRelationPeriodeNotationService();
}

void TServiceRelationPeriodeNotationService::CreerSurModele(
    TypeRelationPeriodeNotationService& ARelationPeriodeNotationService, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService,
                                                   uint32_t& ANumeroCree) {
  BaseTrv().XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TLien& ALien) {
    ALien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ALien.NumeroService = ANumeroService;
  });
}

void TServiceRelationPeriodeNotationService::Modifier(uint32_t ANumeroRelationPeriodeNotationService,
                                                      TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) {
  RemplacementSurModele(Xi(), ANumeroRelationPeriodeNotationService, ARelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::ModifierMoyenneParSousMatiere(
    uint32_t ANumeroRelationPeriodeNotationService, bool AMoyenneParSousMatiere) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::MoyenneParSousMatiere,
                                AMoyenneParSousMatiere);
}

void TServiceRelationPeriodeNotationService::ModifierRefBulletinSurLaClasse(
    uint32_t ANumeroRelationPeriodeNotationService, bool ARefBulletinSurLaClasse) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::RefBulletinSurLaClasse,
                                ARefBulletinSurLaClasse);
}

void TServiceRelationPeriodeNotationService::ModifierUniquementNotesSupA10(
    uint32_t ANumeroRelationPeriodeNotationService, bool AUniquementNotesSupA10) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::UniquementNotesSupA10,
                                AUniquementNotesSupA10);
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientService(uint32_t ANumeroRelationPeriodeNotationService,
                                                                        uint16_t ACoefficientService) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::CoefficientService,
                                static_cast<TypeNote>(ACoefficientService));
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientNoteHaute(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientNoteHaute) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::CoefficientNoteHaute,
                                static_cast<TypeNote>(ACoefficientNoteHaute));
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientNoteBasse(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientNoteBasse) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::CoefficientNoteBasse,
                                static_cast<TypeNote>(ACoefficientNoteBasse));
}

void TServiceRelationPeriodeNotationService::ModifierArrondiMoyClasseGroupe(
    uint32_t ANumeroRelationPeriodeNotationService, Type_Arrondi::TypeArrondi AArrondi) {
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::ArrondiMoyClasseGroupe, AArrondi);
}

void TServiceRelationPeriodeNotationService::Supprimer(uint32_t ANumeroRelationPeriodeNotationService) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t lien = ANumeroRelationPeriodeNotationService;
  SuppressionEnCascade(Xi(), lien, Controle::Existence, [&] {
    // Neither cascade stops the deletion by itself: a pupil's row it could
    // not delete still refers to the link, and the table's refusal of the
    // link then undoes the whole deletion.
    Service<IServiceRelationEleveService>()->SupprimerTableau(
        base.XiRelationEleveService()->NumerosRelationsDeRelationPeriodeNotationService(lien).VersTableau(),
        OOT_ContinuerSiErreur);
    TCardinalDynArray ects;
    base.XiECTSEleve()->NumerosECTSDeRelationPeriodeNotationService(lien, ects);
    Service<IServiceECTSEleve>()->SupprimerTableau(ects, OOT_ContinuerSiErreur);
  });
}

// ---- Activity of a period

void TServiceRelationPeriodeNotationService::InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) {
  TLien lien;
  Xi().LireArticle(ANumeroRelationPeriodeNotationService, lien);
  // The switch and what it carries along stand or fall together: a refusal
  // half-way would otherwise leave the service's periods out of step.
  DansTransaction([&] {
    ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationService, &TLien::PeriodeActive,
                                  !lien.PeriodeActive);
    PropagerActivite(ANumeroRelationPeriodeNotationService);
  });
}

void TServiceRelationPeriodeNotationService::ChangerActivite(uint32_t ANumeroRelation, bool APeriodeActive) const {
  ServiceListeBase<IServiceRelationPeriodeNotationService>()->ModifierPeriodeActive(ANumeroRelation, APeriodeActive);
}

void TServiceRelationPeriodeNotationService::PropagerActivite(uint32_t ANumeroRelation) {
  TBaseXiTrv& base = BaseTrv();
  TLien lien;
  Xi().LireArticle(ANumeroRelation, lien);
  const uint32_t service = lien.NumeroService;
  const uint32_t periode = lien.NumeroPeriodeNotation;
  const bool active = lien.PeriodeActive;
  const G genre = base.XiPeriodeNotation()->GenreNotationDePeriode(periode);

  AppliquerActiviteSelonGenre(ANumeroRelation, genre);
  TXiService& services = *base.XiService();
  if (!services.EstServiceDeMatiere(service)) return;
  for (const uint32_t sousService : services.NumerosSousServices(service).VersTableau())
    PropagerASousService(periode, sousService, active, genre);
  if (active) return;
  if (services.NumeroGroupeDeService(service) != 0) {
    VerifierRattachements(service);
    return;
  }
  for (const uint32_t rattache : services.NumerosServicesRattaches(service).VersTableau())
    DesactiverServicePere(rattache, periode, genre);
}

void TServiceRelationPeriodeNotationService::PropagerASousService(uint32_t ANumeroPeriode, uint32_t ANumeroSousService,
                                                                  bool APeriodeActive, TypeGenreNotation AGenre) {
  const uint32_t lien = Xi().NumeroRelationEffective(ANumeroPeriode, ANumeroSousService);
  if (lien == 0) return;
  ChangerActivite(lien, APeriodeActive);
  AppliquerActiviteSelonGenre(lien, AGenre);
}

void TServiceRelationPeriodeNotationService::DesactiverServicePere(uint32_t ANumeroServiceRattache,
                                                                   uint32_t ANumeroPeriode, TypeGenreNotation AGenre) {
  TXiService& services = *BaseTrv().XiService();
  const uint32_t pere = services.NumeroServicePere(ANumeroServiceRattache);
  // A parent without a link for the period has nothing to switch off; its
  // sub-services and attachments are still seen to.
  const uint32_t lien = pere != 0 ? Xi().NumeroRelation(ANumeroPeriode, pere) : 0;
  if (lien != 0) {
    ChangerActivite(lien, false);
    AppliquerActiviteSelonGenre(lien, AGenre);
  }
  for (const uint32_t sousService : services.NumerosSousServices(pere).VersTableau())
    DesactiverSousService(ANumeroPeriode, sousService, AGenre);
  VerifierRattachements(pere);
}

void TServiceRelationPeriodeNotationService::DesactiverSousService(uint32_t ANumeroPeriode,
                                                                   uint32_t ANumeroSousService,
                                                                   TypeGenreNotation AGenre) {
  const uint32_t lien = Xi().NumeroRelationEffective(ANumeroPeriode, ANumeroSousService);
  if (lien == 0) return;
  ChangerActivite(lien, false);
  AppliquerActiviteSelonGenre(lien, AGenre);
}

void TServiceRelationPeriodeNotationService::AppliquerActiviteSelonGenre(uint32_t ANumeroRelation,
                                                                        TypeGenreNotation AGenre) {
  TBaseXiTrv& base = BaseTrv();
  TLien lien;
  Xi().LireArticle(ANumeroRelation, lien);
  TypeService service;
  base.XiService()->LireArticle(lien.NumeroService, service);
  // The period is read for its existence only: a link without one has no
  // kind to carry, and is refused here.
  TypePeriodeNotation periode;
  base.XiPeriodeNotation()->LireArticle(lien.NumeroPeriodeNotation, periode);
  const uint32_t s = lien.NumeroService;
  const bool active = lien.PeriodeActive;
  const G genreService = GenreNotationDuService(s);
  const auto aligner = [&](bool AValeur) { AlignerLiensAutreGenre(s, genreService, AGenre, AValeur); };

  if (service.NumeroGroupe != 0 && genreService == G::Multiple &&
      (EstGenreStandard(AGenre) || AGenre == G::Annuelle)) {
    // A group whose pupils come from classes graded differently: the year
    // follows any standard period on, and the other kind follows unless the
    // group's classes grade by it and one of its periods is already on.
    if (AGenre == G::Annuelle) {
      aligner(active);
      return;
    }
    if (active) {
      ModifierActiviteAnnee(s, true);
      const G autre = AGenre == G::Trimestrielle ? G::Semestrielle : G::Trimestrielle;
      const TypeEnsembleGenresNotation genresClasses = base.RequetesGroupe()->GenresNotationDeGroupe(
          service.NumeroGroupe, base.ParametresAnnee()->GetPremiereDate(), base.ParametresAnnee()->GetDerniereDate());
      if (ContientGenre(genresClasses, autre) && EstActiveDeGenre(s, autre)) return;
      aligner(true);
      return;
    }
    if (EstActiveDeGenre(s, AGenre)) return;
    aligner(false);
    return;
  }
  if (genreService != AGenre) return;
  if (active) {
    if (AGenre != G::Annuelle) ModifierActiviteAnnee(s, true);
    aligner(true);
    return;
  }
  if (AGenre == G::Annuelle) {
    aligner(false);
    return;
  }
  // Another period of the service's own kind still on keeps the rest on.
  if (EstActiveDeGenre(s, genreService)) return;
  ModifierActiviteAnnee(s, false);
  aligner(false);
}

void TServiceRelationPeriodeNotationService::AlignerLiensAutreGenre(uint32_t ANumeroService,
                                                                   TypeGenreNotation AGenreService,
                                                                   TypeGenreNotation AGenre, bool APeriodeActive) {
  TXiPeriodeNotation& periodes = *BaseTrv().XiPeriodeNotation();
  for (const uint32_t numero : Xi().NumerosRelationsDeService(ANumeroService).VersTableau()) {
    TLien lien;
    TypePeriodeNotation periode;
    if (!Xi().TryLireArticle(numero, lien) || !periodes.TryLireArticle(lien.NumeroPeriodeNotation, periode)) continue;
    const G genre = periode.InfosPeriodeNotation.GenreNotation;
    if (!EstGenreStandard(genre) || genre == AGenreService || genre == AGenre ||
        EstPeriodeCloturee(lien.NumeroPeriodeNotation, ANumeroService))
      continue;
    ChangerActivite(numero, APeriodeActive);
  }
}

void TServiceRelationPeriodeNotationService::ModifierActiviteAnnee(uint32_t ANumeroService, bool APeriodeActive) {
  const uint32_t annee = BaseTrv().XiPeriodeNotation()->NumeroPeriodePredefinie(pnAnnuelle);
  if (annee == 0) return;
  const uint32_t lien = Xi().NumeroRelation(annee, ANumeroService);
  if (lien == 0 || EstPeriodeCloturee(annee, ANumeroService)) return;
  ChangerActivite(lien, APeriodeActive);
}

bool TServiceRelationPeriodeNotationService::EstActiveDeGenre(uint32_t ANumeroService,
                                                              TypeGenreNotation AGenre) const {
  TXiPeriodeNotation& periodes = *BaseTrv().XiPeriodeNotation();
  for (const uint32_t numero : Xi().NumerosRelationsDeService(ANumeroService).VersTableau()) {
    TLien lien;
    if (!Xi().TryLireArticle(numero, lien) || lien.NumeroPeriodeNotation == 0 || !lien.PeriodeActive) continue;
    TypePeriodeNotation periode;
    if (periodes.TryLireArticle(lien.NumeroPeriodeNotation, periode) &&
        periode.InfosPeriodeNotation.GenreNotation == AGenre)
      return true;
  }
  return false;
}

TypeGenreNotation TServiceRelationPeriodeNotationService::GenreNotationDuService(uint32_t ANumeroService) const {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t groupe = base.XiService()->NumeroGroupeDeService(ANumeroService);
  if (groupe != 0) return base.XiGroupe()->GetGenreNotation(groupe);
  return base.XiClasse()->GetGenreNotation(base.XiService()->NumeroClasseDeService(ANumeroService));
}

bool TServiceRelationPeriodeNotationService::EstPeriodeCloturee(uint32_t ANumeroPeriode,
                                                               uint32_t ANumeroService) const {
  return BaseTrv().RequetesServiceNotation()->EstPeriodeClotureePourService(ANumeroPeriode, ANumeroService);
}

// ---- Attachments

void TServiceRelationPeriodeNotationService::VerifierRattachements(uint32_t ANumeroService) {
  TXiService& services = *BaseTrv().XiService();
  TypeEnsembleCardinal aVerifier;
  aVerifier.AjouterTableau(services.NumerosServicesFils(ANumeroService).VersTableau());
  for (const uint32_t sousService : services.NumerosSousServices(ANumeroService).VersTableau())
    aVerifier.Union(services.NumerosSousServices(sousService));
  for (const uint32_t service : aVerifier.VersTableau()) VerifierRattachement(service);
}

void TServiceRelationPeriodeNotationService::VerifierRattachement(uint32_t ANumeroService) {
  TBaseXiTrv& base = BaseTrv();
  TXiService& services = *base.XiService();
  TypeService service;
  services.LireArticle(ANumeroService, service);
  if (service.IdentServiceRattachement == 0) return;
  const uint32_t pere = services.NumeroServicePere(ANumeroService);
  const uint32_t rattachement = services.NumeroServiceRattachement(ANumeroService);
  TXiPeriodeNotation& periodes = *base.XiPeriodeNotation();
  TRequetesServiceNotation& requetes = *base.RequetesServiceNotation();
  const auto partagee = [&](uint32_t APeriode) {
    bool lesDeuxActifs = false;
    requetes.PeriodeActivePourLesDeuxServices(APeriode, rattachement, pere, false, lesDeuxActifs);
    return lesDeuxActifs;
  };

  TypeListeCardinal candidates;
  switch (base.XiClasse()->GetGenreNotation(service.NumeroClasse)) {
    case G::Trimestrielle:
      candidates = periodes.NumerosPeriodesPredefinies({pnTrimestre1, pnTrimestre2, pnTrimestre3});
      break;
    case G::Semestrielle: candidates = periodes.NumerosPeriodesPredefinies({pnSemestre1, pnSemestre2}); break;
    case G::Annuelle: candidates = periodes.NumerosPeriodesPredefinies({pnAnnuelle}); break;
    default: break;
  }
  for (const uint32_t periode : candidates.VersTableau())
    if (periode != 0 && partagee(periode)) return;
  for (const uint32_t periode : periodes.NumerosPeriodesNonPredefinies().VersTableau())
    if (partagee(periode)) return;
  Service<IServiceService>()->AffecterRattachement(ANumeroService, 0);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService_Operations.inc"
