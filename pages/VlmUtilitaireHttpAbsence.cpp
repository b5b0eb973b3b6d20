#include "pages/VlmUtilitaireHttpAbsence.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmEleve.h"
#include "domain/VlmGlobaleGrilleAbsence.h"
#include "domain/VlmPassageInfirmerie.h"
#include "foundation/OutilDuree.h"
#include "queries/OutilsVieScolaire.h"
#include "queries/RequetesVisu_Punition.h"
#include "queries/RequetesVisu_Regimes.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_RegimeEleve.h"
#include "queries/Requetes_Retard.h"
#include "queries/Requetes_Stage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/school-life/Type_GenreSanction.h"
#include "web/HttpRessource.h"
#include "web/RequeteHttpConsultation.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpAbsence, TConteneurHttp, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitAbsence() { return XmlLecture::Lecteur(); }

// The day of a date, its time of day dropped.
TDateTime JourAbsence(TDateTime ADate) { return std::floor(ADate); }

// The last instant of the day, for the queries whose bounds are both
// included.
TDateTime FinDuJourAbsence(TDateTime ADate) { return JourAbsence(ADate) + 1 - 1.0 / 86400; }

}  // namespace

TUtilitaireHttpAbsence::TUtilitaireHttpAbsence(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                               TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaireDivers(AUtilitaireDivers) {}

bool TUtilitaireHttpAbsence::EstVisible(const TypeParametresHttpConsultation& AConsultation, uint32_t AClasse) const {
  if (AConsultation.GenreEspace != Espace_Etablissement) return true;
  return FBaseXiVlm->XiRelationPersonnelRessource()->EstLieAClasse(AConsultation.NumeroUtilisateur, AClasse);
}

Chaine TUtilitaireHttpAbsence::DureeDePlaces(uint32_t ANombre) const {
  return TOutilDuree::DureeEnChaine(FBaseXiVlm->ParametresGrille()->DureeDePlaces(static_cast<int32_t>(ANombre)));
}

void TUtilitaireHttpAbsence::AjouterEleveClasseRegime(const IXMLNode& ANoeud, uint32_t AEleve,
                                                      uint32_t AClasse) const {
  FXmlDonnee->FEleve->CreerNoeud(ANoeud, u"Eleve", AEleve, -1, u"", false, true);
  FXmlDonnee->FClasse->CreerNoeud(ANoeud, u"Classe", AClasse, -1, u"", false, true);
  TypeEleve eleve{};
  const uint32_t regime =
      FBaseXiVlm->XiEleve()->TryLireArticle(AEleve, eleve) ? eleve.ScolariteActive.NumeroRegimeEleve : 0;
  FXmlDonnee->FRegimeEleve->CreerNoeud(ANoeud, u"Regime", regime, -1,
                                       FBaseXiVlm->RequetesVisuRegimes()->LibelleRegime(regime, true), false, true);
}

// ------------------------------------------------------------- roll call

void TUtilitaireHttpAbsence::AjouterListeEleves(const TypeParametresHttpConsultation& AConsultation,
                                                const IXMLNode& APere, TDateTime ADate, uint32_t ACours,
                                                uint32_t AProfesseur, uint32_t AClasse, uint32_t AGroupe,
                                                TypeGenreEspace AGenreEspace) const {
  const IXMLNode liste = ProduitAbsence().CreerNoeud(APere, u"ListeEleves", -1, u"");
  const TDateTime jour = JourAbsence(ADate);
  TypeEnsembleCardinal eleves;
  if (AClasse != 0)
    FBaseXiVlm->RequetesEleve()->ElevesDeClasse(AClasse, eleves, jour, jour);
  else if (AGroupe != 0)
    eleves = FBaseXiVlm->XiRelationRessourceEleve()->GetElevesDeRessourceSurPeriode(AGroupe, TypeGenreRessource::Groupe,
                                                                                   jour, jour);
  uint32_t enStage = 0;
  for (const uint32_t eleve : eleves.VersTableau()) {
    if (FBaseXiVlm->RequetesStage()->EstEnStageALaDate(eleve, jour)) {
      ++enStage;
      continue;
    }
    AjouterEleveDuJour(AConsultation, liste, jour, ACours, AProfesseur, eleve, AGenreEspace);
  }
  ProduitAbsence().CreerCardinal(APere, u"NbStages", enStage);
}

void TUtilitaireHttpAbsence::AjouterEleveDuJour(const TypeParametresHttpConsultation& AConsultation,
                                                const IXMLNode& APere, TDateTime ADate, uint32_t ACours,
                                                uint32_t AProfesseur, uint32_t AEleve,
                                                TypeGenreEspace AGenreEspace) const {
  const TDateTime jour = JourAbsence(ADate);
  const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(APere, u"Eleve", AEleve, -1, u"", false, true);
  TXiEleve* eleves = FBaseXiVlm->XiEleve();
  TypeEleve eleve{};
  eleves->TryLireArticle(AEleve, eleve);
  {
    // The domain's counters read the current pupil.
    TGardeCurseur gardeEleve(eleves);
    eleves->GestionCourant()->Acceder(AEleve);
    if (ACours != 0 && AProfesseur != 0) {
      bool dansAnnee = false;
      const int32_t semaine = FBaseXiVlm->ParametresAnnee()->GetNumeroSemaine(jour, dansAnnee);
      ProduitAbsence().CreerBoolean(noeud, u"AbsentAuDernierCours",
                             VlmAbsenceEleve::EleveAbsentAuCoursPrecedent(AEleve, AProfesseur, ACours,
                                                                          static_cast<uint32_t>(std::max(semaine, 0))));
    }
    bool ouverte = false;
    uint32_t derniere = 0;
    {
      TGardeCurseur gardeAbsence(FBaseXiVlm->XiAbsenceEleve());
      ouverte = VlmAbsenceEleve::AccederAbsenceOuverteDeLEleveCourant();
      derniere = VlmAbsenceEleve::DerniereAbsenceDeLEleveCourant();
    }
    ProduitAbsence().CreerBoolean(noeud, u"ExisteAbsenceOuverte", ouverte);
    ProduitAbsence().CreerBoolean(noeud, u"UtiliseTransport", eleve.AdhesionTransport);
    ProduitAbsence().CreerBoolean(noeud, u"MangeALaCantine",
                           FBaseXiVlm->RequetesRegimeEleve()->EleveMangeAuRepas(AEleve, RepasMidi, jour));
    ProduitAbsence().CreerCardinal(noeud, u"DernierePlace",
                            derniere == 0 ? 0 : FBaseXiVlm->RequetesAbsenceEleve()->PlaceFinAbsence(derniere));

    TypeListeCardinal cours;
    FBaseXiVlm->RequetesCoursDEleve()->CoursDEleveDansPeriode(AEleve, false, jour, FinDuJourAbsence(jour),
                                                              vie_scolaire::cStatutsCoursSuivis,
                                                              TypeEnsembleParentesCours(),
                                                              vie_scolaire::cFiltreTousGroupes, cours);
    for (int32_t i = 0; i < cours.Count(); ++i) AjouterDispenseDeCours(noeud, AEleve, cours.Element(i), jour);
    AjouterSanctions(noeud, AEleve, jour);

    for (const uint32_t absence : FBaseXiVlm->RequetesAbsenceEleve()->AbsencesDEleveALaDate(AEleve, jour))
      AjouterAbsence(AConsultation, noeud, nullptr, false, false, absence);
    for (const uint32_t retard : FBaseXiVlm->RequetesRetard()->RetardsDEleveALaDate(AEleve, jour))
      AjouterRetard(AConsultation, noeud, retard);
    // Exclusions asked for that day, whatever the time they carry.
    const uint32_t natureExclusion = FBaseXiVlm->XiNaturePunition()->NumeroNatureExclusionCours();
    for (const uint32_t punition :
         FBaseXiVlm->XiPunition()->NumerosPunitionsDEleveEntreDates(AEleve, jour, FinDuJourAbsence(jour))) {
      TypePunition ligne{};
      if (natureExclusion != 0 && FBaseXiVlm->XiPunition()->TryLireArticle(punition, ligne) &&
          ligne.NumeroNaturePunition == natureExclusion)
        AjouterExclusion(noeud, punition);
    }
    TCardinalDynArray passages;
    FBaseXiVlm->XiPassageInfirmerie()->NumerosPassagesDEleveAuJour(AEleve, jour, passages);
    for (const uint32_t passage : passages) AjouterPassageInfirmerie(noeud, passage);
  }
  if (AvecListePunitions(AGenreEspace, AProfesseur)) AjouterListePunitions(noeud, AEleve, jour, AProfesseur);
}

// ---------------------------------------------------------------- events

void TUtilitaireHttpAbsence::AjouterAbsence(const TypeParametresHttpConsultation& AConsultation,
                                            const IXMLNode& APere, std::vector<uint32_t>* AComptesParMatiere,
                                            bool AAvecCompteurs, bool AAvecHeures, uint32_t AAbsence) const {
  TypeAbsenceEleve absence{};
  if (!FBaseXiVlm->XiAbsenceEleve()->TryLireArticle(AAbsence, absence)) return;
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const uint32_t fin = FBaseXiVlm->RequetesAbsenceEleve()->PlaceFinAbsence(AAbsence);
  const TDateTime dateDebut = places->DateHeureDePlace(absence.PlaceDebut, false);
  const TDateTime dateFin = places->DateHeureDePlace(fin, true);
  const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleve(absence.NumeroEleve, JourAbsence(dateDebut),
                                                                            JourAbsence(dateFin));
  if (!EstVisible(AConsultation, classe)) return;

  const IXMLNode noeud = FXmlDonnee->FAbsenceEleve->CreerNoeud(APere, u"Absence", AAbsence, HttpRessource_Absence,
                                                                u"", false, true);
  AjouterEleveClasseRegime(noeud, absence.NumeroEleve, classe);
  FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", absence.NumeroProfesseur, -1, u"", false, true);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceDebut", absence.PlaceDebut);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceFin", fin);
  ProduitAbsence().CreerBoolean(noeud, u"Ouverte", TGestionAbsenceEleve::EstUneAbsenceOuverte(absence));
  FXmlDonnee->FMotifAbsenceEleve->CreerNoeud(noeud, u"Motif", absence.NumeroMotif, -1, u"", false, true);
  ProduitAbsence().CreerBoolean(noeud, u"Reglee", absence.Reglee);
  ProduitAbsence().CreerDateTime(noeud, u"DateDebut", dateDebut, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateFin", dateFin, true);

  if (!AAvecHeures && !AAvecCompteurs) return;
  // The domain's counts read the current absence and its pupil.
  TGardeCurseur gardeAbsence(FBaseXiVlm->XiAbsenceEleve());
  TGardeCurseur gardeEleve(FBaseXiVlm->XiEleve());
  FBaseXiVlm->XiAbsenceEleve()->GestionCourant()->Acceder(AAbsence);
  FBaseXiVlm->XiEleve()->GestionCourant()->Acceder(absence.NumeroEleve);
  if (AAvecHeures) {
    ProduitAbsence().CreerString(noeud, u"NbrHeures", DureeDePlaces(VlmAbsenceEleve::DureeAbsenceCouranteEnPlaces()));
    ProduitAbsence().CreerDouble(noeud, u"NbrJours", absence.DemiJourneesBulletin / 100.0);
  }
  if (AAvecCompteurs && AComptesParMatiere != nullptr) {
    TDynArray<uint32_t> comptes;
    VlmAbsenceEleve::PlacesParMatiereDeLAbsenceCouranteEntre(comptes, absence.PlaceDebut, fin);
    if (AComptesParMatiere->empty()) {
      AComptesParMatiere->assign(comptes.begin(), comptes.begin() + comptes.Length());
    } else if (AComptesParMatiere->size() == static_cast<size_t>(comptes.Length())) {
      for (int32_t i = 0; i < comptes.Length(); ++i) (*AComptesParMatiere)[size_t(i)] += comptes[i];
    }
  }
}

void TUtilitaireHttpAbsence::AjouterRetard(const TypeParametresHttpConsultation& AConsultation,
                                           const IXMLNode& APere, uint32_t ARetard) const {
  TypeRetard retard{};
  if (!FBaseXiVlm->XiRetard()->TryLireArticle(ARetard, retard)) return;
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const TDateTime debut = places->DateHeureDePlace(retard.Place, false);
  const uint32_t classe =
      FBaseXiVlm->RequetesEleve()->DerniereClasseDEleve(retard.NumeroEleve, JourAbsence(debut), JourAbsence(debut));
  if (!EstVisible(AConsultation, classe)) return;

  const IXMLNode noeud =
      FXmlDonnee->FRetard->CreerNoeud(APere, u"Absence", ARetard, HttpRessource_Retard, u"", false, true);
  AjouterEleveClasseRegime(noeud, retard.NumeroEleve, classe);
  FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", retard.NumeroProfesseur, -1, u"", false, true);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceDebut", retard.Place);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceFin", retard.Place);
  ProduitAbsence().CreerCardinal(noeud, u"Duree", retard.Duree);
  FXmlDonnee->FMotifRetard->CreerNoeud(noeud, u"Motif", retard.NumeroMotif, -1, u"", false, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateDebut", debut, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateFin", places->DateHeureDePlace(retard.Place, true), true);
  TypeEnsembleCardinal cours;
  FBaseXiVlm->RequetesCoursDEleve()->CoursDEleveEntrePlaces(retard.NumeroEleve, retard.Place, retard.Place, false,
                                                            vie_scolaire::cStatutsCoursSuivis,
                                                            TypeEnsembleParentesCours(),
                                                            vie_scolaire::cFiltreTousGroupes, cours);
  for (const uint32_t numero : cours.VersTableau()) {
    TypeCours ligne{};
    if (!FBaseXiVlm->XiCours()->TryLireArticle(numero, ligne)) continue;
    FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", ligne.NumeroMatiere, -1, u"", false, true);
  }
}

