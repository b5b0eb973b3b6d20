#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"

#include <array>
#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsAbsences.h"
#include "domain/VlmCours.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/MappingCardinalDomaine.h"
#include "foundation/TypeEnsemble.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "platform/DateHeure.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_Niveau.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Stage.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/common/Type_InformationBase.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"
#include "web/CleIdentiteICal.h"
#include "web/CryptageInternet.h"
#include "web/HttpRessource.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpEmploiDuTemps, TConteneurHttp, nullptr)

namespace {

// Weeks beyond this one are never part of a timetable.
constexpr uint32_t cDerniereSemaine = 55;
// Internship days: one flag per day of 52 weeks from the year's first week.
constexpr int32_t cNombreJoursStage = 364;

double JourDe(TDateTime ADate) { return std::floor(ADate); }

// The course's lesson-book entry of the week is published.
bool EntreePubliee(TXiCahierDeTexte& ACahiers, uint32_t ACours, uint32_t ASemaine) {
  const uint32_t entree = ACahiers.NumeroCahierDeTexte(ACours, THttpDivers::DomaineDUneSemaine(ASemaine));
  TypeCahierDeTexte cahier{};
  return entree != 0 && ACahiers.TryLireArticle(entree, cahier) && cahier.Publie;
}

// Course -> weeks over the places of a class (with its groups), a teacher or
// a pupil, cancelled courses included; empty for another kind.
MappingCardinalDomaine CoursDeRessource(TypeHttpRessource AGenre, uint32_t ARessource, uint32_t APlaceDebut,
                                        uint32_t APlaceFin) {
  switch (AGenre) {
    case HttpRessource_Classe:
      return TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(ARessource, APlaceDebut, APlaceFin, true);
    case HttpRessource_Enseignant:
      return TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(ARessource, APlaceDebut, APlaceFin, true);
    case HttpRessource_Eleve:
      return TCours::GetListeArticleDomaineDELeveSurLaPeriode(ARessource, APlaceDebut, APlaceFin, true);
    default: return MappingCardinalDomaine();
  }
}

// The spaces whose member is the pupil the page is about.
bool EstEspaceCoteEleve(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise ||
         AEspace == Mobile_Eleve || AEspace == Mobile_Parent;
}

}  // namespace

TUtilitaireHttpEmploiDuTemps::TUtilitaireHttpEmploiDuTemps(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                           TUtilitaireHttpCahierDeTextes* AUtilitaireCahierDeTextes,
                                                           TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee),
      FUtilitaireCahierDeTextes(AUtilitaireCahierDeTextes),
      FUtilitaireDivers(AUtilitaireDivers) {}

// ---------------------------------------------------------------- reading

void TUtilitaireHttpEmploiDuTemps::LireRessource(const TypeParametresHttpConsultation& AParametres,
                                                 uint32_t& ANumero, TypeHttpRessource& AGenre) const {
  ANumero = 0;
  uint32_t genre = 0;
  FXmlDonnee->Utilitaire()->GetGenre(genre, AParametres.NoeudParametres, u"Ressource");
  AGenre = genre <= HttpRessource_AbsenceInternat ? static_cast<TypeHttpRessource>(genre) : HttpRessource_Aucune;
  // A resource that does not read leaves 0: the course lists are then empty.
  switch (AGenre) {
    case HttpRessource_Classe:
      FXmlDonnee->FClasse->GetNumeroNoeud(ANumero, AParametres.NoeudParametres, u"Ressource");
      break;
    case HttpRessource_Enseignant:
      FXmlDonnee->FProfesseur->GetNumeroNoeud(ANumero, AParametres.NoeudParametres, u"Ressource");
      break;
    case HttpRessource_Eleve:
      FXmlDonnee->FEleve->GetNumeroNoeud(ANumero, AParametres.NoeudParametres, u"Ressource");
      break;
    default: break;
  }
}

void TUtilitaireHttpEmploiDuTemps::LireFiltres(const TypeParametresHttpConsultation& AParametres,
                                               uint32_t& AMatiere, uint32_t& ANiveau) const {
  AMatiere = 0;
  ANiveau = 0;
  FXmlDonnee->FMatiere->GetNumeroNoeud(AMatiere, AParametres.NoeudParametres, u"Matiere");
  FXmlDonnee->FNiveau->GetNumeroNoeud(ANiveau, AParametres.NoeudParametres, u"Niveau");
}

