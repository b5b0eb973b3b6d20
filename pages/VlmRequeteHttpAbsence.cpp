#include "pages/VlmRequeteHttpAbsence.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "domain/GardeCurseur.h"
#include "domain/ServiceTrv_Retard.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmCours.h"
#include "domain/VlmPunition.h"
#include "foundation/OutilDuree.h"
#include "http/HttpChaine.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesPages.h"
#include "pages/VlmUtilitaireHttpAbsence.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_AbsenceRepas.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Retard.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpAbsence, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpAbsenceSaisie_General, TRequeteHttpAbsence, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpAbsenceSaisie, TRequeteHttpAbsence, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpAbsenceSaisie_Cours, TRequeteHttpAbsence, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpAbsenceMobileFeuilleAppel, TRequeteHttpAbsence, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpAbsenceMobileListeCours, TRequeteHttpAbsence, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpPresence, TRequeteHttpAbsence, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitRequeteAbsence() { return XmlLecture::Lecteur(); }

TDateTime JourRequeteAbsence(TDateTime ADate) { return std::floor(ADate); }

// An article parameter: 0 when missing or naming no live article.
uint32_t ArticleParametre(const TXmlUtilitaireXi* AUtilitaire, const IXMLNode& AParametres, ChaineVue ANom) {
  return XmlLecture::Article(*AUtilitaire, AParametres, ANom).value_or(0);
}

TDateTime DateParametreAbsence(const IXMLNode& AParametres, ChaineVue ANom, bool AAvecHeure) {
  return XmlLecture::DateTime(AParametres, ANom, AAvecHeure).value_or(0);
}

// The day of a roll call: a missing date (or one before the grid) stands
// for the grid's first day, whose places start at 0.
TDateTime JourDAppel(TBaseXiVlm* ABase, const IXMLNode& AParametres) {
  const TDateTime date = std::floor(DateParametreAbsence(AParametres, u"Date", false));
  return std::max(date, std::floor(ABase->ParametresAnnee()->GetPremiereDateGrille()));
}

}  // namespace

TUtilitaireHttpAbsence& TRequeteHttpAbsence::UtilitaireAbsence() const { return *FUtilitaires->UtilitaireAbsence(); }

void TRequeteHttpAbsence::ClasseEtGroupeDeCours(uint32_t ACours, uint32_t& AClasse, uint32_t& AGroupe) const {
  AClasse = FBaseXiVlm->XiRelationCoursRessource()->PremiereClasseDeCours(ACours);
  AGroupe = FBaseXiVlm->XiRelationCoursRessource()->PremierGroupeDeCours(ACours);
}

// ------------------------------------------------- PageSaisieAbsences_General

void TRequeteHttpAbsenceSaisie_General::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& noeud = AParametres.Noeud;
  ProduitRequeteAbsence().CreerCardinal(noeud, u"DureeRetard", FBaseXiVlm->ParametresAbsenceEleve()->GetDureeRetardDefaut());

  const IXMLNode motifs = ProduitRequeteAbsence().CreerNoeud(noeud, u"ListeMotifsExclusion", -1, u"");
  FXmlDonnee->FObjetDossier->CreerNoeud(motifs, u"MotifExclusion", 0, -1, LoadResString(VlmHttpMotifNonPrecise),
                                        false, true);
  for (const uint32_t objet : FBaseXiVlm->XiObjetDossier()->NumerosObjetsDeCategorie(CD_Comportement))
    FXmlDonnee->FObjetDossier->CreerNoeud(motifs, u"MotifExclusion", objet, -1, u"", false, true);

  if (AParametres.GenreEspace == Espace_Professeur &&
      UtilitaireAbsence().AvecListePunitions(AParametres.GenreEspace, AParametres.NumeroUtilisateur)) {
    TXiNaturePunition* natures = FBaseXiVlm->XiNaturePunition();
    const uint32_t exclusion = natures->NumeroNatureExclusionCours();
    const IXMLNode liste = ProduitRequeteAbsence().CreerNoeud(noeud, u"ListeNaturePunition", -1, u"");
    TDynArray<uint32_t> numeros;
    natures->FIndexLibelle->GetNumeros(numeros);
    for (const uint32_t nature : numeros) {
      if (nature == exclusion) continue;
      FXmlDonnee->FNaturePunition->CreerNoeud(liste, u"NaturePunition", nature,
                                              static_cast<int32_t>(natures->GenrePunitionDeNature(nature)), u"",
                                              false, true);
    }
  }
  UtilitaireAbsence().AjouterListeDatesSaisieAbsences(AParametres);
}