void TUtilitaireHttpAbsence::AjouterExclusion(const IXMLNode& APere, uint32_t APunition) const {
  TypePunition punition{};
  FBaseXiVlm->XiPunition()->LireArticle(APunition, punition);
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const uint32_t debut = punition.PlaceExclusion;
  // A duration of 0 still covers the place the pupil left.
  const uint32_t fin = debut + std::max<uint32_t>(punition.DureePunition, 1) - 1;
  const IXMLNode noeud = FXmlDonnee->FPunition->CreerNoeud(APere, u"Absence", APunition, HttpRessource_Exclusion,
                                                            u"", false, true);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceDebut", debut);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceFin", fin);
  FXmlDonnee->FObjetDossier->CreerNoeud(noeud, u"Motif", punition.NumeroObjetDossier, -1, u"", false, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateDebut", places->DateHeureDePlace(debut, false), true);
  ProduitAbsence().CreerDateTime(noeud, u"DateFin", places->DateHeureDePlace(fin, true), true);
}

void TUtilitaireHttpAbsence::AjouterPassageInfirmerie(const IXMLNode& APere, uint32_t APassage) const {
  TypePassageInfirmerie passage{};
  FBaseXiVlm->XiPassageInfirmerie()->LireArticle(APassage, passage);
  const IXMLNode noeud = FXmlDonnee->FPassageInfirmerie->CreerNoeud(APere, u"Absence", APassage,
                                                                     HttpRessource_Infirmerie, u"", false, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateDebut", passage.HeureDepart, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateFin", passage.HeureRetour, true);
  FXmlDonnee->FEleve->CreerNoeud(noeud, u"Accompagnateur", passage.NumeroAccompagnateur, -1, u"", false, true);
  ProduitAbsence().CreerString(noeud, u"Commentaire", TChainePassageInfirmerie::StrCommentaire(passage, true));
}

