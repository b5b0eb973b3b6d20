#include "domain/VlmCours.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsAbsences.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Cours_Direct.h"
#include "domain/VlmRelationCoursRessource.h"
#include "foundation/BaseCourante.h"
#include "foundation/Calendrier.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Substituts.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::NumeroCourant;

namespace {

// The highest week a course's weeks may hold.
constexpr uint32_t cDerniereSemaineCours = 55;

uint32_t PlacesOuvertesParSemaineCours(TBaseXiTrv& ABase) {
  uint32_t jours = 0;
  for (Boolean ouvert : ABase.ParametresGrille()->GetJoursOuvres())
    if (ouvert) ++jours;
  return jours * OutilsAbsences::PlacesParJour(ABase);
}

int32_t SemaineDeDateCours(TBaseXiTrv& ABase, TDateTime ADate) {
  return TMethodesCalendrier::NumeroSemaine(ADate, ABase.ParametresAnnee()->GetPremiereDateGrille(), false);
}

// An open slot of the year's grid: an open week day inside the year,
// holidays not looked at.
bool EstPlaceOuverteCours(TBaseXiTrv& ABase, uint32_t APlace) {
  TRequetesPlaces* places = ABase.RequetesPlaces();
  return places->EstJourOuvre(false, places->DateDePlace(APlace));
}

TypeEnsembleCardinal RessourcesDEleveCours(TBaseXiTrv& ABase, TypeGenreRessource AGenre, uint32_t AEleve,
                                           TDateTime ADebut, TDateTime AFin) {
  return ABase.XiRelationRessourceEleve()->GetRessourcesDEleveSurPeriode(AGenre, AEleve, ADebut, AFin);
}

TypeListeCardinal CoursDeRessourceSurLaPeriode(const TypeEnsembleCardinal& ACours, uint32_t APlaceDebut,
                                               uint32_t APlaceFin, bool AAvecCoursAnnule) {
  TypeListeCardinal liste;
  for (int32_t i = 0; i < ACours.Count(); ++i) {
    TypeDomaine actif;
    if (TCours::LeCoursNumeroEstDansLaPeriode(ACours.Element(i), APlaceDebut, APlaceFin, actif, AAvecCoursAnnule))
      liste.Ajouter(ACours.Element(i));
  }
  return liste;
}

MappingCardinalDomaine DomainesDeCoursSurLaPeriode(const TypeEnsembleCardinal& ACours, uint32_t APlaceDebut,
                                                   uint32_t APlaceFin, bool AAvecCoursAnnule) {
  MappingCardinalDomaine mapping;
  mapping.Initialiser(false);
  for (int32_t i = 0; i < ACours.Count(); ++i) {
    TypeDomaine actif;
    if (TCours::LeCoursNumeroEstDansLaPeriode(ACours.Element(i), APlaceDebut, APlaceFin, actif, AAvecCoursAnnule))
      mapping.Associer(ACours.Element(i), actif);
  }
  return mapping;
}

// AAutre's courses into AMapping: a course present in both gets the union
// of its weeks, cut to weeks 1 to 52.
void FusionnerDomainesCours(MappingCardinalDomaine& AMapping, const MappingCardinalDomaine& AAutre) {
  for (uint32_t cours : AAutre.Clefs(false, false)) {
    const TypeDomaine domaine = AAutre.Valeur(cours);
    if (AMapping.Existe(cours))
      AMapping.Associer(cours, (AMapping.Valeur(cours) + domaine) * DomaineComplet);
    else
      AMapping.Associer(cours, domaine);
  }
}

void DatesDesPlacesCours(TBaseXiTrv& ABase, uint32_t APlaceDebut, uint32_t APlaceFin, TDateTime& ADebut,
                         TDateTime& AFin) {
  ADebut = ABase.RequetesPlaces()->DateDePlace(APlaceDebut);
  AFin = ABase.RequetesPlaces()->DateDePlace(APlaceFin);
}

// The walk shared by the class and the group: the courses of ACours that
// exist, each made current, until a callback answers True.
bool ParcourirEnsembleDeCours(TBaseXiTrv& ABase, const TypeEnsembleCardinal& ACours,
                              const TypeFonctionParcours& AFonction) {
  TXiCours* cours = ABase.XiCours();
  TGardeCurseur garde(cours);
  for (int32_t i = 0; i < ACours.Count(); ++i) {
    if (!cours->GestionCourant()->Acceder(ACours.Element(i))) continue;
    if (AFonction()) return true;
  }
  return false;
}

}  // namespace