// ---------------------------------------------------------------- helpers

TColor TUtilitaireHttpEmploiDuTemps::GetCouleurMatiere(uint32_t ANumeroMatiere) const {
  // The lesson book draws subjects with the same rule.
  return FUtilitaireCahierDeTextes->CouleurMatiere(ANumeroMatiere);
}

TypeStatutCours TUtilitaireHttpEmploiDuTemps::GetGenreCours(uint32_t ANumeroCours, uint32_t ASemaine) const {
  return VlmCours::StatutCoursDansSemaine(ANumeroCours, ASemaine);
}

bool TUtilitaireHttpEmploiDuTemps::EstProfesseurAbsentPendantCours(uint32_t ANumeroCours, uint32_t ANumeroProfesseur,
                                                                   uint32_t ASemaine) const {
  TypeCours cours{};
  if (!FBaseXiVlm->XiCours()->TryLireArticle(ANumeroCours, cours)) return false;
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const uint32_t debut = places->PlaceDeSemaine(cours.Place, static_cast<int32_t>(ASemaine));
  const uint32_t fin =
      places->PlaceDeSemaine(cours.Place + (cours.Duree > 0 ? cours.Duree - 1 : 0), static_cast<int32_t>(ASemaine));
  return FBaseXiVlm->RequetesAbsenceRessource()->EstAbsentSurPlaces(TypeGenreRessource::Professeur,
                                                                     ANumeroProfesseur, debut, fin, false);
}

bool TUtilitaireHttpEmploiDuTemps::EstRemplaceDansSemaine(uint32_t ANumeroCours, uint32_t ASemaine,
                                                          TypeHttpRessource AGenre, uint32_t ARessource) const {
  // Only a change made to the course in that week hides it: a course whose
  // own status reads cancelled is shown as it is.
  if (!OutilsAbsences::CoursModifieDansSemaine(*FBaseXiVlm, ANumeroCours, ASemaine)) return false;
  // The walks of the domain layer read the current course, teacher and
  // pupil, and the pupil's memberships over the selection's dates: all are
  // put back, the selection first, whatever the way out.
  TGardeCurseur gardeCours(FBaseXiVlm->XiCours());
  TGardeCurseur gardeEleve(FBaseXiVlm->XiEleve());
  TGardeCurseur gardeProfesseur(FBaseXiVlm->XiProfesseur());
  VlmPeriodeNotation::TGardeSelection gardeSelection;
  if (!FBaseXiVlm->XiCours()->GestionCourant()->Acceder(ANumeroCours)) return false;
  const bool parProfesseur = AGenre == HttpRessource_Enseignant;
  // A resource that does not exist has no replacement.
  if (parProfesseur) {
    if (!FBaseXiVlm->XiProfesseur()->GestionCourant()->Acceder(ARessource)) return false;
  } else {
    if (!FBaseXiVlm->XiEleve()->GestionCourant()->Acceder(ARessource)) return false;
    TDateTime debut = 0;
    TDateTime fin = 0;
    FBaseXiVlm->ParametresAnnee()->GetDatesDeDomaine(THttpDivers::DomaineDUneSemaine(ASemaine), debut, fin);
    VlmPeriodeNotation::PeriodeNotationCalcul().DateDebutNotation = debut;
    VlmPeriodeNotation::PeriodeNotationCalcul().DateFinNotation = fin;
  }
  return VlmCours::ChercherRemplacementSimultane(ASemaine, parProfesseur, !parProfesseur) ||
         VlmCours::ChercherPermanenceSimultanee(ASemaine, parProfesseur, !parProfesseur);
}

// ---------------------------------------------------------------- courses