// ---------------------------------------------------------- PageSaisieAbsences

void TRequeteHttpAbsenceSaisie::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  uint32_t cours = ArticleParametre(FXmlDonnee->FCours, parametres, u"Cours");
  uint32_t classe = ArticleParametre(FXmlDonnee->FClasse, parametres, u"Classe");
  uint32_t groupe = ArticleParametre(FXmlDonnee->FGroupe, parametres, u"Groupe");
  const uint32_t professeur = ArticleParametre(FXmlDonnee->FProfesseur, parametres, u"Professeur");
  const TDateTime date = JourDAppel(FBaseXiVlm, parametres);
  // A lesson named but not found: no window of input.
  const bool coursNomme = XmlLecture::Numero(parametres, u"Cours").value_or(0) != 0;

  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  TParametresGrille* grille = FBaseXiVlm->ParametresGrille();
  const uint32_t placeGrille = places->PlaceDeDateHeure(date);
  int64_t saisieDebut = 0;
  int64_t saisieFin = 0;
  TypeCours ligne{};
  if (cours != 0 && FBaseXiVlm->XiCours()->TryLireArticle(cours, ligne)) {
    ClasseEtGroupeDeCours(cours, classe, groupe);
    bool dansAnnee = false;
    const int32_t semaine = FBaseXiVlm->ParametresAnnee()->GetNumeroSemaine(date, dansAnnee);
    saisieDebut = places->PlaceDeSemaine(ligne.Place, semaine);
    saisieFin = places->PlaceDeSemaine(ligne.Place + std::max<uint32_t>(ligne.Duree, 1) - 1, semaine);
  } else if (!coursNomme) {
    // One sequence, at the current time when the open part of the day
    // allows it.
    const int64_t premiere = placeGrille;
    const int64_t coupure = grille->GetPlaceDemiJourneeAbsence();
    const int64_t parSequence = std::max<uint32_t>(grille->GetPlacesParSequence(), 1);
    const int64_t debut =
        places->EstDemiJourneeOuvree(TypeDemiJournee::Matin, date) ? premiere : premiere + coupure;
    const int64_t fin = places->EstDemiJourneeOuvree(TypeDemiJournee::ApresMidi, date)
                            ? premiere + grille->GetPlacesParJour()
                            : premiere + coupure;
    const TDateTime maintenant = Now();
    const int64_t actuelle = places->PlaceDeDateHeure(date + (maintenant - std::floor(maintenant)));
    saisieDebut = std::max<int64_t>(std::min(std::max(debut, actuelle), fin - parSequence), 0);
    saisieFin = saisieDebut + parSequence - 1;
  }

  if (AParametres.GenreEspace == Espace_Etablissement) {
    if (classe != 0 &&
        !FBaseXiVlm->XiRelationPersonnelRessource()->EstLieAClasse(AParametres.NumeroUtilisateur, classe)) {
      ProduitRequeteAbsence().CreerString(AParametres.Noeud, u"Message", LoadResString(VlmHttpPasAccesFeuilleAppelClasse));
      return;
    }
    if (groupe != 0 && !FBaseXiVlm->RequetesGroupe()->GroupeLieAPersonnel(AParametres.NumeroUtilisateur, groupe)) {
      ProduitRequeteAbsence().CreerString(AParametres.Noeud, u"Message", LoadResString(VlmHttpPasAccesFeuilleAppelGroupe));
      return;
    }
  }
  ProduitRequeteAbsence().CreerCardinal(AParametres.Noeud, u"PlaceGrilleDebut", placeGrille);
  ProduitRequeteAbsence().CreerCardinal(AParametres.Noeud, u"PlaceSaisieDebut", static_cast<uint32_t>(saisieDebut));
  ProduitRequeteAbsence().CreerCardinal(AParametres.Noeud, u"PlaceSaisieFin", static_cast<uint32_t>(std::max<int64_t>(saisieFin, 0)));
  ProduitRequeteAbsence().CreerBoolean(AParametres.Noeud, u"AvecSuppressionAutreAbsence",
                         AParametres.GenreEspace == Espace_Etablissement ||
                             FBaseXiVlm->ParametresAbsenceEleve()->GetAutorisationProfASupprimerAbsenceVS());
  UtilitaireAbsence().AjouterListeEleves(AParametres, AParametres.Noeud, date, cours, professeur, classe, groupe,
                                         AParametres.GenreEspace);
}