// ------------------------------------------------------------------ TCours

TypeEnsembleCardinal TCours::GetListeArticleDeServiceEnClasseNumero(uint32_t ANumeroService) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeEnsembleCardinal resultat;
  TypeService service{};
  if (!base.XiService()->TryLireArticle(ANumeroService, service) || service.NumeroClasse == 0) return resultat;
  const TypeEnsembleCardinal cours = base.XiRelationCoursRessource()->NumerosCoursDeClasse(service.NumeroClasse);
  for (int32_t i = 0; i < cours.Count(); ++i)
    if (base.XiCours()->NumeroMatiereDeCours(cours.Element(i)) == service.NumeroMatiere &&
        VlmRelationCoursRessource::EstProfesseurDuCours(service.NumeroProfesseur, cours.Element(i)))
      resultat.Ajouter(cours.Element(i));
  return resultat;
}

TypeEnsembleCardinal TCours::GetListeArticleDeServiceEnGroupeNumero(uint32_t ANumeroService) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeEnsembleCardinal resultat;
  TypeService service{};
  if (!base.XiService()->TryLireArticle(ANumeroService, service) || service.NumeroGroupe == 0) return resultat;
  const TypeEnsembleCardinal cours = base.XiRelationCoursRessource()->NumerosCoursDeGroupe(service.NumeroGroupe);
  for (int32_t i = 0; i < cours.Count(); ++i)
    if (base.XiCours()->NumeroMatiereDeCours(cours.Element(i)) == service.NumeroMatiere &&
        VlmRelationCoursRessource::EstProfesseurDuCours(service.NumeroProfesseur, cours.Element(i)))
      resultat.Ajouter(cours.Element(i));
  return resultat;
}

TypeEnsembleCardinal TCours::GetListeCoursDeServiceNumero(uint32_t ANumeroService, bool ASansSousServices) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeEnsembleCardinal resultat;
  TypeService service{};
  if (!base.XiService()->TryLireArticle(ANumeroService, service)) return resultat;
  if (ASansSousServices && !TableTrv_Service::EstServiceMatiere(service)) return resultat;
  if (service.NumeroClasse != 0) resultat.Union(GetListeArticleDeServiceEnClasseNumero(ANumeroService));
  if (service.NumeroGroupe != 0) resultat.Union(GetListeArticleDeServiceEnGroupeNumero(ANumeroService));
  return resultat;
}

bool TCours::EstUnCoursNormal(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (!base.XiCours()->ArticleExiste(ANumero)) return false;
  TypeCours cours{};
  base.XiCours()->LireArticle(ANumero, cours);
  return cours.StatutCours == EnseignementNormal;
}

bool TCours::EstEnClasse(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (!base.XiCours()->ArticleExiste(ANumero)) return false;
  TXiRelationCoursRessource* liens = base.XiRelationCoursRessource();
  return liens->PremiereClasseDeCours(ANumero) != 0 && liens->PremierGroupeDeCours(ANumero) == 0;
}

TypeDomaine TCours::GetDomaineCours(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (!base.XiCours()->ArticleExiste(ANumero)) return DomaineVide;
  TypeCours cours{};
  base.XiCours()->LireArticle(ANumero, cours);
  return cours.DomaineCours;
}