bool TUtilitaireHttpEmploiDuTemps::AjouterCours(const TypeParametresHttpConsultation& AParametres,
                                                uint32_t ANumeroCours, uint32_t ASemaine, TypeHttpRessource AGenre,
                                                uint32_t ARessource, IXMLNode& ANoeud) const {
  ANoeud = IXMLNode();
  TypeCours cours{};
  if (!FBaseXiVlm->XiCours()->TryLireArticle(ANumeroCours, cours)) return false;
  const int32_t semaine = static_cast<int32_t>(ASemaine);
  const TDateTime jour = JourDe(FBaseXiVlm->RequetesCours()->DateDeCours(ANumeroCours, semaine, false, false));
  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  if (FBaseXiVlm->XiJourFerie()->EstJourFerie(jour)) return false;
  if (jour < JourDe(annee.GetPremiereDate()) || jour > JourDe(annee.GetDerniereDate())) return false;
  if ((AGenre == HttpRessource_Enseignant || AGenre == HttpRessource_Eleve) &&
      EstRemplaceDansSemaine(ANumeroCours, ASemaine, AGenre, ARessource))
    return false;

  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const TypeStatutCours genre = GetGenreCours(ANumeroCours, ASemaine);
  ANoeud = FXmlDonnee->FCours->CreerNoeud(AParametres.Noeud, u"Cours", ANumeroCours, genre, u"", false, true);
  if (genre != EnseignementNormal) {
    // The class's and the pupil's timetables show the class's wording; the
    // teacher's shows his own with the colleagues concerned.
    Chaine statut;
    const bool professeur = AGenre == HttpRessource_Enseignant;
    FBaseXiVlm->RequetesVisuEtiquetteCours()->TexteEtiquetteCoursSemaine(
        ANumeroCours, THttpDivers::DomaineDUneSemaine(ASemaine),
        professeur ? TypeGenreRessource::Professeur : TypeGenreRessource::Classe, professeur, statut);
    utilitaire.CreerString(ANoeud, u"Statut", statut);
  }
  utilitaire.CreerCardinal(ANoeud, u"Debut", cours.Place);
  utilitaire.CreerCardinal(ANoeud, u"Fin", cours.Place + cours.Duree - 1);
  utilitaire.CreerDateTime(ANoeud, u"DateDuCours",
                           FBaseXiVlm->RequetesCours()->DateDeCours(ANumeroCours, semaine, false, true), true);
  const TColor fond = GetCouleurMatiere(cours.NumeroMatiere);
  utilitaire.CreerColor(ANoeud, u"CouleurFond", fond);
  utilitaire.CreerColor(ANoeud, u"CouleurTexte", VlmUtilitaireHttpBulletinEtReleve::CouleurTexteContrastee(fond));
  AjouterContenus(ANoeud, ANumeroCours, cours, AGenre, ARessource);
  return true;
}

void TUtilitaireHttpEmploiDuTemps::AjouterContenus(const IXMLNode& ANoeud, uint32_t ANumeroCours,
                                                   const TypeCours& ACours, TypeHttpRessource AGenre,
                                                   uint32_t ARessource) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();
  utilitaire.CreerNoeud(ANoeud, u"Contenu", HttpRessource_Matiere,
                        FXmlDonnee->FMatiere->StrLibelle(ACours.NumeroMatiere));
  const TypeEnsembleCardinal professeurs = liens->NumerosProfesseursDeCours(ANumeroCours);
  for (int32_t i = 0; i < professeurs.Count(); ++i) {
    const uint32_t professeur = professeurs.Element(i);
    if (AGenre == HttpRessource_Enseignant && professeur == ARessource) continue;
    utilitaire.CreerNoeud(ANoeud, u"Contenu", HttpRessource_Enseignant, FXmlDonnee->FProfesseur->StrLibelle(professeur));
  }
  const uint32_t classe = liens->PremiereClasseDeCours(ANumeroCours);
  if (!(AGenre == HttpRessource_Classe && classe != 0 && classe == ARessource))
    utilitaire.CreerNoeud(ANoeud, u"Contenu", HttpRessource_Classe,
                          classe != 0 ? FXmlDonnee->FClasse->StrLibelle(classe) : Chaine());
  const uint32_t groupe = liens->PremierGroupeDeCours(ANumeroCours);
  utilitaire.CreerNoeud(ANoeud, u"Contenu", HttpRessource_Groupe,
                        groupe != 0 ? FXmlDonnee->FGroupe->StrLibelle(groupe) : Chaine());
  utilitaire.CreerNoeud(ANoeud, u"Contenu", HttpRessource_Salle, liens->NomPremiereSalleDeCours(ANumeroCours));
}