void TUtilitaireHttpAbsence::AjouterPunition(const IXMLNode& APere, uint32_t APunition) const {
  TypePunition punition{};
  if (!FBaseXiVlm->XiPunition()->TryLireArticle(APunition, punition)) return;
  const IXMLNode noeud = FXmlDonnee->FPunition->CreerNoeud(APere, u"Punition", APunition, -1, u"", false, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateDemande", punition.DateDemande, true);
  const TypeGenrePunition genre =
      FBaseXiVlm->XiNaturePunition()->GenrePunitionDeNature(punition.NumeroNaturePunition);
  FXmlDonnee->FNaturePunition->CreerNoeud(noeud, u"NaturePunition", punition.NumeroNaturePunition,
                                          static_cast<int32_t>(genre), u"", false, true);
  FXmlDonnee->FObjetDossier->CreerNoeud(noeud, u"Motif", punition.NumeroObjetDossier, -1, u"", false, true);
  FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", punition.NumeroProfesseurDemandeur, -1, u"", false,
                                      true);
  FXmlDonnee->FPersonnel->CreerNoeud(noeud, u"Personnel", punition.NumeroPersonnelDemandeur, -1, u"", false, true);
  if (!punition.Circonstance.empty()) ProduitAbsence().CreerString(noeud, u"Circonstance", punition.Circonstance);
  if (!punition.CommentaireDemande.empty())
    ProduitAbsence().CreerString(noeud, u"Commentaire", punition.CommentaireDemande);
  if (genre != GP_Devoir)
    ProduitAbsence().CreerCardinal(
        noeud, u"Duree",
        static_cast<uint32_t>(std::max(FBaseXiVlm->RequetesVisuPunition()->DureePunitionEnMinutes(punition), 0)));

  const TCardinalDynArray programmations =
      FBaseXiVlm->XiProgrammationPunition()->NumerosProgrammationsDePunition(APunition);
  TypeProgrammationPunition programmation{};
  if (programmations.Length() == 1 &&
      FBaseXiVlm->XiProgrammationPunition()->TryLireArticle(programmations[0], programmation) &&
      programmation.DateExecution > 0) {
    ProduitAbsence().CreerDateTime(noeud, u"DateProgrammation", programmation.DateExecution, true);
    if (genre != GP_Devoir) {
      // Stored as the slot's place plus one, 0 for none; written as the
      // place itself, -1 for none, through the same 32 bits.
      const int32_t place = programmation.PlaceExecution == 0 ? -1
                                                              : static_cast<int32_t>(programmation.PlaceExecution) - 1;
      ProduitAbsence().CreerCardinal(noeud, u"PlaceExecution", static_cast<uint32_t>(place));
    }
    ProduitAbsence().CreerDateTime(noeud, u"DateRealisation", programmation.DateRealisation, true);
  }
  ProduitAbsence().CreerBoolean(noeud, u"PresentDansDossier",
                         FBaseXiVlm->XiElementDossier()->NumerosElementsDElement(APunition, GE_Punition).Length() > 0);
}