bool TCours::LeCoursNumeroEstDansLaPeriode(uint32_t ANumeroCours, uint32_t APlaceAnnuelleDebut,
                                           uint32_t APlaceAnnuelleFin, TypeDomaine& ADomaineActif,
                                           bool AAvecCoursAnnule) {
  ADomaineActif = DomaineVide;
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  const int32_t w1 = SemaineDeDateCours(base, places->DateDePlace(APlaceAnnuelleDebut));
  const int32_t w2 = SemaineDeDateCours(base, places->DateDePlace(APlaceAnnuelleFin));
  TypeCours cours{};
  if (base.XiCours()->TryLireArticle(ANumeroCours, cours)) {
    const uint32_t placeReelle = base.XiCours()->PlaceReelle(cours);
    const uint32_t derniere = cours.Place + cours.Duree - 1;
    for (int32_t i = std::max(w1, 1); i <= std::min<int32_t>(w2, cDerniereSemaineCours); ++i) {
      if (!cours.DomaineCours.Contient(uint32_t(i))) continue;
      if (!EstPlaceOuverteCours(base, places->PlaceDeSemaine(placeReelle, i))) continue;
      uint32_t debutSemaine = 0;
      uint32_t finSemaine = PlacesOuvertesParSemaineCours(base) - 1;
      int32_t semaine = 0;
      bool trouve = false;
      if (i == w1)
        for (uint32_t p = APlaceAnnuelleDebut; p <= APlaceAnnuelleFin; ++p) {
          const uint32_t dansSemaine = places->DecomposerPlace(p, semaine, trouve);
          if (trouve) {
            debutSemaine = dansSemaine;
            break;
          }
          if (p == APlaceAnnuelleFin) break;
        }
      if (i == w2)
        for (uint32_t p = APlaceAnnuelleFin; p >= APlaceAnnuelleDebut; --p) {
          const uint32_t dansSemaine = places->DecomposerPlace(p, semaine, trouve);
          if (trouve) {
            finSemaine = dansSemaine;
            break;
          }
          if (p == APlaceAnnuelleDebut) break;
        }
      if (derniere < debutSemaine || cours.Place > finSemaine) continue;
      if (!AAvecCoursAnnule && OutilsAbsences::CoursModifieDansSemaine(base, ANumeroCours, uint32_t(i))) continue;
      ADomaineActif.Inclure(uint8_t(i));
    }
  }
  return SeRencontrent(ADomaineActif, DomaineComplet);
}

TypeListeCardinal TCours::GetListeArticleDeClasseSurLaPeriode(uint32_t ANumeroClasse, uint32_t APlaceAnnuelleDebut,
                                                              uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule) {
  return CoursDeRessourceSurLaPeriode(OutilsAbsences::BaseCourante().XiRelationCoursRessource()->NumerosCoursDeClasse(ANumeroClasse),
                                      APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule);
}

TypeListeCardinal TCours::GetListeArticleDeGroupeSurLaPeriode(uint32_t ANumeroGroupe, uint32_t APlaceAnnuelleDebut,
                                                              uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule) {
  return CoursDeRessourceSurLaPeriode(OutilsAbsences::BaseCourante().XiRelationCoursRessource()->NumerosCoursDeGroupe(ANumeroGroupe),
                                      APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule);
}

TypeListeCardinal TCours::GetListeArticleDELeveSurLaPeriode(uint32_t ANumeroEleve, uint32_t APlaceAnnuelleDebut,
                                                            uint32_t APlaceAnnuelleFin, bool AAvecCoursAnnule) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TDateTime debut = 0;
  TDateTime fin = 0;
  DatesDesPlacesCours(base, APlaceAnnuelleDebut, APlaceAnnuelleFin, debut, fin);
  TypeListeCardinal liste;
  const TypeEnsembleCardinal classes = RessourcesDEleveCours(base, TypeGenreRessource::Classe, ANumeroEleve, debut, fin);
  for (int32_t i = 0; i < classes.Count(); ++i)
    liste.AjouterListe(
        GetListeArticleDeClasseSurLaPeriode(classes.Element(i), APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule));
  const TypeEnsembleCardinal groupes = RessourcesDEleveCours(base, TypeGenreRessource::Groupe, ANumeroEleve, debut, fin);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    liste.AjouterListe(
        GetListeArticleDeGroupeSurLaPeriode(groupes.Element(i), APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule));
  return liste;
}

TypeListeCardinal TCours::GetListeArticleDEleveSurLaSemaine(uint32_t ANumeroEleve, uint32_t ASemaine,
                                                            bool AAvecCoursAnnule) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeDomaine semaine;
  semaine.Inclure(uint8_t(std::min<uint32_t>(ASemaine, 255)));
  TDateTime debut = 0;
  TDateTime fin = 0;
  VlmOutilsBase::DatesDuDomaine(Stockage::BaseCourante, semaine, debut, fin);
  TRequetesPlaces* places = base.RequetesPlaces();
  return GetListeArticleDELeveSurLaPeriode(ANumeroEleve, places->PlaceDeDate(debut),
                                           places->PlaceDeDate(fin) + OutilsAbsences::PlacesParJour(base) - 1, AAvecCoursAnnule);
}