bool TUtilitaireHttpEmploiDuTemps::AjouterCoursClasse(const TypeParametresHttpConsultation& AParametres,
                                                      uint32_t ANumeroCours, uint32_t AClasse,
                                                      uint32_t ASemaine) const {
  IXMLNode noeud;
  if (!AjouterCours(AParametres, ANumeroCours, ASemaine, HttpRessource_Classe, AClasse, noeud)) return false;
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  if (AParametres.GenreEspace == Espace_Professeur && AParametres.Onglet == Onglet_EmploiDuTempsClasse &&
      utilisateur != 0 && FBaseXiVlm->XiProfesseur()->ArticleExiste(utilisateur) &&
      FUtilitaireCahierDeTextes->PeutConsulterCahierDeTextesDeCours(utilisateur, ANumeroCours))
    AjouterInfosCahierDeTextes(AParametres, noeud, false, false, ASemaine, ANumeroCours);
  return true;
}

bool TUtilitaireHttpEmploiDuTemps::AjouterCoursProfesseur(const TypeParametresHttpConsultation& AParametres,
                                                          uint32_t ANumeroCours, uint32_t AProfesseur,
                                                          uint32_t ASemaine) const {
  IXMLNode noeud;
  if (!AjouterCours(AParametres, ANumeroCours, ASemaine, HttpRessource_Enseignant, AProfesseur, noeud)) return false;
  const TypeGenreEspace espace = AParametres.GenreEspace;
  if (espace == Espace_Professeur ||
      (espace == Espace_Academie && FBaseXiVlm->XiProfesseur()->EstConsultationCDTAutorisee(AProfesseur)))
    AjouterInfosCahierDeTextes(AParametres, noeud, true, true, ASemaine, ANumeroCours);
  if (espace == Espace_Professeur || espace == Mobile_Professeur || espace == Espace_Etablissement) {
    TypeCours cours{};
    FBaseXiVlm->XiCours()->TryLireArticle(ANumeroCours, cours);
    FXmlDonnee->Utilitaire()->CreerBoolean(noeud, u"AppelFait", cours.DomaineAppel.Contient(ASemaine));
  }
  return true;
}

bool TUtilitaireHttpEmploiDuTemps::AjouterCoursEleve(const TypeParametresHttpConsultation& AParametres,
                                                     uint32_t ANumeroCours, uint32_t AEleve, uint32_t ASemaine) const {
  IXMLNode noeud;
  if (!AjouterCours(AParametres, ANumeroCours, ASemaine, HttpRessource_Eleve, AEleve, noeud)) return false;
  if (AParametres.GenreEspace != Espace_Etablissement) {
    FXmlDonnee->Utilitaire()->CreerBoolean(noeud, u"AvecCdTPublie",
                                           FBaseXiVlm->XiPublicationSurInternet()->PublierCahierDeTextes() &&
                                               EntreePubliee(*FBaseXiVlm->XiCahierDeTexte(), ANumeroCours, ASemaine));
  }
  return true;
}

void TUtilitaireHttpEmploiDuTemps::AjouterListeCours(const TypeParametresHttpConsultation& AParametres,
                                                     const MappingCardinalDomaine& ACours, uint32_t AMatiere,
                                                     uint32_t ANiveau, TypeHttpRessource AGenre,
                                                     uint32_t ARessource) const {
  for (const uint32_t numero : ACours.Clefs(false, false)) {
    TypeCours cours{};
    if (!FBaseXiVlm->XiCours()->TryLireArticle(numero, cours)) continue;
    const TypeDomaine semaines = ACours.Valeur(numero);
    for (uint32_t semaine = 1; semaine <= cDerniereSemaine; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      if (AMatiere != 0 && cours.NumeroMatiere != AMatiere) continue;
      if (ANiveau != 0) {
        TypeEnsembleCardinal niveaux;
        FBaseXiVlm->RequetesNiveau()->NiveauxDeCours(numero, niveaux);
        if (!niveaux.Contient(ANiveau)) continue;
      }
      switch (AGenre) {
        case HttpRessource_Classe: AjouterCoursClasse(AParametres, numero, ARessource, semaine); break;
        case HttpRessource_Enseignant: AjouterCoursProfesseur(AParametres, numero, ARessource, semaine); break;
        case HttpRessource_Eleve: {
          const TDateTime date =
              FBaseXiVlm->RequetesCours()->DateDeCours(numero, static_cast<int32_t>(semaine), false, false);
          if (FBaseXiVlm->RequetesCoursDEleve()->EleveDansCoursALaDate(ARessource, numero, date))
            AjouterCoursEleve(AParametres, numero, ARessource, semaine);
          break;
        }
        default: break;
      }
    }
  }
}

// ---------------------------------------------------------------- lesson book