void TUtilitaireHttpAbsence::AjouterListePunitions(const IXMLNode& APere, uint32_t AEleve, TDateTime ADate,
                                                   uint32_t AProfesseur) const {
  // Those asked that day, whatever the time they carry: a punishment given
  // during a lesson is dated with its time of day.
  const uint32_t exclusion = FBaseXiVlm->XiNaturePunition()->NumeroNatureExclusionCours();
  IXMLNode liste;
  for (const uint32_t numero :
       FBaseXiVlm->XiPunition()->NumerosPunitionsDEleveEntreDates(AEleve, JourAbsence(ADate), FinDuJourAbsence(ADate))) {
    TypePunition punition{};
    if (!FBaseXiVlm->XiPunition()->TryLireArticle(numero, punition) ||
        punition.NumeroProfesseurDemandeur != AProfesseur || punition.NumeroNaturePunition == exclusion)
      continue;
    if (!liste) liste = ProduitAbsence().CreerNoeud(APere, u"ListePunitions", -1, u"");
    AjouterPunition(liste, numero);
  }
}

bool TUtilitaireHttpAbsence::AvecListePunitions(TypeGenreEspace AGenreEspace, uint32_t AProfesseur) const {
  return AGenreEspace == Espace_Professeur && VlmEleve::AutoriseSaisieAutrePunitionInternet(AProfesseur);
}