// ---------------------------------------------------- PageSaisieAbsences_Cours

void TRequeteHttpAbsenceSaisie_Cours::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t eleve = ArticleParametre(FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve");
  const uint32_t cours = ArticleParametre(FXmlDonnee->FCours, AParametres.NoeudParametres, u"Cours");
  TypeCours donne{};
  if (cours == 0 || !FBaseXiVlm->XiCours()->TryLireArticle(cours, donne)) return;
  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const TypeListeCardinal absences =
      TAbsence::ListeAbsencesDEleve(eleve, annee->GetPremiereDate(), annee->GetDerniereDate());
  for (int32_t i = 0; i < absences.Count(); ++i) {
    TypeAbsenceEleve absence{};
    if (!FBaseXiVlm->XiAbsenceEleve()->TryLireArticle(absences.Element(i), absence)) continue;
    // An open absence ends now: the weeks to come are not missed yet.
    const uint32_t finReelle = TGestionAbsenceEleve::GetPlaceFinReelle(absence);
    const TypeListeCardinal coursManques =
        TCours::GetListeArticleDELeveSurLaPeriode(eleve, absence.PlaceDebut, finReelle, true);
    for (int32_t j = 0; j < coursManques.Count(); ++j) {
      TypeCours ligne{};
      if (!FBaseXiVlm->XiCours()->TryLireArticle(coursManques.Element(j), ligne) ||
          ligne.NumeroMatiere != donne.NumeroMatiere)
        continue;
      for (int32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!ligne.DomaineCours.Contient(static_cast<uint32_t>(semaine))) continue;
        const uint32_t place = places->PlaceDeSemaine(ligne.Place, semaine);
        if (place < absence.PlaceDebut || place > finReelle) continue;
        const IXMLNode noeud = ProduitRequeteAbsence().CreerNoeud(AParametres.Noeud, u"Cours", -1, u"");
        ProduitRequeteAbsence().CreerCardinal(noeud, u"Debut", place);
      }
    }
  }
}

// ------------------------------------------------------ PageMobileFeuilleAppel

void TRequeteHttpAbsenceMobileFeuilleAppel::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t cours = ArticleParametre(FXmlDonnee->FCours, AParametres.NoeudParametres, u"Cours");
  const TDateTime date = JourDAppel(FBaseXiVlm, AParametres.NoeudParametres);
  ProduitRequeteAbsence().CreerCardinal(AParametres.Noeud, u"DureeRetard",
                          FBaseXiVlm->ParametresAbsenceEleve()->GetDureeRetardDefaut());
  ProduitRequeteAbsence().CreerCardinal(AParametres.Noeud, u"PlaceGrilleDebut", FBaseXiVlm->RequetesPlaces()->PlaceDeDateHeure(date));
  uint32_t classe = 0;
  uint32_t groupe = 0;
  if (cours != 0 && FBaseXiVlm->XiCours()->ArticleExiste(cours)) ClasseEtGroupeDeCours(cours, classe, groupe);
  ProduitRequeteAbsence().CreerBoolean(AParametres.Noeud, u"AvecSuppressionAutreAbsence",
                         FBaseXiVlm->ParametresAbsenceEleve()->GetAutorisationProfASupprimerAbsenceVS());
  UtilitaireAbsence().AjouterListeEleves(AParametres, AParametres.Noeud, date, cours, 0, classe, groupe,
                                         AParametres.GenreEspace);
}

// -------------------------------------------------------- PageMobileListeCours