void TUtilitaireHttpEmploiDuTemps::AjouterInfosCahierDeTextes(const TypeParametresHttpConsultation& AParametres,
                                                              const IXMLNode& ANoeud, bool AAvecDetails,
                                                              bool AAvecCharge, uint32_t ASemaine,
                                                              uint32_t ANumeroCours) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiCahierDeTexte* cahiers = FBaseXiVlm->XiCahierDeTexte();
  const uint32_t entree = cahiers->NumeroCahierDeTexte(ANumeroCours, THttpDivers::DomaineDUneSemaine(ASemaine));
  utilitaire.CreerBoolean(ANoeud, u"AvecCdTPublie", EntreePubliee(*cahiers, ANumeroCours, ASemaine));
  if (AAvecCharge)
    utilitaire.CreerBoolean(ANoeud, u"AvecChargeTAF",
                            FUtilitaireCahierDeTextes->ExisteTravailAFairePourCours(AParametres, ANumeroCours, ASemaine));
  if (AParametres.GenreEspace != Espace_Professeur) return;
  const IXMLNode noeudCahier =
      FXmlDonnee->FCahierDeTexte->CreerNoeud(ANoeud, u"CahierDeTextes", entree, -1, u"", false, true);
  if (AAvecDetails) AjouterDetailsAffectation(AParametres, noeudCahier, entree);
  if (AParametres.Onglet == Onglet_Affectation_Progression) AjouterContenusAffectes(noeudCahier, entree);
  utilitaire.CreerBoolean(ANoeud, u"AvecVisa",
                          FBaseXiVlm->ParametresConfiguration()->GetVerrouillerCDTVises() && entree != 0 &&
                              FBaseXiVlm->XiVisaCahierDeTexte()->EstVise(entree));
}

void TUtilitaireHttpEmploiDuTemps::AjouterDetailsAffectation(const TypeParametresHttpConsultation& AParametres,
                                                             const IXMLNode& ANoeud, uint32_t ACahierDeTexte) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode& parametres = AParametres.NoeudParametres;
  if (!utilitaire.Existe(parametres, u"DossierProgression")) return;
  uint32_t dossier = 0;
  FXmlDonnee->FDossierProgression->GetNumeroNoeud(dossier, parametres, u"DossierProgression");

  // The element asked for, unless it is being created or deleted.
  uint32_t lienProgression = 0;
  uint32_t genre = 0;
  utilitaire.GetGenre(genre, parametres, u"ElementProgression");
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
  FXmlDonnee->FContenuDeCours->GetEtat(etat, parametres, u"ElementProgression");
  if (etat != XmlEtatNoeud_Creation && etat != XmlEtatNoeud_Suppression) {
    uint32_t element = 0;
    TypeGenreElementCDT genreElement = tGECDT_ContenuDeCours;
    bool lu = false;
    if (genre == HttpRessource_ContenuDeCours) {
      lu = FXmlDonnee->FContenuDeCours->GetNumeroNoeud(element, parametres, u"ElementProgression");
    } else if (genre == HttpRessource_TravailAFaire) {
      lu = FXmlDonnee->FTravailAFaire->GetNumeroNoeud(element, parametres, u"ElementProgression");
      genreElement = tGECDT_TravailAFaire;
    }
    if (lu && element != 0)
      lienProgression =
          FBaseXiVlm->XiRelationDossierProgressionElement()->NumeroRelation(dossier, genreElement, element);
  }

  TXiRelationCahierDeTexteElement* elements = FBaseXiVlm->XiRelationCahierDeTexteElement();
  const auto siPositif = [&](ChaineVue ANom, int32_t AValeur) {
    if (AValeur > 0) utilitaire.CreerCardinal(ANoeud, ANom, static_cast<uint32_t>(AValeur));
  };
  const bool avecEntree = ACahierDeTexte != 0;
  siPositif(u"NbLecons", avecEntree ? elements->NombreTravauxAApprendre(ACahierDeTexte) : 0);
  siPositif(u"NbDevoirs", avecEntree ? elements->NombreTravauxAFaire(ACahierDeTexte) : 0);
  siPositif(u"NbContenus", avecEntree ? elements->NombreElementsDeGenre(ACahierDeTexte, tGECDT_ContenuDeCours) : 0);
  bool affecte = false;
  if (lienProgression != 0 && avecEntree)
    for (const uint32_t lien : elements->NumerosRelationsDossierDeCahierDeTexte(ACahierDeTexte))
      if (lien == lienProgression) affecte = true;
  utilitaire.CreerBoolean(ANoeud, u"Affecte", affecte);
}