void TUtilitaireHttpAbsence::AjouterSanctions(const IXMLNode& APere, uint32_t AEleve, TDateTime ADate) const {
  TXiSanction* sanctions = FBaseXiVlm->XiSanction();
  const TDateTime jour = JourAbsence(ADate);
  if (sanctions->NumeroSanctionEnVigueur(AEleve, GS_ExclusionTemporaire, jour,
                                         TypeDemiJournees{TypeDemiJournee::Matin}) != 0)
    ProduitAbsence().CreerNoeud(APere, u"Sanction", 0, u"");
  if (sanctions->NumeroSanctionEnVigueur(AEleve, GS_ExclusionTemporaire, jour,
                                         TypeDemiJournees{TypeDemiJournee::ApresMidi}) != 0)
    ProduitAbsence().CreerNoeud(APere, u"Sanction", 1, u"");
  if (sanctions->NumeroSanctionEnVigueur(AEleve, GS_ExclusionDefinitive, jour,
                                         TypeDemiJournees{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}) != 0)
    ProduitAbsence().CreerBoolean(APere, u"EstExcluDefinitivement", true);
}

void TUtilitaireHttpAbsence::AjouterDispenseDeCours(const IXMLNode& APere, uint32_t AEleve, uint32_t ACours,
                                                    TDateTime ADate) const {
  bool dansAnnee = false;
  const int32_t semaine = FBaseXiVlm->ParametresAnnee()->GetNumeroSemaine(JourAbsence(ADate), dansAnnee);
  const uint32_t dispense = FBaseXiVlm->RequetesDispense()->DispenseDuCoursDansSemaine(AEleve, ACours, semaine);
  TypeCours cours{};
  if (dispense == 0 || !FBaseXiVlm->XiDispense()->ArticleExiste(dispense) ||
      !FBaseXiVlm->XiCours()->TryLireArticle(ACours, cours))
    return;
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const IXMLNode noeud = ProduitAbsence().CreerNoeud(APere, u"Dispense", static_cast<int32_t>(dispense), u"");
  ProduitAbsence().CreerCardinal(noeud, u"PlaceDebut", places->PlaceDeSemaine(cours.Place, semaine));
  ProduitAbsence().CreerCardinal(noeud, u"PlaceFin",
                          places->PlaceDeSemaine(cours.Place + std::max<uint32_t>(cours.Duree, 1) - 1, semaine));
}

