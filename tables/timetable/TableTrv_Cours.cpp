#include "tables/timetable/TableTrv_Cours.h"

#include <algorithm>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/timetable/TableTrv_Site.h"

MK_DEFINIR_CLASSE(TXiCours_Base, TXiClientServeur<TypeCours>, nullptr)
MK_DEFINIR_CLASSE(TXiCours, TXiCours_Base, nullptr)

namespace {

bool EstPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

}  // namespace

TXiCours_Base::TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                             TXiLibelleCours* ALibellesCours, TXiMatiere* AMatieres, TXiModalite* AModalites,
                             TXiPonderation* APonderations, TXiSite* ASites)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FLibellesCours(ALibellesCours),
      FMatieres(AMatieres),
      FModalites(AModalites),
      FPonderations(APonderations),
      FSites(ASites) {
  MK_ASSERT(AAlternances != nullptr && ACalendriers != nullptr && ALibellesCours != nullptr &&
                AMatieres != nullptr && AModalites != nullptr && APonderations != nullptr && ASites != nullptr,
            LoadResString(rsCoursSansTablesReferencees));
  FIndexMatierePlace = DeclarerIndex(false, {u"NumeroMatiere", u"Place"});
  FIndexPlaceMatiere = DeclarerIndex(false, {u"Place", u"NumeroMatiere"});
  FIndexIdentQeL = DeclarerIndex(false, {u"IdentQeL"});
  FIndexMatierePlaceDecroissante = DeclarerIndex(false, {u"NumeroMatiere", u"!Place"});
  FIndexStatutPlace = DeclarerIndex(false, {u"StatutCours", u"Place"});
  FIndexStatutEtat = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"Etat", u"Parente"});
  FIndexStatutTri = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"ValeurTri1",
                                          u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
  FIndexServiceEVS = DeclarerIndex(false, {u"NumeroServiceEVS"});
  FIndexStatutParentePere = DeclarerIndex(false, {u"StatutCours", u"Parente", u"NumeroCoursPere"});
  FIndexStatutParenteEtat = DeclarerIndex(
      false, {u"StatutCours", u"Parente", u"!DansDomaine", u"!EstExtrait", u"Etat", u"RaisonEchec"});
  FIndexStatutValeursTri =
      DeclarerIndex(false, {u"StatutCours", u"ValeurTri1", u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
  FIndexIdentifiantCours = DeclarerIndex(false, {u"IdentifiantCours"});
  FIndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
  FIndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
  FIndexCoursPere = DeclarerIndex(false, {u"NumeroCoursPere"});
  FIndexLibelle = DeclarerIndex(false, {u"NumeroLibelle"});
  FIndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
  FIndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  FIndexSite = DeclarerIndex(false, {u"NumeroSite"});
}

void TXiCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeCours>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternance", FAlternances, false);
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReference(u"NumeroCoursPere", this, true);
  DeclarerReference(u"NumeroLibelle", FLibellesCours, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroModalite", FModalites, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, false);
  DeclarerReference(u"NumeroSite", FSites, true);
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDAlternance(uint32_t ANumeroAlternance) {
  return TableauNumerosDeCle(FIndexAlternance, {ANumeroAlternance});
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDeCalendrier(uint32_t ANumeroCalendrier) {
  return TableauNumerosDeCle(FIndexCalendrier, {ANumeroCalendrier});
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDeLibelle(uint32_t ANumeroLibelle) {
  return TableauNumerosDeCle(FIndexLibelle, {ANumeroLibelle});
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDeModalite(uint32_t ANumeroModalite) {
  return TableauNumerosDeCle(FIndexModalite, {ANumeroModalite});
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDePonderation(uint32_t ANumeroPonderation) {
  return TableauNumerosDeCle(FIndexPonderation, {ANumeroPonderation});
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDeSite(uint32_t ANumeroSite) {
  return TableauNumerosDeCle(FIndexSite, {ANumeroSite});
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursDeMatiere(uint32_t ANumeroMatiere) {
  return TableauNumerosDeCle(FIndexMatierePlaceDecroissante, {ANumeroMatiere});
}

TypeStatutCours TXiCours_Base::GetStatutCours(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return EnseignementNormal;
  return static_cast<const TypeCours*>(RecordDeNumero(ANumero))->StatutCours;
}

bool TXiCours_Base::EstCoursSimpleEnCoEnseignement(const TypeCours& ARecord) {
  return ARecord.StatutCours == EnseignementNormal && ARecord.Parente == CoursSimple && ARecord.CoEnseignement;
}

TDynArray<uint32_t> TXiCours_Base::NumerosCoursFils(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexStatutParentePere, {EnseignementNormal, CoursFils, ANumero});
}

uint32_t TXiCours_Base::PlaceReelle(const TypeCours& ARecord) const {
  if (ARecord.Parente != CoursFils) return ARecord.Place;
  const TypeCours& pere = GetArticle(ARecord.NumeroCoursPere, 1)->Contenu;
  // A child of a father not yet placed stands at its father's place.
  if (EstPlace(pere.Etat)) return pere.Place + ARecord.Place;
  return pere.Place;
}

uint32_t TXiCours_Base::PlaceReelleDeCours(uint32_t ANumero) const {
  return PlaceReelle(GetArticle(ANumero, 1)->Contenu);
}

uint32_t TXiCours_Base::NumeroCoursPereDe(uint32_t ANumero) const {
  return GetArticle(ANumero, 1)->Contenu.NumeroCoursPere;
}

void TXiCours_Base::LireCoursPere(uint32_t ANumero, TypeCours& ARecord) const {
  LireArticle(NumeroCoursPereDe(ANumero), ARecord);
}

TXiCours::TXiCours(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibellesCours,
                   TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites)
    : TXiCours_Base(AAlternances, ACalendriers, ALibellesCours, AMatieres, AModalites, APonderations, ASites) {}

void TXiCours::InitialiserArticle(TypeCours& AArticle) {
  TXiCours_Base::InitialiserArticle(AArticle);
  AArticle.NumeroMatiere = FMatieres->GetNumeroMatiereVide();
  AArticle.NumeroPonderation = FPonderations->NumeroPonderationParDefaut();
  AArticle.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  AArticle.NumeroModalite = FModalites->NumeroModaliteCG();
  AArticle.NumeroLibelle = 0;
  AArticle.NumeroSite = 0;
  AArticle.NumeroCalendrier = 0;
  AArticle.StatusExportationViraMel = SJV_ExporterNotation;
  AArticle.StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  AArticle.CoEnseignement = false;
  AArticle.PersonnaliseForce = false;
  AArticle.ImpressionMonoBloc = TypeImpsMonoBloc{};
  AArticle.ImpressionSeancesProfs = TISP_Aucun;
}

void TXiCours::GetPlaceEtDuree(uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) const {
  APlaceEtDuree.Initialiser();
  if (!ArticleExiste(ANumero)) return;
  const TypeCours& cours = *static_cast<const TypeCours*>(RecordDeNumero(ANumero));
  APlaceEtDuree.Place = PlaceReelle(cours);
  APlaceEtDuree.Duree = cours.Duree;
  APlaceEtDuree.Periode = cours.Periode;
  APlaceEtDuree.Domaine = cours.DomaineCours;
}

uint32_t TXiCours::NouvelIdentifiantCours() { return ++FIdentifiantCoursMax; }

void TXiCours::SignalerIdentifiantCours(uint32_t AIdentifiant) {
  if (AIdentifiant > FIdentifiantCoursMax) FIdentifiantCoursMax = AIdentifiant;
}

TDynArray<uint32_t> TXiCours::NumerosCoursDIdentifiant(uint32_t AIdentifiant) {
  return TableauNumerosDeCle(FIndexIdentifiantCours, {AIdentifiant});
}

bool TXiCours::EstIdentifiantCoursIndexe(uint32_t ANumero) {
  const uint32_t identifiant = GetArticle(ANumero, 1)->Contenu.IdentifiantCours;
  TParcoursIndex parcours;
  // The walk starts at the first course whose identifier is not below the
  // course's: the identifier is indexed when that course carries it.
  return InitParcoursDeCle(parcours, FIndexIdentifiantCours, {identifiant});
}

TDynArray<uint32_t> TXiCours::NumerosCoursNormaux() { return TableauNumerosDeCle(FIndexStatutEtat, {EnseignementNormal}); }

void TXiCours::GetDomaineCours(uint32_t ANumero, TypeDomaine& ADomaine) const {
  if (!ArticleExiste(ANumero)) {
    ADomaine = DomaineVide;
    return;
  }
  ADomaine = static_cast<const TypeCours*>(RecordDeNumero(ANumero))->DomaineCours;
}

bool TXiCours::EstCoursPere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && static_cast<const TypeCours*>(RecordDeNumero(ANumero))->Parente == CoursPere;
}

bool TXiCours::EstCoursFils(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && static_cast<const TypeCours*>(RecordDeNumero(ANumero))->Parente == CoursFils;
}

void TXiCours::ChampsModifies(const TypeCours& AAncien, const TypeCours& ANouveau, TypeChampsModifiesCours& AChamps) {
  AChamps = TypeChampsModifiesCours{};
  const auto marquer = [&AChamps](bool ADifferent, TypeChampCours AChamp) {
    if (ADifferent) AChamps.Inclure(AChamp);
  };
  const auto booleenDifferent = [](Boolean A, Boolean B) { return static_cast<bool>(A) != static_cast<bool>(B); };
  const TypeCours& a = AAncien;
  const TypeCours& n = ANouveau;
  marquer(a.Ident != n.Ident, ccIdent);
  marquer(a.StatutCours != n.StatutCours, ccStatutCours);
  marquer(!(a.ChoixSemaine == n.ChoixSemaine), ccChoixSemaine);
  // TypeDomaine equality looks at the valid weeks only.
  marquer(!(a.DomaineCours == n.DomaineCours), ccDomaineCours);
  marquer(!(a.DomainePotentiel == n.DomainePotentiel), ccDomainePotentiel);
  marquer(a.Place != n.Place, ccPlace);
  marquer(a.Duree != n.Duree, ccDuree);
  marquer(a.NumeroLibelle != n.NumeroLibelle, ccNumeroLibelle);
  marquer(a.Etat != n.Etat, ccEtat);
  marquer(a.Periode != n.Periode, ccPeriode);
  marquer(a.RaisonEchec != n.RaisonEchec, ccRaisonEchec);
  marquer(a.ModeRepartition != n.ModeRepartition, ccModeRepartition);
  marquer(a.ModeRepartitionReel != n.ModeRepartitionReel, ccModeRepartitionReel);
  marquer(a.Parente != n.Parente, ccParente);
  marquer(a.IdentifiantCours != n.IdentifiantCours, ccIdentifiantCours);
  marquer(a.ModaliteDElection != n.ModaliteDElection, ccModaliteDElection);
  marquer(booleenDifferent(a.AvecInterClasse, n.AvecInterClasse), ccAvecInterClasse);
  marquer(!(a.InfosCours == n.InfosCours), ccInfosCours);
  marquer(a.DerniereModif != n.DerniereModif, ccDerniereModif);
  marquer(booleenDifferent(a.Fractionnable, n.Fractionnable), ccFractionnable);
  marquer(a.NumeroMatiere != n.NumeroMatiere, ccNumeroMatiere);
  marquer(a.NumeroSite != n.NumeroSite, ccNumeroSite);
  marquer(a.NumeroPonderation != n.NumeroPonderation, ccNumeroPonderation);
  marquer(a.NumeroAlternance != n.NumeroAlternance, ccNumeroAlternance);
  marquer(a.NumeroModalite != n.NumeroModalite, ccNumeroModalite);
  marquer(a.NumeroCalendrier != n.NumeroCalendrier, ccNumeroCalendrier);
  marquer(booleenDifferent(a.CoursFilsVolatiles, n.CoursFilsVolatiles), ccCoursFilsVolatiles);
  marquer(a.StatusExportationViraMel != n.StatusExportationViraMel, ccStatusExportationViraMel);
  marquer(booleenDifferent(a.CoEnseignement, n.CoEnseignement), ccCoEnseignement);
  marquer(booleenDifferent(a.PersonnaliseForce, n.PersonnaliseForce), ccPersonnaliseForce);
  marquer(!(a.ImpressionMonoBloc == n.ImpressionMonoBloc), ccImpressionMonoBloc);
  marquer(a.ImpressionSeancesProfs != n.ImpressionSeancesProfs, ccImpressionSeancesProfs);
  marquer(booleenDifferent(a.VerrouJaune, n.VerrouJaune), ccVerrouJaune);
}

TypeEtatCours TXiCours::GetEtatCours(uint32_t ANumero) const {
  // A chain of fathers is at most as long as the table: one longer can only
  // be a loop in rows received from outside, which must not hang the server.
  uint32_t numero = ANumero;
  const int64_t nbArticles = NbArticles();
  for (int64_t pas = 0; pas <= nbArticles; ++pas) {
    if (!ArticleExiste(numero)) return TypeEtatCours::EnEchec;
    const TypeCours& cours = *static_cast<const TypeCours*>(RecordDeNumero(numero));
    if (cours.Parente != CoursFils) return cours.Etat;
    numero = cours.NumeroCoursPere;
  }
  return TypeEtatCours::EnEchec;
}

TDynArray<uint32_t> TXiCours::NumerosCoursFilsChevauchants(uint32_t ANumero) {
  if (!EstCoursFils(ANumero)) return {};
  const TypeCours cours = *static_cast<const TypeCours*>(RecordDeNumero(ANumero));
  // In 64 bits: a zero duration or a place near the top of the range must
  // not wrap around.
  const int64_t debut = cours.Place;
  const int64_t fin = debut + int64_t(cours.Duree) - 1;
  std::vector<uint32_t> gardes;
  for (const uint32_t frere : NumerosCoursFils(cours.NumeroCoursPere)) {
    if (frere == ANumero || !ArticleExiste(frere)) continue;
    const TypeCours& autre = *static_cast<const TypeCours*>(RecordDeNumero(frere));
    const int64_t debutAutre = autre.Place;
    const int64_t finAutre = debutAutre + int64_t(autre.Duree) - 1;
    const bool semainesCompatibles =
        cours.Periode == SemaineAB || autre.Periode == SemaineAB || cours.Periode == autre.Periode;
    if (debutAutre <= fin && finAutre >= debut && semainesCompatibles) gardes.push_back(frere);
  }
  std::sort(gardes.begin(), gardes.end());
  gardes.erase(std::unique(gardes.begin(), gardes.end()), gardes.end());
  return TDynArray<uint32_t>(gardes.data(), static_cast<int32_t>(gardes.size()));
}

int32_t TXiCours::NbCoursDeStatutHorsFils(TypeStatutCours AStatut) {
  const int32_t nbStatut = NbArticlesDeCle(FIndexStatutParentePere, {AStatut});
  if (nbStatut <= 0) return 0;
  return nbStatut - NbArticlesDeCle(FIndexStatutParentePere, {AStatut, CoursFils});
}

bool TXiCours::EstAnnulableSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const {
  if (!ArticleExiste(ANumero)) return false;
  const TypeCours& cours = *static_cast<const TypeCours*>(RecordDeNumero(ANumero));
  return cours.StatutCours == EnseignementNormal && EstPlace(cours.Etat) && cours.Parente != CoursPere &&
         (ADomaine - cours.DomaineCours) == DomaineVide;
}

uint32_t TXiCours::NumeroMatiereDeCours(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  return static_cast<const TypeCours*>(RecordDeNumero(ANumero))->NumeroMatiere;
}