MappingCardinalDomaine TCours::GetListeArticleDomaineDeClasseSurLaPeriode(uint32_t ANumeroClasse,
                                                                         uint32_t APlaceAnnuelleDebut,
                                                                         uint32_t APlaceAnnuelleFin,
                                                                         bool AAvecCoursAnnule) {
  return DomainesDeCoursSurLaPeriode(OutilsAbsences::BaseCourante().XiRelationCoursRessource()->NumerosCoursDeClasse(ANumeroClasse),
                                     APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule);
}

MappingCardinalDomaine TCours::GetListeArticleDomaineDeGroupeSurLaPeriode(uint32_t ANumeroGroupe,
                                                                         uint32_t APlaceAnnuelleDebut,
                                                                         uint32_t APlaceAnnuelleFin,
                                                                         bool AAvecCoursAnnule) {
  return DomainesDeCoursSurLaPeriode(OutilsAbsences::BaseCourante().XiRelationCoursRessource()->NumerosCoursDeGroupe(ANumeroGroupe),
                                     APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule);
}

MappingCardinalDomaine TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(uint32_t ANumeroProfesseur,
                                                                             uint32_t APlaceAnnuelleDebut,
                                                                             uint32_t APlaceAnnuelleFin,
                                                                             bool AAvecCoursAnnule) {
  return DomainesDeCoursSurLaPeriode(
      OutilsAbsences::BaseCourante().XiRelationCoursRessource()->NumerosCoursDeProfesseur(ANumeroProfesseur), APlaceAnnuelleDebut,
      APlaceAnnuelleFin, AAvecCoursAnnule);
}

MappingCardinalDomaine TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(uint32_t ANumeroClasse,
                                                                                     uint32_t APlaceAnnuelleDebut,
                                                                                     uint32_t APlaceAnnuelleFin,
                                                                                     bool AAvecCoursAnnule) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  MappingCardinalDomaine mapping = GetListeArticleDomaineDeClasseSurLaPeriode(ANumeroClasse, APlaceAnnuelleDebut,
                                                                              APlaceAnnuelleFin, AAvecCoursAnnule);
  TDateTime debut = 0;
  TDateTime fin = 0;
  DatesDesPlacesCours(base, APlaceAnnuelleDebut, APlaceAnnuelleFin, debut, fin);
  TypeEnsembleCardinal groupes;
  base.RequetesGroupe()->GroupesDesElevesDeClasse(ANumeroClasse, groupes, debut, fin);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    FusionnerDomainesCours(mapping, GetListeArticleDomaineDeGroupeSurLaPeriode(
                                        groupes.Element(i), APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule));
  return mapping;
}

MappingCardinalDomaine TCours::GetListeArticleDomaineDELeveSurLaPeriode(uint32_t ANumeroEleve,
                                                                       uint32_t APlaceAnnuelleDebut,
                                                                       uint32_t APlaceAnnuelleFin,
                                                                       bool AAvecCoursAnnule) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  MappingCardinalDomaine mapping;
  mapping.Initialiser(false);
  TDateTime debut = 0;
  TDateTime fin = 0;
  DatesDesPlacesCours(base, APlaceAnnuelleDebut, APlaceAnnuelleFin, debut, fin);
  const TypeEnsembleCardinal classes = RessourcesDEleveCours(base, TypeGenreRessource::Classe, ANumeroEleve, debut, fin);
  for (int32_t i = 0; i < classes.Count(); ++i)
    FusionnerDomainesCours(mapping, GetListeArticleDomaineDeClasseSurLaPeriode(
                                        classes.Element(i), APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule));
  const TypeEnsembleCardinal groupes = RessourcesDEleveCours(base, TypeGenreRessource::Groupe, ANumeroEleve, debut, fin);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    FusionnerDomainesCours(mapping, GetListeArticleDomaineDeGroupeSurLaPeriode(
                                        groupes.Element(i), APlaceAnnuelleDebut, APlaceAnnuelleFin, AAvecCoursAnnule));
  return mapping;
}