void TUtilitaireHttpAbsence::AjouterDispense(const TypeParametresHttpConsultation& AConsultation,
                                             const IXMLNode& APere, TDateTime ADebut, TDateTime AFin,
                                             uint32_t ADispense) const {
  TypeDispense dispense{};
  if (!FBaseXiVlm->XiDispense()->TryLireArticle(ADispense, dispense)) return;
  const uint32_t classe =
      FBaseXiVlm->RequetesEleve()->DerniereClasseDEleve(dispense.NumeroEleve, dispense.DateDebut, dispense.DateFin);
  if (!EstVisible(AConsultation, classe)) return;
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const IXMLNode noeud = ProduitAbsence().CreerNoeud(APere, u"Dispense", static_cast<int32_t>(ADispense), u"");
  FXmlDonnee->FEleve->CreerNoeud(noeud, u"Eleve", dispense.NumeroEleve, -1, u"", false, true);
  FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, -1, u"", false, true);
  FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", dispense.NumeroMatiere, -1, u"", false, true);
  ProduitAbsence().CreerCardinal(noeud, u"PlaceDebut", places->PlaceDeDateHeure(dispense.DateDebut));
  ProduitAbsence().CreerCardinal(noeud, u"PlaceFin", places->PlaceDeDateHeure(dispense.DateFin));
  ProduitAbsence().CreerDateTime(noeud, u"DateDebut", dispense.DateDebut, true);
  ProduitAbsence().CreerDateTime(noeud, u"DateFin", dispense.DateFin, true);
  ProduitAbsence().CreerString(noeud, u"Commentaire", dispense.Commentaire);
  TypeDecompteDispense decompte;
  FBaseXiVlm->RequetesDispense()->PlacesDispensees(ADispense, decompte, ADebut, AFin);
  ProduitAbsence().CreerString(noeud, u"HeuresPerdues", DureeDePlaces(static_cast<uint32_t>(std::max(decompte.NbPlaces, 0))));
}

// ------------------------------------------------------- dates of input

void TUtilitaireHttpAbsence::AjouterListeDatesSaisieAbsences(const TypeParametresHttpConsultation& AConsultation) const {
  const IXMLNode liste = ProduitAbsence().CreerNoeud(AConsultation.Noeud, u"ListeDatesSaisieAbsences", -1, u"");
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  TDateTime date = JourAbsence(FBaseXiVlm->ParametresAnnee()->BornerDate(Date()));
  if (AConsultation.GenreEspace == Espace_Etablissement && !places->EstJourOuvre(true, date))
    date = VlmGlobaleGrilleAbsence::DernierJourOuvreAvant(date);
  ProduitAbsence().CreerDateTime(liste, u"Date", date, true);
  ProduitAbsence().CreerBoolean(AConsultation.Noeud, u"DateCouranteActive", places->EstJourOuvre(true, date));
  if (AConsultation.GenreEspace == Espace_Etablissement) return;
  // The teacher's own space: the member is the teacher logged in.
  uint32_t membre = AConsultation.NumeroMembre;
  if (membre == 0 && AConsultation.GenreUtilisateur == HttpRessource_Enseignant)
    membre = AConsultation.NumeroUtilisateur;
  const uint32_t jours = membre == 0 ? 0 : VlmEleve::NbJoursSaisieAbsenceInternet(membre);
  for (uint32_t i = 0; i < jours; ++i) {
    const TDateTime precedent = VlmGlobaleGrilleAbsence::DernierJourOuvreAvant(date);
    if (JourAbsence(precedent) != JourAbsence(date)) ProduitAbsence().CreerDateTime(liste, u"Date", precedent, true);
    date = precedent;
  }
}