void TRequeteHttpAbsenceMobileListeCours::Traiter(TypeParametresHttpConsultation& AParametres) {
  UtilitaireAbsence().AjouterListeDatesSaisieAbsences(AParametres);
  // The list runs from the most recent date back: its last date opens the
  // span, its first closes it.
  TDateTime premiere = 0;
  TDateTime derniere = 0;
  const IXMLNode liste = AParametres.Noeud.SelectionnerNoeud(u"ListeDatesSaisieAbsences");
  if (liste) {
    for (const IXMLNode& date : liste.Enfants()) {
      if (!date.EstElement() || date.NomNoeud() != u"Date") continue;
      const TDateTime valeur = _THttpChaine::StringToTDateTime(date.Texte(), true);
      if (premiere == 0) premiere = valeur;
      derniere = valeur;
    }
  }
  // The timetable reads the first "DateDebut" and "DateFin": the browser's
  // own, if any, give way to these.
  for (const ChaineVue nom : {ChaineVue(u"DateDebut"), ChaineVue(u"DateFin")})
    for (const IXMLNode& ancien : AParametres.NoeudParametres.SelectionnerNoeuds(nom))
      AParametres.NoeudParametres.RetirerEnfant(ancien);
  ProduitRequeteAbsence().CreerDateTime(AParametres.NoeudParametres, u"DateDebut", derniere, true);
  ProduitRequeteAbsence().CreerDateTime(AParametres.NoeudParametres, u"DateFin", premiere, true);
  FUtilitaires->UtilitaireEmploiDuTemps()->AjouterEmploiDuTemps(AParametres);
}

// ---------------------------------------------------------------- PagePresence