void TUtilitaireHttpEmploiDuTemps::AjouterContenusAffectes(const IXMLNode& ANoeud, uint32_t ACahierDeTexte) const {
  if (ACahierDeTexte == 0) return;
  TXiRelationCahierDeTexteElement* elements = FBaseXiVlm->XiRelationCahierDeTexteElement();
  TXiRelationDossierProgressionElement* progression = FBaseXiVlm->XiRelationDossierProgressionElement();
  for (const uint32_t contenu : elements->NumerosElementsDeCahierDeTexte(ACahierDeTexte, tGECDT_ContenuDeCours)) {
    const IXMLNode noeud =
        FXmlDonnee->CreerNoeudParGenre(ANoeud, u"C", contenu, HttpRessource_ContenuDeCours, u"", false, true);
    const uint32_t relation = elements->NumeroRelation(ACahierDeTexte, tGECDT_ContenuDeCours, contenu);
    const uint32_t lien = relation != 0 ? elements->NumeroRelationDossierDeRelation(relation) : 0;
    if (lien == 0 || !noeud) continue;
    FXmlDonnee->CreerNoeudParGenre(noeud, u"CProg", progression->NumeroElementDeRelation(lien),
                                   HttpRessource_ContenuDeCours, u"", false, true);
  }
}

// ---------------------------------------------------------------- pages

void TUtilitaireHttpEmploiDuTemps::AjouterEmploiDuTemps(const TypeParametresHttpConsultation& AParametres) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode& reponse = AParametres.Noeud;
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const TypeGenreEspace espace = AParametres.GenreEspace;
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  LireRessource(AParametres, ressource, genre);

  if (espace == Espace_Professeur || espace == Espace_Parent || espace == Espace_Eleve) {
    // A link under a key that is not stored would die at the next start:
    // none is given, and the export is not offered, until it is.
    const bool cleGardee = CleIdentiteICal::Enregistree();
    utilitaire.CreerString(reponse, u"ParametreExportiCal",
                           cleGardee ? ChiffrerIdentiteICal(ressource, genre) : Chaine());
    const bool avecExport =
        cleGardee && (espace == Espace_Professeur
                          ? genre == HttpRessource_Enseignant &&
                                FBaseXiVlm->RequetesAutorisation()->ProfesseurAccesExportICAL(
                                    AParametres.NumeroMembre, IBTA_ServeurHTTP)
                          : FBaseXiVlm->XiPublicationSurInternet()->PublierICAL());
    utilitaire.CreerBoolean(reponse, u"AvecExportiCal", avecExport);
  }

  // The span, first form found wins.
  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  TDateTime premiere = 0;
  TDateTime derniere = 0;
  TypeDomaine domaine;
  uint32_t numeroSemaine = 0;
  if (utilitaire.GetDateTime(premiere, parametres, u"DateDebut", true)) {
    TDateTime fin = 0;
    if (utilitaire.GetDateTime(fin, parametres, u"DateFin", true)) {
      derniere = fin;
      // Whole days: the last day of the span runs to its end.
      const TDateTime maintenant = Now();
      if (JourDe(maintenant) >= JourDe(premiere) && JourDe(maintenant) <= JourDe(derniere))
        utilitaire.CreerCardinal(reponse, u"PlaceCourante", FUtilitaireDivers->PlaceCouranteDeDate(maintenant));
    } else {
      derniere = premiere;
      utilitaire.CreerCardinal(reponse, u"PlaceCourante", FUtilitaireDivers->PlaceCouranteDeDate(premiere));
    }
  } else if (utilitaire.GetDomaine(domaine, parametres, u"Domaine")) {
    annee.GetDatesDeDomaine(domaine, premiere, derniere);
  } else if (utilitaire.GetCardinal(numeroSemaine, parametres, u"NumeroSemaine")) {
    annee.GetDatesDeDomaine(THttpDivers::DomaineDUneSemaine(numeroSemaine), premiere, derniere);
  }
  if (JourDe(premiere) < JourDe(annee.GetPremiereDate()) || JourDe(premiere) > JourDe(annee.GetDerniereDate()))
    return;

  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const uint32_t placeDebut = places->PlaceDeDate(JourDe(premiere));
  const uint32_t placeFin =
      places->PlaceDeDate(JourDe(derniere)) + FBaseXiVlm->ParametresGrille()->GetPlacesParJour() - 1;
  uint32_t matiere = 0;
  uint32_t niveau = 0;
  LireFiltres(AParametres, matiere, niveau);

  // The courses of the resource AGenre, ACours, shown as the timetable of
  // ARessource of that kind.
  const auto ajouter = [&](TypeHttpRessource AGenre, uint32_t ACours, uint32_t ARessource) {
    AjouterListeCours(AParametres, CoursDeRessource(AGenre, ACours, placeDebut, placeFin), matiere, niveau, AGenre,
                      ARessource);
  };
  const auto ajouterClasse = [&](uint32_t AClasse) { ajouter(HttpRessource_Classe, AClasse, AClasse); };
  const auto ajouterProfesseur = [&](uint32_t AProfesseur, uint32_t ARessource) {
    ajouter(HttpRessource_Enseignant, AProfesseur, ARessource);
  };
  const auto ajouterEleve = [&](uint32_t AEleve) { ajouter(HttpRessource_Eleve, AEleve, AEleve); };
  switch (espace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      if (AParametres.Onglet == Onglet_EmploiDuTempsClasse) {
        // The class as its G names it, as the request check read it: any
        // other resource has no class timetable.
        ajouterClasse(genre == HttpRessource_Classe ? ressource : 0);
      } else {
        ajouterProfesseur(AParametres.NumeroMembre, AParametres.NumeroMembre);
      }
      break;
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Mobile_Eleve:
    case Mobile_Parent: ajouterEleve(AParametres.NumeroMembre); break;
    case Espace_Academie: ajouterProfesseur(AParametres.NumeroMembre, ressource); break;
    case Espace_Etablissement:
      if (AParametres.Onglet == Onglet_EmploiDuTemps) {
        uint32_t eleve = 0;
        FXmlDonnee->FEleve->GetNumeroNoeud(eleve, parametres, u"Ressource");
        ajouterEleve(eleve);
      } else if (AParametres.Onglet == Onglet_Saisie_Absences) {
        uint32_t professeur = 0;
        FXmlDonnee->FProfesseur->GetNumeroNoeud(professeur, parametres, u"Ressource");
        ajouterProfesseur(professeur, professeur);
      }
      break;
    default: break;
  }
}