int32_t TCours::GetDureeDesCoursDeLElevePourLaPeriode(uint32_t ANumeroEleve, uint32_t APlaceAnnuelleDebut,
                                                      uint32_t APlaceAnnuelleFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  const MappingCardinalDomaine mapping =
      GetListeArticleDomaineDELeveSurLaPeriode(ANumeroEleve, APlaceAnnuelleDebut, APlaceAnnuelleFin, false);
  int32_t duree = 0;
  for (uint32_t numero : mapping.Clefs(false, false)) {
    TypeCours cours{};
    if (!base.XiCours()->TryLireArticle(numero, cours)) continue;
    const TypeDomaine semaines = mapping.Valeur(numero);
    uint32_t ressource = base.XiRelationCoursRessource()->PremiereClasseDeCours(numero);
    const bool parClasse = ressource != 0;
    if (!parClasse) ressource = base.XiRelationCoursRessource()->PremierGroupeDeCours(numero);
    if (ressource == 0) continue;
    for (uint32_t i = 1; i <= cDerniereSemaineCours; ++i) {
      if (!semaines.Contient(i)) continue;
      if (base.RequetesDispense()->EstDispenseDuCoursDansSemaine(ANumeroEleve, numero, int32_t(i))) continue;
      const TDateTime date = places->DateDePlace(places->PlaceDeSemaine(cours.Place, int32_t(i)));
      const bool membre = parClasse ? base.RequetesEleve()->EstEleveDeClasseALaDate(ANumeroEleve, ressource, date)
                                    : base.RequetesEleve()->EleveDansGroupeALaDate(ANumeroEleve, ressource, date);
      if (membre) duree += int32_t(cours.Duree);
    }
  }
  return duree;
}

// ------------------------------------------------------------ TGestionCours

void TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(TypeEnsembleCardinal& ATabDesCDTAPbme) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiCours* tableCours = base.XiCours();
  TXiCahierDeTexte* cahiers = base.XiCahierDeTexte();
  for (uint32_t numero = 1; numero <= tableCours->PlusGrandNumero(); ++numero) {
    TypeCours cours{};
    if (!tableCours->TryLireArticle(numero, cours)) continue;
    const TypeListeCardinal entrees = cahiers->NumerosCahiersDeTexteDeCours(numero);
    const bool sansDomaine = !SeRencontrent(cours.DomaineCours, DomaineComplet);
    for (int32_t i = 0; i < entrees.Count(); ++i) {
      TypeDomaine domaine;
      cahiers->GetDomaine(entrees.Element(i), domaine);
      // An entry lies within its course when none of its weeks is outside.
      if (sansDomaine || SeRencontrent(domaine - cours.DomaineCours, DomaineComplet))
        ATabDesCDTAPbme.Ajouter(entrees.Element(i));
    }
  }
}

void TGestionCours::NettoyerLesCoursSansDomaine() {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiCours* tableCours = base.XiCours();
  TypeListeCardinal aSupprimer;
  for (uint32_t numero = 1; numero <= tableCours->PlusGrandNumero(); ++numero) {
    TypeCours cours{};
    if (tableCours->TryLireArticle(numero, cours) && !SeRencontrent(cours.DomaineCours, DomaineComplet))
      aSupprimer.Ajouter(numero);
  }
  for (int32_t i = 0; i < aSupprimer.Count(); ++i) ServiceTrv_Cours_Direct::SupprimerCours(aSupprimer.Element(i));
}