void TRequeteHttpPresence::Traiter(TypeParametresHttpConsultation& AParametres) {
  TXiPublicationSurInternet* publication = FBaseXiVlm->XiPublicationSurInternet();
  const bool absences = publication->PublierAbsences();
  const bool retards = publication->PublierRetards();
  const bool exclusions = publication->PublierExclusions();
  const bool repas = publication->PublierRepasNonPris();
  const bool heures = publication->PublierHeuresManquees();
  const IXMLNode& noeud = AParametres.Noeud;
  if (!absences && !retards && !repas && !exclusions) {
    ProduitRequeteAbsence().CreerString(noeud, u"Message", LoadResString(VlmHttpAbsencesNonPubliees));
    return;
  }
  const uint32_t eleve = ArticleParametre(FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve");
  // The domain's counters read the current pupil.
  TXiEleve* eleves = FBaseXiVlm->XiEleve();
  TGardeCurseur gardeEleve(eleves);
  eleves->GestionCourant()->Acceder(eleve);

  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const TDateTime dateDebut = annee->BornerDate(DateParametreAbsence(AParametres.NoeudParametres, u"DateDebut", true));
  const TDateTime dateFin = annee->BornerDate(DateParametreAbsence(AParametres.NoeudParametres, u"DateFin", true));
  // The span ends with the last place of the end date: the first place of
  // the day after belongs to that day.
  const uint32_t debut = places->PlaceDeDate(JourRequeteAbsence(dateDebut));
  const uint32_t fin = places->PlaceDeDate(JourRequeteAbsence(dateFin) + 1) - 1;

  std::vector<uint32_t> comptesParMatiere;
  TUtilitaireHttpAbsence& utilitaire = UtilitaireAbsence();
  if (absences)
    for (const uint32_t absence : FBaseXiVlm->RequetesAbsenceEleve()->AbsencesDEleveEntrePlaces(eleve, debut, fin))
      utilitaire.AjouterAbsence(AParametres, noeud, &comptesParMatiere, true, true, absence);
  if (retards)
    for (const uint32_t retard : FBaseXiVlm->RequetesRetard()->RetardsDEleveEntrePlaces(eleve, debut, fin))
      utilitaire.AjouterRetard(AParametres, noeud, retard);
  if (exclusions)
    for (const uint32_t punition : FBaseXiVlm->XiPunition()->NumerosExclusionsCoursDEleveEntrePlaces(eleve, debut, fin))
      utilitaire.AjouterExclusion(noeud, punition);
  uint32_t repasNonPris = 0;
  if (repas) {
    TypeListeCardinal absencesRepas;
    FBaseXiVlm->RequetesAbsenceRepas()->AbsencesRepasDEleveEntrePlaces(eleve, debut, fin, absencesRepas);
    for (int32_t i = 0; i < absencesRepas.Count(); ++i) {
      TypeAbsenceRepas absence{};
      const uint32_t numero = absencesRepas.Element(i);
      if (!FBaseXiVlm->XiAbsenceRepas()->TryLireArticle(numero, absence)) continue;
      for (const TypeGenreRepasEleve genre : {RepasMidi, RepasSoir}) {
        if (!absence.GenreAbsenceRepas[genre].Contient(EAR_Validee)) continue;
        ++repasNonPris;
        const IXMLNode repasNoeud = FXmlDonnee->FAbsenceRepas->CreerNoeud(noeud, u"Absence", numero,
                                                                           HttpRessource_AbsenceRepas, u"", false,
                                                                           true);
        ProduitRequeteAbsence().CreerDateTime(repasNoeud, u"DateDebut", absence.DateRepas, true);
        ProduitRequeteAbsence().CreerDateTime(repasNoeud, u"DateFin", absence.DateRepas, true);
        ProduitRequeteAbsence().CreerCardinal(repasNoeud, u"DemiJournee", genre == RepasMidi ? 0 : 1);
      }
    }
  }

  if (heures) {
    const IXMLNode matieres = ProduitRequeteAbsence().CreerNoeud(noeud, u"Matieres", -1, u"");
    // The counters follow the subjects' label order.
    TDynArray<uint32_t> ordre;
    FBaseXiVlm->XiMatiere()->FIndexLibelleCode->GetNumeros(ordre);
    for (size_t i = 0; i < comptesParMatiere.size() && i < size_t(ordre.Length()); ++i) {
      if (comptesParMatiere[i] == 0) continue;
      const IXMLNode matiere =
          FXmlDonnee->FMatiere->CreerNoeud(matieres, u"Matiere", ordre[int32_t(i)], -1, u"", false, true);
      ProduitRequeteAbsence().CreerString(matiere, u"Duree",
                            TOutilDuree::DureeEnChaine(FBaseXiVlm->ParametresGrille()->DureeDePlaces(
                                static_cast<int32_t>(comptesParMatiere[i]))));
    }
  }

  const IXMLNode recapitulatifs = ProduitRequeteAbsence().CreerNoeud(noeud, u"Recapitulatifs", -1, u"");
  const auto recapitulatif = [&](int32_t AGenre, int32_t ANombre) {
    if (ANombre <= 0) return IXMLNode();
    const IXMLNode ligne = ProduitRequeteAbsence().CreerNoeud(recapitulatifs, u"Recapitulatif", AGenre, u"");
    ProduitRequeteAbsence().CreerCardinal(ligne, u"Nombre", static_cast<uint32_t>(ANombre));
    return ligne;
  };
  if (absences) {
    const IXMLNode ligne = recapitulatif(HttpRessource_Absence,
                                         TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(eleve, JourRequeteAbsence(dateDebut),
                                                                                       JourRequeteAbsence(dateFin)));
    if (ligne) {
      TGardeCurseur gardeAbsence(FBaseXiVlm->XiAbsenceEleve());
      ProduitRequeteAbsence().CreerString(ligne, u"NbrHeures",
                            TOutilDuree::DureeEnChaine(FBaseXiVlm->ParametresGrille()->DureeDePlaces(
                                static_cast<int32_t>(VlmAbsenceEleve::PlacesDeCoursManqueesDeLEleveCourant(debut, fin)))));
    }
  }
  if (retards)
    recapitulatif(HttpRessource_Retard,
                  ServiceTrv_Retard::NombreRetardsDeLEleveCourantSurLaPeriode(JourRequeteAbsence(dateDebut), JourRequeteAbsence(dateFin)));
  if (exclusions)
    recapitulatif(HttpRessource_Exclusion,
                  VlmPunition::NombreExclusionsDeLEleveCourantSurLaPeriode(JourRequeteAbsence(dateDebut), JourRequeteAbsence(dateFin)));
  if (repas) recapitulatif(HttpRessource_AbsenceRepas, static_cast<int32_t>(repasNonPris));
}