void TUtilitaireHttpEmploiDuTemps::AjouterDomainePresence(const TypeParametresHttpConsultation& AParametres,
                                                          bool AAvecJoursStage) const {
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  const bool coteEleve = EstEspaceCoteEleve(AParametres.GenreEspace);
  if (coteEleve) {
    ressource = AParametres.NumeroMembre;
    genre = AParametres.GenreMembre;
  } else {
    LireRessource(AParametres, ressource, genre);
  }

  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const uint32_t placeDebut = places->PlaceDeDate(JourDe(annee.GetPremiereDate()));
  const uint32_t placeFin =
      places->PlaceDeDate(JourDe(annee.GetDerniereDate())) + FBaseXiVlm->ParametresGrille()->GetPlacesParJour() - 1;
  const MappingCardinalDomaine cours = CoursDeRessource(genre, ressource, placeDebut, placeFin);
  TypeDomaine domaine;
  for (const uint32_t numero : cours.Clefs(false, false)) domaine = domaine + cours.Valeur(numero);
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  utilitaire.CreerDomaine(AParametres.Noeud, u"Domaine", domaine * annee.GetDomaineAnnee());

  if (!AAvecJoursStage || !(coteEleve || genre == HttpRessource_Eleve)) return;
  std::array<Boolean, cNombreJoursStage> jours{};
  bool unJour = false;
  const TDateTime premierJour = JourDe(annee.GetPremiereDateGrille());
  for (int32_t i = 0; i < cNombreJoursStage; ++i) {
    if (FBaseXiVlm->RequetesStage()->EstEnStageALaDate(ressource, premierJour + i)) {
      jours[static_cast<size_t>(i)] = Boolean(true);
      unJour = true;
    }
  }
  if (unJour)
    utilitaire.CreerChampsDeBits(AParametres.Noeud, u"JoursStage", TOpenArray<Boolean>(jours.data(), cNombreJoursStage));
}