bool TGestionCours::EstIdentiqueALaSallePres(uint32_t ANumeroArticle1, uint32_t ANumeroArticle2) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeCours c1{};
  TypeCours c2{};
  if (!base.XiCours()->TryLireArticle(ANumeroArticle1, c1) || !base.XiCours()->TryLireArticle(ANumeroArticle2, c2))
    return false;
  TXiRelationCoursRessource* liens = base.XiRelationCoursRessource();
  if (c1.NumeroMatiere != c2.NumeroMatiere ||
      liens->PremiereClasseDeCours(ANumeroArticle1) != liens->PremiereClasseDeCours(ANumeroArticle2) ||
      liens->PremierGroupeDeCours(ANumeroArticle1) != liens->PremierGroupeDeCours(ANumeroArticle2) ||
      c1.Place != c2.Place || c1.Duree != c2.Duree || c1.Periode != c2.Periode || c1.StatutCours != c2.StatutCours)
    return false;
  // Both sets come ascending: equal item by item when they are equal.
  return liens->NumerosProfesseursDeCours(ANumeroArticle1).EstEgal(liens->NumerosProfesseursDeCours(ANumeroArticle2));
}

// ----------------------------------------------------------------- VlmCours

namespace VlmCours {

bool ParcourirCours(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiCours* cours = base.XiCours();
  TGardeCurseur garde(cours);
  const uint32_t dernier = cours->PlusGrandNumero();
  for (uint32_t numero = 1; numero <= dernier; ++numero) {
    if (!cours->ArticleExiste(numero)) continue;
    cours->GestionCourant()->Acceder(numero);
    if (AFonction()) return true;
  }
  return false;
}

bool ParcourirCoursDeStatut(TypeStatutCours AStatut, const TypeFonctionParcours& AFonction) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiCours* cours = base.XiCours();
  TGardeCurseur garde(cours);
  TypeCours cle{};
  cle.StatutCours = AStatut;
  cle.Place = 0;
  return OutilsCurseur::ParcourirIndexDepuisCle<TypeCours>(
      cours->GestionCourant(), cours->FIndexStatutPlace, cle,
      [&](const TypeCours& C) { return C.StatutCours == AStatut; }, [&](const TypeCours&) { return AFonction(); });
}

bool ParcourirCoursDeLaClasseCourante(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return ParcourirEnsembleDeCours(
      base, base.XiRelationCoursRessource()->NumerosCoursDeClasse(NumeroCourant(base.XiClasse())), AFonction);
}

bool ParcourirCoursDuGroupeCourant(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return ParcourirEnsembleDeCours(
      base, base.XiRelationCoursRessource()->NumerosCoursDeGroupe(NumeroCourant(base.XiGroupe())), AFonction);
}

bool ParcourirCoursDuTableauSurPeriode(const TypeEnsembleCardinal& ATableau, const TypeFonctionParcours& AFonction,
                                       bool ASansControleModification, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  TXiCours* tableCours = base.XiCours();
  const int32_t wa = SemaineDeDateCours(base, ADateDebut);
  const int32_t wb = SemaineDeDateCours(base, ADateFin);
  const uint32_t pa = places->PlaceDeDateHeure(ADateDebut);
  const uint32_t pb = places->PlaceDeDateHeure(ADateFin) + OutilsAbsences::PlacesParJour(base);
  TGardeCurseur garde(tableCours);
  for (int32_t k = 0; k < ATableau.Count(); ++k) {
    const uint32_t numero = ATableau.Element(k);
    if (!tableCours->GestionCourant()->Acceder(numero)) continue;
    const TypeCours cours = tableCours->GestionCourant()->Contenu;
    for (int32_t j = std::max(wa, 1); j <= std::min<int32_t>(wb, cDerniereSemaineCours); ++j) {
      if (!cours.DomaineCours.Contient(uint32_t(j))) continue;
      if (!ASansControleModification && OutilsAbsences::CoursModifieDansSemaine(base, numero, uint32_t(j))) continue;
      if (places->PlaceDeSemaine(cours.Place, j) < pa ||
          places->PlaceDeSemaine(cours.Place + cours.Duree - 1, j) > pb)
        continue;
      if (AFonction()) return true;
      break;
    }
  }
  return false;
}

bool ParcourirCoursDeLaClasseCouranteSurPeriode(const TypeFonctionParcours& AFonction, bool ASansControleModification,
                                                TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return ParcourirCoursDuTableauSurPeriode(
      base.XiRelationCoursRessource()->NumerosCoursDeClasse(NumeroCourant(base.XiClasse())), AFonction,
      ASansControleModification, ADateDebut, ADateFin);
}

bool ParcourirCoursDuGroupeCourantSurPeriode(const TypeFonctionParcours& AFonction, bool ASansControleModification,
                                             TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return ParcourirCoursDuTableauSurPeriode(
      base.XiRelationCoursRessource()->NumerosCoursDeGroupe(NumeroCourant(base.XiGroupe())), AFonction,
      ASansControleModification, ADateDebut, ADateFin);
}

bool ParcourirCoursDeLEleveCourantSurPeriode(const TypeFonctionParcours& AFonction, bool ASansControleModification,
                                             TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t eleve = NumeroCourant(base.XiEleve());
  {
    const TypeEnsembleCardinal classes =
        RessourcesDEleveCours(base, TypeGenreRessource::Classe, eleve, ADateDebut, ADateFin);
    TGardeCurseur garde(base.XiClasse());
    for (int32_t i = 0; i < classes.Count(); ++i) {
      base.XiClasse()->GestionCourant()->Acceder(classes.Element(i));
      ParcourirCoursDeLaClasseCouranteSurPeriode(AFonction, ASansControleModification, ADateDebut, ADateFin);
    }
  }
  const TypeEnsembleCardinal groupes =
      RessourcesDEleveCours(base, TypeGenreRessource::Groupe, eleve, ADateDebut, ADateFin);
  TGardeCurseur garde(base.XiGroupe());
  for (int32_t i = 0; i < groupes.Count(); ++i) {
    base.XiGroupe()->GestionCourant()->Acceder(groupes.Element(i));
    ParcourirCoursDuGroupeCourantSurPeriode(AFonction, ASansControleModification, ADateDebut, ADateFin);
  }
  return true;
}

TypeStatutCours StatutCoursDansSemaine(uint32_t ANumeroCours, uint32_t ASemaine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeCours cours{};
  if (ANumeroCours == 0 || !base.XiCours()->TryLireArticle(ANumeroCours, cours)) return TypeStatutCours(0);
  if (OutilsAbsences::CoursModifieDansSemaine(base, ANumeroCours, ASemaine)) return EnseignementAnnule;
  return cours.StatutCours;
}

bool ChercherCoursDeStatutSimultane(TypeStatutCours AStatut, uint32_t ASemaine, bool AParProfesseur,
                                    uint32_t& ANumeroTrouve, bool AParEleve) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeCours r{};
  OutilsCurseur::LireCourant(base.XiCours(), r);
  const uint32_t professeur = NumeroCourant(base.XiProfesseur());
  const uint32_t eleve = NumeroCourant(base.XiEleve());
  TypeDomaine semaine;
  semaine.Inclure(uint8_t(std::min<uint32_t>(ASemaine, 255)));
  TDateTime debut = 0;
  TDateTime fin = 0;
  base.ParametresAnnee()->GetDatesDeDomaine(semaine, debut, fin);
  const uint32_t rDebut = r.Place;
  const uint32_t rFin = r.Place + r.Duree - 1;
  return ParcourirCoursDeStatut(AStatut, [&] {
    const TypeCours& c = base.XiCours()->GestionCourant()->Contenu;
    if (ASemaine > cDerniereSemaineCours || !c.DomaineCours.Contient(ASemaine)) return false;
    const uint32_t cDebut = c.Place;
    const uint32_t cFin = c.Place + c.Duree - 1;
    const bool chevauche = (cDebut >= rDebut && cDebut <= rFin) || (cFin >= rDebut && cFin <= rFin) ||
                           (cDebut <= rDebut && cFin >= rFin);
    if (!chevauche) return false;
    const uint32_t numero = NumeroCourant(base.XiCours());
    bool retenu = true;
    if (AParProfesseur) {
      retenu = VlmRelationCoursRessource::EstProfesseurDuCoursCourant(professeur);
    } else if (AParEleve) {
      TXiRelationCoursRessource* liens = base.XiRelationCoursRessource();
      const uint32_t classe = liens->PremiereClasseDeCours(numero);
      retenu = classe != 0 ? base.XiRelationRessourceEleve()->ExisteRelationSurPeriode(
                                 eleve, TypeGenreRessource::Classe, classe, debut, fin)
                           : base.XiRelationRessourceEleve()->ExisteRelationSurPeriode(
                                 eleve, TypeGenreRessource::Groupe, liens->PremierGroupeDeCours(numero), debut, fin);
    }
    if (retenu) ANumeroTrouve = numero;
    return retenu;
  });
}

bool ChercherRemplacementSimultane(uint32_t ASemaine, bool AParProfesseur, bool AParEleve) {
  uint32_t trouve = 0;
  return ChercherCoursDeStatutSimultane(EnseignementRemplacement, ASemaine, AParProfesseur, trouve, AParEleve);
}

bool ChercherPermanenceSimultanee(uint32_t ASemaine, bool AParProfesseur, bool AParEleve) {
  uint32_t trouve = 0;
  return ChercherCoursDeStatutSimultane(EnseignementPermanence, ASemaine, AParProfesseur, trouve, AParEleve);
}

void SupprimerCoursDeDemiJournee(uint32_t AJour, uint32_t ADemiJournee) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t p = OutilsAbsences::PlacesParJour(base);
  const uint32_t m = base.ParametresGrille()->GetPlaceDemiJourneeAbsence();
  uint32_t debut = 0;
  uint32_t fin = 0;
  if (ADemiJournee == 0) {
    debut = AJour * p;
    fin = AJour * p + m;
  } else if (ADemiJournee == 1) {
    debut = AJour * p + m;
    fin = (AJour + 1) * p;
  } else {
    return;
  }
  TXiCours* tableCours = base.XiCours();
  TypeListeCardinal aSupprimer;
  for (uint32_t numero = 1; numero <= tableCours->PlusGrandNumero(); ++numero) {
    TypeCours cours{};
    if (tableCours->TryLireArticle(numero, cours) && cours.Place < fin && cours.Place + cours.Duree > debut)
      aSupprimer.Ajouter(numero);
  }
  for (int32_t i = 0; i < aSupprimer.Count(); ++i) ServiceTrv_Cours_Direct::SupprimerCours(aSupprimer.Element(i));
}

uint32_t CoursPrecedentDuProfesseur(uint32_t& ASemaine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiCours* tableCours = base.XiCours();
  TGardeCurseur garde(tableCours);
  TypeCours r{};
  OutilsCurseur::LireCourant(tableCours, r);
  const uint32_t professeur = NumeroCourant(base.XiProfesseur());
  const uint32_t matiere = NumeroCourant(base.XiMatiere());
  TRequetesPlaces* places = base.RequetesPlaces();
  const TDateTime limite = places->DateDePlace(places->PlaceDeSemaine(r.Place, int32_t(ASemaine)) + 1);
  TypeEnsembleCardinal candidats;
  ParcourirCoursDeLEleveCourantSurPeriode(
      [&] {
        const TypeCours& c = tableCours->GestionCourant()->Contenu;
        if (c.NumeroMatiere == matiere && VlmRelationCoursRessource::EstProfesseurDuCoursCourant(professeur))
          candidats.Ajouter(NumeroCourant(tableCours));
        return false;
      },
      true, base.ParametresAnnee()->GetPremiereDate(), limite);
  // The latest candidate is the last in the (place, subject) order.
  auto plusTard = [](const TypeCours& A, uint32_t ANumeroA, const TypeCours& B, uint32_t ANumeroB) {
    if (A.Place != B.Place) return A.Place > B.Place;
    if (A.NumeroMatiere != B.NumeroMatiere) return A.NumeroMatiere > B.NumeroMatiere;
    return ANumeroA > ANumeroB;
  };
  uint32_t trouve = 0;
  TypeCours meilleur{};
  int64_t semaine = ASemaine;
  while (trouve == 0 && semaine > 0) {
    for (int32_t i = 0; i < candidats.Count(); ++i) {
      TypeCours c{};
      if (!tableCours->TryLireArticle(candidats.Element(i), c) || !c.DomaineCours.Contient(uint32_t(semaine))) continue;
      if (semaine == int64_t(ASemaine) && c.Place >= r.Place) continue;
      if (trouve == 0 || plusTard(c, candidats.Element(i), meilleur, trouve)) {
        trouve = candidats.Element(i);
        meilleur = c;
      }
    }
    --semaine;
  }
  ASemaine = uint32_t(semaine + 1);
  return trouve;
}

bool ConvertirApresChargement() { return false; }

}  // namespace VlmCours
