#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetXi.h"
#include "datacore/ResultatsBase.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/Cryptage.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Domaine.h"
#include "foundation/Hachage.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/I_Resultat.h"
#include "foundation/InformationApplication.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/OperationsFichiers.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Previsionnels.h"
#include "storage/bases/DeclarationsStockage.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/people/NetTableTrv_AutorisationProfesseur.h"
#include "storage/marks/NetTableTrv_PeriodeNotation.h"
#include "storage/communication/NetTableTrv_PublicationSurInternet.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/ResultatFichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/marks/TableTrv_Service.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "tools/GenerateurBaseScolaire/DossiersEssai.h"
#include "tools/GenerateurBaseScolaire/FamillesGenerees.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"
#include "tools/GenerateurBaseScolaire/OngletsEssai.h"
#include "tools/GenerateurBaseScolaire/ActualitesEssai.h"
#include "tools/GenerateurBaseScolaire/AppreciationsGenerees.h"
#include "tools/GenerateurBaseScolaire/BulletinsEssai.h"
#include "tools/GenerateurBaseScolaire/BrevetEssai.h"
#include "tools/GenerateurBaseScolaire/CompetencesEssai.h"
#include "tools/GenerateurBaseScolaire/GestionB2IEssai.h"
#include "tools/GenerateurBaseScolaire/FicheScolaireEssai.h"
#include "tools/GenerateurBaseScolaire/SemaineEssai.h"
#include "tools/GenerateurBaseScolaire/Tirage.h"

namespace GenerateurBaseScolaire {

namespace {

// ---------------------------------------------------------------- sizes

// Friday 29 August 2025, 18:00: the instant of every change of the base.
TDateTime InstantGeneration() { return EncodeDate(2025, 8, 29) + 0.75; }

struct TDimensions {
  int32_t ClassesParNiveau[7];
  int32_t ElevesParClasse;  // on average, two either side
  int32_t Professeurs;
  int32_t Salles;
  int32_t DevoirsParServiceEtPeriode;
  int32_t AbsencesParEleveMax;
  int32_t RetardsParEleveMax;
  // Marks of a pupil in a service over a grading period, once the school
  // is made realistic (the first DevoirsParServiceEtPeriode among them).
  int32_t NotesParServiceEtPeriode;
};

// 80 classes of about 25: 2,000 pupils; 150 teachers for about 2,000
// weekly hours.
constexpr TDimensions kComplete{{12, 12, 11, 11, 12, 11, 11}, 25, 150, 64, 2, 6, 4, 30};
constexpr TDimensions kPetite{{2, 1, 1, 1, 1, 1, 1}, 25, 24, 10, 1, 4, 3, 3};

// The lycée's levels (2nde, 1ère, Terminale) are marked by semesters, the
// collège's by trimesters.
constexpr int32_t kPremierNiveauSemestriel = 4;
bool EstNiveauSemestriel(int32_t ANiveau) { return ANiveau >= kPremierNiveauSemestriel; }

const TDimensions& Dimensions(TypeTailleBase ATaille) {
  return ATaille == TypeTailleBase::Petite ? kPetite : kComplete;
}

// Wednesday's position among the open days (Monday to Friday).
constexpr uint32_t kMercrediOuvre = 2;

// ---------------------------------------------------------------- fixed lists

const char16_t* const kNiveaux[7] = {u"6ème", u"5ème", u"4ème", u"3ème", u"2nde", u"1ère", u"Terminale"};
const char16_t* const kPrefixesClasses[7] = {u"6", u"5", u"4", u"3", u"2", u"1", u"T"};

struct TMatiereModele {
  const char16_t* Code;
  const char16_t* Libelle;
};
const TMatiereModele kMatieres[] = {
    {u"FRANC", u"Français"},         {u"MATHS", u"Mathématiques"},    {u"HIGEO", u"Histoire-géographie"},
    {u"ANGL1", u"Anglais LV1"},      {u"ESP2", u"Espagnol LV2"},      {u"SVT", u"Sciences de la vie et de la Terre"},
    {u"PH-CH", u"Physique-chimie"},  {u"TECHN", u"Technologie"},      {u"EPS", u"Éducation physique et sportive"},
    {u"A-PLA", u"Arts plastiques"},  {u"EDMUS", u"Éducation musicale"}, {u"SES", u"Sciences économiques et sociales"},
    {u"PHILO", u"Philosophie"},      {u"EMC", u"Enseignement moral et civique"},
};
constexpr int32_t kNbMatieres = static_cast<int32_t>(std::size(kMatieres));

// Weekly hours of each subject (index in kMatieres) by level; a half hour
// is a course every other week.
struct THoraire {
  int32_t Matiere;
  int32_t DemiHeures;
};
const std::vector<THoraire>& Horaires(int32_t ANiveau) {
  static const std::vector<THoraire> kCollege = {{0, 9}, {1, 8}, {2, 6}, {3, 8}, {4, 5}, {5, 3},  {6, 3},
                                                 {7, 3}, {8, 8}, {9, 2}, {10, 2}, {13, 1}};
  static const std::vector<THoraire> kSixieme = {{0, 9}, {1, 9}, {2, 6}, {3, 8}, {5, 3}, {6, 2},
                                                 {7, 3}, {8, 8}, {9, 2}, {10, 2}, {13, 1}};
  static const std::vector<THoraire> kSeconde = {{0, 8}, {1, 8}, {2, 6}, {3, 6}, {4, 5}, {5, 3},
                                                 {6, 6}, {8, 4}, {11, 3}, {13, 1}};
  static const std::vector<THoraire> kCycleTerminal = {{0, 8}, {1, 8}, {2, 6}, {3, 5}, {4, 4},
                                                       {5, 4}, {6, 4}, {8, 4}, {12, 8}, {13, 1}};
  if (ANiveau == 0) return kSixieme;
  if (ANiveau <= 3) return kCollege;
  if (ANiveau == 4) return kSeconde;
  return kCycleTerminal;
}

// Every row of a table, in number order.
template <class TTable>
std::vector<uint32_t> NumerosDe(TTable& ATable) {
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  ATable.InitParcours(parcours);
  while (ATable.ParcoursSuivant(parcours)) numeros.push_back(parcours.NumeroCourant);
  return numeros;
}

// ---------------------------------------------------------------- the generator

class TGenerateur {
 public:
  TGenerateur(const TOptionsGeneration& AOptions, TBaseXiVlm& ABase)
      : FDimensions(Dimensions(AOptions.Taille)),
        FTirage(AOptions.Graine),
        FTirageEssai(AOptions.Graine ^ 0xC0117E57u),
        FTirageEcole(AOptions.Graine ^ 0xEC01E5u),
        FAvecComptesEssai(AOptions.ComptesEssai),
        FBase(ABase) {}

  void Generer() {
    ArticlesPredefinis();
    Annee();
    Niveaux();
    Matieres();
    Professeurs();
    Classes();
    Salles();
    Eleves();
    Services();
    EmploiDuTemps();
    PeriodesEtNotes();
    AbsencesEtRetards();
    SessionRencontre();
    Previsionnel();
    if (FAvecComptesEssai) {
      ComptesDEssai();
      Publication();
    }
  }

  // Rows of the external-file table; the contents go to disk.
  void FichiersExternes(const Chaine& ARacine);
  // The fixture week (SemaineEssai.h), once the external files are made.
  void SemaineEssai();
  // The report-card fixture (BulletinsEssai.h), after the fixture week.
  void BulletinsEssai();
  // The realistic school (README.md): the services up to twelve a class,
  // sub-subjects, option groups, coefficients, the marks up to
  // NotesParServiceEtPeriode with every special code, report-card models
  // and their publication, appreciations, mentions, orientation wishes,
  // the brevet series and school-life files. Drawn last and apart, so that
  // the base made before stays the same; the classes of the report-card
  // fixture are left as the fixture made them.
  void EcoleRealiste();
  // Every report card's appreciations (AppreciationsGenerees.h): the
  // general ones for the classes of the realistic school.
  void Appreciations(TTirage& ATirage);

 private:
  struct TClasseGeneree {
    uint32_t Numero = 0;
    int32_t Niveau = 0;
    std::vector<uint32_t> Eleves;
    // Service number by subject index, 0 where the level has none.
    std::array<uint32_t, kNbMatieres> Services{};
    std::array<uint32_t, kNbMatieres> Professeurs{};
  };

  void ArticlesPredefinis();
  void Annee();
  void Niveaux();
  void Matieres();
  void Professeurs();
  void Classes();
  void Salles();
  void Eleves();
  void Services();
  void EmploiDuTemps();
  void PeriodesEtNotes();
  void PeriodesCalendrier();
  void LierAlternance(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier);
  // The whole-year links of a calendar (0: none), as the links' service
  // makes them: the empty alternation and the weekly and fortnightly ones
  // over the whole-year period.
  void LierAnneeComplete(uint32_t ACalendrier);
  // Ties the period to the school's calendar by the empty alternation, as
  // the periods' service does for a period made in a calendar.
  void LierAuCalendrier(uint32_t APeriode);
  void AbsencesEtRetards();
  // The parents' meeting session of the first trimester, with its week.
  void SessionRencontre();
  // Next year's forecast of the 6th level, as the forecast's services make
  // it from the subject-MEF links.
  void Previsionnel();
  // The father's sons, one per duration kind it has (whole class, reduced
  // group, split class), each on an alignment of its own with its course
  // and a forecast teacher entry, and the father's class structures, as
  // the forecast services make them for an active father.
  void FilsEtStructures(uint32_t APere, TypeServicePrevisionnel& AService);

  struct TPeriodeGeneree {
    uint32_t Numero = 0;
    TDateTime Debut = 0;
    TDateTime Fin = 0;
  };
  // The periods of the class's marking kind, in order.
  std::vector<TPeriodeGeneree> PeriodesDeClasse(const TClasseGeneree& AClasse) const;
  // The period holding the date (the last one after them all).
  static const TPeriodeGeneree& PeriodeDeDate(const std::vector<TPeriodeGeneree>& APeriodes, TDateTime ADate);
  void LierServiceAuxPeriodes(uint32_t AService, const TClasseGeneree& AClasse);
  // The classes of the report-card fixture (6A, 6B and the first 3ème), as
  // indexes in FClasses; the realistic school leaves them to it, with or
  // without the fixture, so that the rest of the base is the same.
  std::array<size_t, 3> ClassesBulletinsEssai() const {
    return {0, 1,
            static_cast<size_t>(FDimensions.ClassesParNiveau[0] + FDimensions.ClassesParNiveau[1] +
                                FDimensions.ClassesParNiveau[2])};
  }
  // Drawn apart from the rest, so that the base around them stays the same.
  void ComptesDEssai();
  // The web publication settings a new base starts with: every space and
  // its tabs, so that the web server publishes the base as it comes.
  void Publication();

  uint32_t Authentifiant(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion, const Chaine& ALogin);
  // A login of the fixture: its own login and password, scrambled with the
  // fixture's draws.
  uint32_t AuthentifiantEssai(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                              const TCompteEssai& ACompte);
  // Gives the existing login row the fixture's login and password.
  void ModifierAuthentifiant(uint32_t ANumero, const TCompteEssai& ACompte);
  uint32_t ProfilProfesseur(const Chaine& ALibelle, bool AAccesInternet, bool ASaisies);
  uint32_t Cours(uint32_t APlace, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t AMatiere);
  void Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine);
  TypeNote NoteTiree();

  const TDimensions& FDimensions;
  TTirage FTirage;
  TTirage FTirageEssai;
  // The realistic school's own draws, after everything else.
  TTirage FTirageEcole;
  bool FAvecComptesEssai;
  TBaseXiVlm& FBase;

  TDateTime FDebut = 0;
  TDateTime FFin = 0;
  // The school year's calendar, which every class and course follows.
  uint32_t FCalendrier = 0;
  // The instant of every change: the clock of the generation.
  TDateTime FDateModification = 0;
  TypeDomaine FDomaineAnnee;
  uint32_t FPlacesParJour = 0;
  uint32_t FPlacesParHeure = 0;
  int32_t FJoursOuvres = 0;
  std::array<uint32_t, 7> FNiveaux{};
  std::array<uint32_t, kNbMatieres> FMatieres{};
  std::vector<uint32_t> FProfesseurs;
  // Teachers of each subject.
  std::array<std::vector<size_t>, kNbMatieres> FProfesseursDeMatiere;
  std::vector<int32_t> FHeuresProfesseur;
  std::vector<TClasseGeneree> FClasses;
  std::array<TPeriodeGeneree, 3> FTrimestres;
  std::array<TPeriodeGeneree, 2> FSemestres;
  std::vector<uint32_t> FSalles;
  uint32_t FGymnase = 0;
};

// The built-in rows that the base's default-row managers make through the
// main server's services when a base is created (headers, establishment,
// statuses, the first teachers' profile, report templates, site, the empty
// rows, alternations, modalities, weightings and the predefined grading
// periods), made here through the tables with the values those managers
// give; the managers, run again, then find and register them.
void TGenerateur::ArticlesPredefinis() {
  TBaseXiVlm& b = FBase;
  auto vide = [](TXi* ATable) { return ATable->NbArticles() == 0; };

  uint32_t entete = 0;
  if (vide(b.XiEntete())) {
    TypeEnteteCP ligne;
    b.XiEntete()->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCE_Pre_Principal;
    ligne.Libelle = LoadResString(rsStockageEntetePrincipale);
    entete = b.XiEntete()->Creer(ligne);
  }
  if (vide(b.XiEtablissementBase())) {
    TypeEtablissement etablissement;
    b.XiEtablissement()->InitialiserArticle(etablissement);
    etablissement.Nom = LoadResString(rsStockageNomEtablissementPrincipal);
    TypeEtablissementBase ligne;
    b.XiEtablissementBase()->InitialiserArticle(ligne);
    ligne.Rang = Et_Principal;
    ligne.NumeroEtablissement = b.XiEtablissement()->Creer(etablissement);
    ligne.NumeroEnteteParDefaut = entete;
    b.XiEtablissementBase()->Creer(ligne);
  }
  if (vide(b.XiStatut())) {
    TypeStatut ligne;
    b.XiStatut()->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCST_Pre_Definitif;
    ligne.Libelle = LoadResString(rsStockageStatutDefinitif);
    ligne.Statut = STP_Definitif;
    b.XiStatut()->Creer(ligne);
  }
  if (vide(b.XiAutorisationProfesseur())) {
    for (const auto origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
      TypeAutorisationProfesseur profil =
          TGestionnaireArticlesInitiauxAutorisationProfesseur::ProfilPredefini(*b.XiAutorisationProfesseur(), origine);
      b.XiAutorisationProfesseur()->Creer(profil);
    }
  }
  if (vide(b.XiMaquetteReleve())) {
    TypeMaquetteReleve ligne;
    b.XiMaquetteReleve()->InitialiserArticle(ligne);
    ligne.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
    ligne.Libelle = LoadResString(rsMaquetteReleveStandard);
    ligne.NumeroEntete = entete;
    b.XiMaquetteReleve()->Creer(ligne);
  }
  if (vide(b.XiBulletin())) {
    TypeBulletin ligne;
    b.XiBulletin()->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCB_Pre_Standard;
    ligne.Nom = LoadResString(rsBulletinStandard);
    ligne.NumeroEntete = entete;
    b.XiBulletin()->Creer(ligne);
  }
  if (vide(b.XiRegimeSortie())) {
    TypeRegimeSortie ligne;
    b.XiRegimeSortie()->InitialiserArticle(ligne);
    b.XiRegimeSortie()->Creer(ligne);
  }
  if (vide(b.XiSite())) {
    TypeSite ligne;
    b.XiSite()->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCS_Pre_Principal;
    ligne.Nom = LoadResString(rsStockageSitePrincipal);
    ligne.Couleur = 0x00C0C0C0;
    b.XiSite()->Creer(ligne);
  }
  if (vide(b.XiAlternance())) {
    // The empty alternation, then the weekly and fortnightly ones over the
    // whole year, their numerators the year's weeks and half of them.
    const uint32_t semaines = b.ParametresAnnee()->GetNombreSemaines();
    const uint32_t quinzaines = (semaines + 1) / 2;
    struct TAlternancePredefinie {
      TypeOrigineCreationAlternance Origine;
      const TResourceString* Code;
      uint32_t Numerateur;
      TypeChoixFrequencePlace ChoixFrequence;
      TypeDomaine Domaine;
    };
    const TAlternancePredefinie alternances[] = {
        {OCA_Vide, nullptr, 0, TypeChoixFrequencePlace{TypeFrequencePlace::H}, DomaineVide},
        {OCA_Pre_H, &rsStockageCodeAlternanceH, semaines, TypeChoixFrequencePlace{TypeFrequencePlace::H},
         DomaineComplet},
        {OCA_Pre_Q, &rsStockageCodeAlternanceQ, quinzaines,
         TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}, DomaineComplet},
        {OCA_Pre_Q1, &rsStockageCodeAlternanceQ1, quinzaines, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1},
         DomaineComplet},
        {OCA_Pre_Q2, &rsStockageCodeAlternanceQ2, quinzaines, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2},
         DomaineComplet}};
    for (const TAlternancePredefinie& alternance : alternances) {
      TypeAlternance ligne;
      b.XiAlternance()->InitialiserArticle(ligne);
      ligne.OrigineCreation = alternance.Origine;
      if (alternance.Code != nullptr) ligne.Code = LoadResString(*alternance.Code);
      ligne.Numerateur = alternance.Numerateur;
      ligne.ChoixFrequence = alternance.ChoixFrequence;
      ligne.DomaineAlternance = alternance.Domaine;
      b.XiAlternance()->Creer(ligne);
    }
  }
  if (vide(b.XiModalite())) {
    TypeModalite ligne;
    b.XiModalite()->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCMod_Vide;
    b.XiModalite()->Creer(ligne);
    b.XiModalite()->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCMod_Pre_CG;
    ligne.Code = LoadResString(rsStockageModaliteCG);
    b.XiModalite()->Creer(ligne);
  }
  if (vide(b.XiPonderation())) {
    for (const double numerateur : {60.0, 50.0}) {
      TypePonderation ligne;
      b.XiPonderation()->InitialiserArticle(ligne);
      ligne.Numerateur = numerateur;
      ligne.Denominateur = 60;
      b.XiPonderation()->Creer(ligne);
    }
  }
  if (vide(b.XiMatiere())) {
    TypeMatiere ligne;
    b.XiMatiere()->InitialiserArticle(ligne);
    ligne.CouleurMatiere = 0x00C0C0C0;
    b.XiMatiere()->Creer(ligne);
  }
  if (vide(b.XiPeriodeNotation())) {
    const auto& periodes = NetTableTrv_PeriodeNotation::PeriodesPredefinies();
    for (size_t i = 0; i < std::size(periodes); ++i) {
      TypePeriodeNotation ligne;
      b.XiPeriodeNotation()->InitialiserArticle(ligne);
      ligne.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(i + 1);
      ligne.Libelle = LoadResString(*periodes[i].Libelle);
      ligne.Abreviation = LoadResString(*periodes[i].Abreviation);
      ligne.InfosPeriodeNotation = periodes[i].Infos;
      b.XiPeriodeNotation()->Creer(ligne);
    }
  }
  b.InitialiserArticlesInitiaux(nullptr, false);
}

void TGenerateur::PeriodesCalendrier() {
  // The school year's calendar, as the calendars' service makes one (its
  // label, the trimesters' model, the first rank), and the periods it
  // holds: the whole year, which the base predefines, and the three
  // trimesters of the grading periods, on which the timetable's changes
  // over weeks split the courses.
  TypeCalendrier calendrier;
  FBase.XiCalendrier()->InitialiserArticle(calendrier);
  calendrier.Libelle = u"Calendrier 2025-2026";
  calendrier.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  calendrier.Rang = 1;
  FCalendrier = FBase.XiCalendrier()->Creer(calendrier);
  if (FCalendrier == 0) throw Exception(u"Le calendrier de l'année n'a pas pu être créé");
  TXiPeriodeCalendrier& periodes = *FBase.XiPeriodeCalendrier();
  const TParametresAnnee& annee = *FBase.ParametresAnnee();
  auto periode = [&](TypeOrigineCreationPeriodeCalendrier AOrigine, const Chaine& ALibelle, const Chaine& AAbreviation,
                     const TypeDomaine& ADomaine) {
    TypePeriodeCalendrier ligne;
    periodes.InitialiserArticle(ligne);
    ligne.OrigineCreation = AOrigine;
    ligne.Libelle = ALibelle;
    ligne.Abreviation = AAbreviation;
    ligne.LibelleRacine = AOrigine == OCPC_Pre_AnneeComplete ? Chaine(u"AC") : ALibelle;
    ligne.DomainePeriode = ADomaine;
    return periodes.Creer(ligne);
  };
  // The whole year: its links without calendar and in the school's, the
  // empty alternation's and the whole-year alternations'.
  periodes.SetNumeroPeriodeAnneeComplete(
      periode(OCPC_Pre_AnneeComplete, LoadResString(rsStockagePeriodeAnneeComplete), u"AC", DomaineComplet));
  LierAnneeComplete(0);
  LierAnneeComplete(FCalendrier);
  const TDateTime fins[3] = {annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre),
                             annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre),
                             FFin + 1};
  TDateTime debut = FDebut;
  for (int32_t t = 0; t < 3; ++t) {
    LierAuCalendrier(periode(OCPC_Expl_Trimestriel, u"Trimestre " + IntToStr(t + 1), u"T" + IntToStr(t + 1),
                             annee.GetDomaineDeDates(debut, fins[t] - 1)));
    debut = fins[t];
  }
}

void TGenerateur::LierAlternance(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode,
                                 uint32_t ACalendrier) {
  TypeRelationAlternancePeriodeCalendrierCalendrier lien;
  TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *FBase.XiRelationAlternancePeriodeCalendrierCalendrier();
  liens.InitialiserArticle(lien);
  lien.OrigineCreation = AOrigine;
  lien.NumeroAlternance = AAlternance;
  lien.NumeroPeriodeCalendrier = APeriode;
  lien.NumeroCalendrier = ACalendrier;
  if (AAlternance == 0 || APeriode == 0 || liens.Creer(lien) == 0)
    throw Exception(u"La période calendrier n'a pas pu être liée à son alternance");
}

void TGenerateur::LierAnneeComplete(uint32_t ACalendrier) {
  const uint32_t annee = FBase.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
  TXiAlternance& alternances = *FBase.XiAlternance();
  LierAlternance(ACalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle,
                 alternances.NumeroAlternancePredefinie(OCA_Vide), annee, ACalendrier);
  for (const TypeOrigineCreationAlternance origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
    LierAlternance(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternances.NumeroAlternancePredefinie(origine), annee,
                   ACalendrier);
}

void TGenerateur::LierAuCalendrier(uint32_t APeriode) {
  if (FCalendrier == 0) throw Exception(u"La base n'a pas de calendrier de l'année");
  TypePeriodeCalendrier periode;
  FBase.XiPeriodeCalendrier()->LireArticle(APeriode, periode);
  // A trimester of the quarterly model's calendar is one of its own.
  LierAlternance(
      periode.OrigineCreation == OCPC_Expl_Trimestriel ? OCRAPCC_Expl_Trimestrielles : OCRAPCC_Pre_AltVidePeriode,
      FBase.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), APeriode, FCalendrier);
}

void TGenerateur::SessionRencontre() {
  // One evening of parents' meetings in the week of 17 November 2025, the
  // first trimester's last but one, for the first two classes of the 6th
  // level: its week is a calendar period of its own, the meetings are left
  // to be made by the meetings' service.
  const TDateTime lundi = EncodeDate(2025, 11, 17);
  TypePeriodeCalendrier semaine;
  FBase.XiPeriodeCalendrier()->InitialiserArticle(semaine);
  semaine.OrigineCreation = OCPC_Utilisateur;
  semaine.Libelle = u"Semaine des rencontres";
  semaine.Abreviation = u"SR";
  semaine.LibelleRacine = semaine.Libelle;
  semaine.DomainePeriode = FBase.ParametresAnnee()->GetDomaineDeDates(lundi, lundi + 4);
  TypeSessionRencontre session;
  FBase.XiSessionRencontre()->InitialiserArticle(session);
  session.Libelle = u"Rencontres parents-professeurs 6ème";
  session.Jour = lundi + 3;
  session.DebutSession = 16 * 60 + 30;
  session.Duree = 3 * 60;
  session.NumeroPeriodeCalendrier = FBase.XiPeriodeCalendrier()->Creer(semaine);
  if (session.NumeroPeriodeCalendrier != 0) LierAuCalendrier(session.NumeroPeriodeCalendrier);
  session.DureeRencontreParDefaut = 10;
  session.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  const uint32_t numero = FBase.XiSessionRencontre()->Creer(session);
  if (session.NumeroPeriodeCalendrier == 0 || numero == 0)
    throw Exception(u"La session de rencontres parents-professeurs n'a pas pu être créée");
  int32_t liees = 0;
  for (const TClasseGeneree& classe : FClasses) {
    if (classe.Niveau != 0 || liees == 2) continue;
    TypeRelationClasseSessionRencontre lien;
    FBase.XiRelationClasseSessionRencontre()->InitialiserArticle(lien);
    lien.NumeroClasse = classe.Numero;
    lien.NumeroSession = numero;
    FBase.XiRelationClasseSessionRencontre()->Creer(lien);
    ++liees;
  }
}

void TGenerateur::Previsionnel() {
  // Two MEFs of the 6th level, the general one and the bilingual one (its
  // pupils add Spanish), each with a forecast class of its own; a
  // subject-MEF link for each subject of the level's timetable, with its
  // weekly hours as the programme's and the establishment's whole-class
  // duration, the sciences (SVT, physics-chemistry) with one split-class
  // hour more; all weighted 60/60. The general MEF's services are fathers
  // whose sons carry their durations. No draw: the rest of the base stays
  // the same.
  TXiPonderation& ponderations = *FBase.XiPonderation();
  uint32_t ponderation = 0;
  for (const uint32_t numero : NumerosDe(ponderations)) {
    TypePonderation ligne;
    ponderations.LireArticle(numero, ligne);
    if (ponderation == 0 && ligne.Numerateur == 60 && ligne.Denominateur == 60) ponderation = numero;
  }
  if (ponderation == 0) throw Exception(u"La base n'a pas de pondération 60/60 pour le prévisionnel");
  const auto heures = [](double AHeures) { return TypeDuree::DepuisReel(AHeures / 24); };

  struct TMEFGenere {
    const char16_t* Matricule;
    const char16_t* Code;
    const char16_t* Libelle;
    const char16_t* ClassePrev;
    uint32_t Effectif;
    bool Espagnol;
  };
  static const TMEFGenere kMEFs[] = {
      {u"10010012110", u"6EME", u"6EME GENERALE", u"6ème générale", 50, false},
      {u"10010012111", u"6EME BIL", u"6EME BILANGUE", u"6ème bilangue", 25, true},
  };
  TXiRelationMatiereMEF& liens = *FBase.XiRelationMatiereMEF();
  TXiStructurePRV& structures = *FBase.XiStructurePRV();
  TXiServicePrevisionnel& services = *FBase.XiServicePrevisionnel();
  for (const TMEFGenere& modele : kMEFs) {
    TypeMEF mef;
    FBase.XiMEF()->InitialiserArticle(mef);
    mef.Matricule = modele.Matricule;
    mef.Code = modele.Code;
    mef.Libelle = modele.Libelle;
    mef.LibelleLong = modele.Libelle;
    mef.NumeroNiveau = FNiveaux[0];
    mef.EffectifParClasse = static_cast<uint32_t>(FDimensions.ElevesParClasse);
    mef.EffectifMEF = modele.Effectif;
    mef.CreationManuelle = true;
    const uint32_t numeroMEF = FBase.XiMEF()->Creer(mef);

    TypeClassePrev classe;
    FBase.XiClassePrev()->InitialiserArticle(classe);
    classe.Nom = modele.ClassePrev;
    classe.NumeroNiveau = FNiveaux[0];
    const uint32_t numeroClasse = FBase.XiClassePrev()->Creer(classe);
    TypeRelationClassePrevMEF classeMEF;
    FBase.XiRelationClassePrevMEF()->InitialiserArticle(classeMEF);
    classeMEF.NumeroClassePrev = numeroClasse;
    classeMEF.NumeroMEF = numeroMEF;
    classeMEF.Effectif = modele.Effectif;
    if (numeroMEF == 0 || numeroClasse == 0 || FBase.XiRelationClassePrevMEF()->Creer(classeMEF) == 0)
      throw Exception(u"Le MEF " + Chaine(modele.Libelle) + u" n'a pas pu être créé");

    std::vector<THoraire> horaires = Horaires(0);
    if (modele.Espagnol) horaires.push_back({4, 5});
    for (const THoraire& horaire : horaires) {
      TypeMatiere matiere;
      FBase.XiMatiere()->LireArticle(FMatieres[horaire.Matiere], matiere);
      // A root link: its own mother.
      TypeRelationMatiereMEF lien;
      liens.InitialiserArticle(lien);
      lien.NumeroMatiere = FMatieres[horaire.Matiere];
      lien.NumeroMEF = numeroMEF;
      lien.NumeroPonderation = ponderation;
      lien.NumeroDiscipline = matiere.NumeroDiscipline;
      lien.Effectif = modele.Effectif;
      lien.EffectifParGroupe = matiere.EffectifParGroupe;
      lien.DureeMinimum = heures(horaire.DemiHeures / 2.0);
      lien.DureeMaximum = lien.DureeMinimum;
      lien.DureeClasseEtablissement = lien.DureeMinimum;
      if (horaire.Matiere == 5 || horaire.Matiere == 6) {
        lien.DureeDedoublee = heures(1);
        lien.DureeDedoubleeEtablissement = heures(1);
      }
      const uint32_t numeroLien = liens.Creer(lien);
      lien.NumeroRelationMere = numeroLien;
      if (numeroLien == 0 || !liens.Modifier(numeroLien, lien))
        throw Exception(u"Le lien matière-MEF " + matiere.Code + u" n'a pas pu être créé");

      // Its structure for each duration kind it has, shared with the links
      // of the other MEF that call for the same one.
      const TypeDuree durees[] = {lien.DureeClasseEtablissement, lien.DureeDedoubleeEtablissement,
                                  lien.DureeReduiteEtablissement};
      for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
        if (!TypeDuree::EstSuperieureAReel(durees[genre], 0)) continue;
        uint32_t structure = 0;
        if (!FBase.RequetesPrevisionnels()->StructurePRVDeRelationMatiereMEF(numeroLien, genre, structure)) {
          TypeStructurePRV ligne;
          structures.InitialiserArticle(ligne);
          ligne.NumeroNiveau = mef.NumeroNiveau;
          ligne.NumeroMatiere = lien.NumeroMatiere;
          ligne.NumeroSousMatiere = lien.NumeroMatiere;
          ligne.NumeroDiscipline = lien.NumeroDiscipline;
          ligne.NumeroPonderation = lien.NumeroPonderation;
          ligne.DureeMEF = durees[genre];
          ligne.GenreDuree = genre;
          ligne.Modalite = lien.ModaliteDElection;
          structure = structures.Creer(ligne);
        }
        TypeRelationStructureMatiereMEF lienStructure;
        FBase.XiRelationStructureMatiereMEF()->InitialiserArticle(lienStructure);
        lienStructure.NumeroStructure = structure;
        lienStructure.NumeroRelationMatiereMEF = numeroLien;
        if (structure == 0 || FBase.XiRelationStructureMatiereMEF()->Creer(lienStructure) == 0)
          throw Exception(u"La structure du lien matière-MEF " + matiere.Code + u" n'a pas pu être créée");
      }

      // The link's forecast service in the MEF's forecast class: a father
      // and root service with the link's subject, weighting and durations,
      // for the MEF's head count.
      TypeServicePrevisionnel service;
      services.InitialiserArticle(service);
      service.NumeroClassePrev = numeroClasse;
      service.NumeroMatiere = lien.NumeroMatiere;
      service.NumeroDiscipline = lien.NumeroDiscipline;
      service.NumeroPonderation = lien.NumeroPonderation;
      service.ModaliteDElection = lien.ModaliteDElection;
      service.DureeClasse = lien.DureeClasseEtablissement;
      service.DureeDedoublee = lien.DureeDedoubleeEtablissement;
      service.DureeReduite = lien.DureeReduiteEtablissement;
      service.Effectif = modele.Effectif;
      const uint32_t numeroService = services.Creer(service);
      service.NumeroServicePere = numeroService;
      TypeRelationServicePrevisionnelMatiereMEF lienService;
      FBase.XiRelationServicePrevisionnelMatiereMEF()->InitialiserArticle(lienService);
      lienService.NumeroServicePrev = numeroService;
      lienService.NumeroRelationMatiereMEF = numeroLien;
      if (numeroService == 0 || !services.Modifier(numeroService, service) ||
          FBase.XiRelationServicePrevisionnelMatiereMEF()->Creer(lienService) == 0)
        throw Exception(u"Le service prévisionnel " + matiere.Code + u" n'a pas pu être créé");
      if (&modele == &kMEFs[0]) FilsEtStructures(numeroService, service);
    }
  }
}

void TGenerateur::FilsEtStructures(uint32_t APere, TypeServicePrevisionnel& AService) {
  TXiServicePrevisionnel& services = *FBase.XiServicePrevisionnel();
  TRequetesPrevisionnels& requetes = *FBase.RequetesPrevisionnels();
  const auto echec = [] { throw Exception(u"Les fils d'un service prévisionnel n'ont pas pu être créés"); };
  const TypeServicePrevisionnel pere = AService;
  uint32_t nombreFils = 0;
  for (const TypeGenreDureePrev genre : {gdpClasse, gdpReduite, gdpDedoublee}) {
    const TypeDuree duree = genre == gdpClasse ? pere.DureeClasse : genre == gdpDedoublee ? pere.DureeDedoublee
                                                                                          : pere.DureeReduite;
    if (!TypeDuree::EstSuperieureAReel(duree, 0)) continue;
    TypeServicePrevisionnel fils = pere;
    fils.NumeroServicePere = APere;
    fils.NombreDeFils = 0;
    fils.EstPere = false;
    fils.DureeClasse = genre == gdpClasse ? duree : TypeDuree();
    fils.DureeDedoublee = genre == gdpDedoublee ? duree : TypeDuree();
    fils.DureeReduite = genre == gdpReduite ? duree : TypeDuree();

    TypeAlignementPrevisionnel alignement;
    FBase.XiAlignementPrevisionnel()->InitialiserArticle(alignement);
    alignement.NumeroMatiere = fils.NumeroMatiere;
    // No colour of its own.
    alignement.Couleur = 536870911;
    const uint32_t numeroAlignement = FBase.XiAlignementPrevisionnel()->Creer(alignement);
    TypeAlignementMatierePrevisionnel lienAlignement;
    FBase.XiAlignementMatierePrevisionnel()->InitialiserArticle(lienAlignement);
    lienAlignement.NumeroMatiere = fils.NumeroMatiere;
    lienAlignement.NumeroAlignementPrev = numeroAlignement;
    fils.NumeroAlignementMatiere = FBase.XiAlignementMatierePrevisionnel()->Creer(lienAlignement);
    const uint32_t numeroFils = services.Creer(fils);
    TypeRelationServicesPrevisionnels lienFils;
    FBase.XiRelationServicesPrevisionnels()->InitialiserArticle(lienFils);
    lienFils.NumeroServicePere = APere;
    lienFils.NumeroServiceFils = numeroFils;
    if (numeroAlignement == 0 || fils.NumeroAlignementMatiere == 0 || numeroFils == 0 ||
        FBase.XiRelationServicesPrevisionnels()->Creer(lienFils) == 0)
      echec();
    ++nombreFils;

    // Its course, composed of the grid's sequences as the course service
    // composes it, and its teacher entry of the course's duration.
    TypeCoursPrevisionnel cours;
    FBase.XiCoursPrevisionnel()->InitialiserArticle(cours);
    const uint32_t niveau = requetes.NiveauDuServicePrevisionnel(numeroAlignement);
    cours.NumeroNiveau = niveau == 0xFFFFFFFFu ? 0 : niveau;
    cours.NumeroServicePrev = 0;
    cours.NumeroAlignementPrev = numeroAlignement;
    TypeListeCompositionCoursPrev dedoublee;
    TypeListeCompositionCoursPrev reduite;
    TypeListeCompositionCoursPrev classe;
    requetes.CompositionsDeDuree(fils.DureeDedoublee, true, dedoublee);
    requetes.CompositionsDeDuree(fils.DureeReduite, false, reduite);
    requetes.CompositionsDeDuree(fils.DureeClasse, false, classe);
    TXiCoursPrevisionnel_Base::ComposerListeCompositions(reduite, dedoublee, classe, cours);
    const uint32_t numeroCours = FBase.XiCoursPrevisionnel()->Creer(cours);
    TypeProfesseurPrevisionnel professeur;
    FBase.XiProfesseurPrevisionnel()->InitialiserArticle(professeur);
    professeur.NumeroAlignementMatiere = fils.NumeroAlignementMatiere;
    requetes.DureeCoursPrevisionnel(numeroCours, false, professeur.Duree);
    professeur.NumeroDiscipline = requetes.DisciplineDeProfesseurOuDAlignement(0, fils.NumeroAlignementMatiere);
    professeur.ProfDeLaDiscipline = professeur.NumeroDiscipline != 0;
    if (numeroCours == 0 || FBase.XiProfesseurPrevisionnel()->Creer(professeur) == 0) echec();

    TypeStructureClassePrev structure;
    FBase.XiStructureClassePrev()->InitialiserArticle(structure);
    structure.NumeroDiscipline = pere.NumeroDiscipline;
    structure.GenreDuree = genre;
    // A computed number of groups, two for a split class.
    structure.NombreStructures = genre == gdpDedoublee ? 2 : 4294967195u;
    const uint32_t numeroStructure = FBase.XiStructureClassePrev()->Creer(structure);
    TypeRelationStructureServiceClassePrev lienStructure;
    FBase.XiRelationStructureServiceClassePrev()->InitialiserArticle(lienStructure);
    lienStructure.NumeroStructure = numeroStructure;
    lienStructure.NumeroService = APere;
    if (numeroStructure == 0 || FBase.XiRelationStructureServiceClassePrev()->Creer(lienStructure) == 0) echec();
  }
  AService.EstPere = true;
  AService.NombreDeFils = nombreFils;
  if (!services.Modifier(APere, AService)) echec();
}

void TGenerateur::Annee() {
  // The school year 2025-2026: Monday 1 September to Friday 3 July, a week
  // from Monday, open Monday to Friday.
  TParametresGrille& grille = *FBase.ParametresGrille();
  grille.SetPremierJourSemaine(2);
  TypeDrapeauxJours ouverts{};
  for (int rang = 0; rang < 5; ++rang) ouverts[rang] = Boolean(true);
  grille.SetJoursOuvres(ouverts);
  // Wednesday afternoon has school (the country's grid leaves it free): the
  // options and groups have their lessons there.
  grille.SetJourLibre(TypeDemiJournee::ApresMidi, kMercrediOuvre, Boolean(false));
  FDebut = EncodeDate(2025, 9, 1);
  FFin = EncodeDate(2026, 7, 3);
  FDateModification = InstantGeneration();
  FBase.ParametresAnnee()->SetPremiereEtDerniereDate(FDebut, FFin, Boolean(true));
  FBase.ParametresAnnee()->SetAnneeScolaire(u"2025-2026");
  // Trimesters ending before the Christmas and the spring holidays.
  FBase.ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre,
                                                          EncodeDate(2025, 12, 1));
  FBase.ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre,
                                                          EncodeDate(2026, 3, 9));
  FBase.ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre, FFin);
  // Semesters ending with January.
  FBase.ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre,
                                                          EncodeDate(2026, 1, 26));
  FBase.ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondSemestre, FFin);
  FDomaineAnnee = FBase.ParametresAnnee()->GetDomaineDeDates(FDebut, FFin);
  PeriodesCalendrier();
  FPlacesParJour = grille.GetPlacesParJour();
  FPlacesParHeure = grille.GetPlacesParSequence();
  FJoursOuvres = grille.GetNombreJoursOuvres();
  // Courses last a sequence of an hour; the day needs nine of them.
  if (FPlacesParHeure == 0 || FPlacesParJour < 9 * FPlacesParHeure || FJoursOuvres < 5 ||
      grille.GetDureeSequenceEnMinutes() != 60)
    throw Exception(u"La grille horaire de la base n'offre pas assez de places pour un emploi du temps");
  // The passwords of the two single-user modes, empty as a new base has
  // them, scrambled with the seed's prefixes.
  for (int32_t mode = 1; mode <= 2; ++mode) {
    TypeMotDePasseCrypte motDePasse;
    Brouiller(FTirage, Chaine(), motDePasse.FValeurCryptee, sizeof motDePasse.FValeurCryptee);
    FBase.ParametresMonoposte()->SetMotDePasse(motDePasse, mode);
  }
  // The base's own number, which names the folders of its external files.
  FBase.ParametresPropriete()->SetIdentificateur(100000 + FTirage.Entier(900000));
}

void TGenerateur::Niveaux() {
  // The levels the base already has keep their rows.
  std::vector<uint32_t> existants = NumerosDe(*FBase.XiNiveau());
  for (int32_t n = 0; n < 7; ++n) {
    for (uint32_t numero : existants) {
      TypeNiveau niveau;
      FBase.XiNiveau()->LireArticle(numero, niveau);
      if (AnsiCompareText(niveau.Libelle, kNiveaux[n]) == 0) FNiveaux[n] = numero;
    }
    if (FNiveaux[n] != 0) continue;
    TypeNiveau niveau;
    FBase.XiNiveau()->InitialiserArticle(niveau);
    niveau.Libelle = kNiveaux[n];
    FNiveaux[n] = FBase.XiNiveau()->Creer(niveau);
  }
}

void TGenerateur::Matieres() {
  for (int32_t m = 0; m < kNbMatieres; ++m) {
    TypeMatiere matiere;
    FBase.XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = kMatieres[m].Code;
    matiere.Libelle = kMatieres[m].Libelle;
    matiere.LibelleLong = kMatieres[m].Libelle;
    matiere.CouleurMatiere = static_cast<int32_t>(FTirage.Mot() & 0xFFFFFF);
    matiere.ValeurTriMatiere = m;
    matiere.EstLVE = m == 3 || m == 4;
    FMatieres[m] = FBase.XiMatiere()->Creer(matiere);
  }
}

uint32_t TGenerateur::Authentifiant(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                                    const Chaine& ALogin) {
  return CreerAuthentifiant(FBase, FTirage, AGenre, AConnexion, ALogin, FDateModification);
}

void TGenerateur::Professeurs() {
  // Every subject has at least one teacher; the others go to the subjects in
  // proportion to their hours.
  std::vector<int32_t> poids(kNbMatieres, 0);
  for (int32_t n = 0; n < 7; ++n)
    for (const THoraire& h : Horaires(n)) poids[h.Matiere] += h.DemiHeures * FDimensions.ClassesParNiveau[n];
  std::vector<int32_t> nombres(kNbMatieres, 1);
  int32_t somme = kNbMatieres;
  while (somme != FDimensions.Professeurs) {
    // One more teacher for the subject with the most hours per teacher, or
    // one fewer for the subject with the fewest.
    int32_t choisie = -1;
    for (int32_t m = 0; m < kNbMatieres; ++m) {
      if (somme > FDimensions.Professeurs && nombres[m] <= 1) continue;
      const bool mieux = choisie < 0 || (somme < FDimensions.Professeurs
                                             ? poids[m] * nombres[choisie] > poids[choisie] * nombres[m]
                                             : poids[m] * nombres[choisie] < poids[choisie] * nombres[m]);
      if (mieux) choisie = m;
    }
    if (choisie < 0) break;
    nombres[choisie] += somme < FDimensions.Professeurs ? 1 : -1;
    somme += somme < FDimensions.Professeurs ? 1 : -1;
  }
  std::vector<int32_t> matiereDe;
  for (int32_t m = 0; m < kNbMatieres; ++m) matiereDe.insert(matiereDe.end(), static_cast<size_t>(nombres[m]), m);
  std::set<Chaine> nomsPris;

  for (size_t i = 0; i < matiereDe.size(); ++i) {
    TypeContraintesProfesseur contraintes;
    FBase.XiContraintesProfesseur()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = FBase.XiContraintesProfesseur()->Creer(contraintes);

    const bool femme = FTirage.Chance(60);
    TypeProfesseur professeur;
    FBase.XiProfesseur()->InitialiserArticle(professeur);
    // The surname and first name are unique together.
    do {
      FTirage.TirerNom(femme, professeur.Nom, professeur.Prenom);
    } while (!nomsPris.insert(professeur.Nom + u"/" + professeur.Prenom).second);
    const Chaine login = LoginDe(professeur.Prenom, professeur.Nom) + UIntToStr(static_cast<uint32_t>(i + 1));
    professeur.NumeroContraintes = numeroContraintes;
    professeur.NumeroMatierePref = FMatieres[matiereDe[i]];
    professeur.DateNaissance = EncodeDate(1960 + FTirage.Entre(0, 35), FTirage.Entre(1, 12), FTirage.Entre(1, 28));
    professeur.NumeroAuthentifiant = Authentifiant(GAut_Tarvik, GConnex_PersonnelProfs, login);
    professeur.NumeroAuthentifiantENT = Authentifiant(GAut_ENT, GConnex_PersonnelProfs, login);
    professeur.NumeroAuthentifiantTessarin = Authentifiant(GAut_Tessarin, GConnex_PersonnelProfs, login);
    professeur.CodeProfesseur = UIntToStr(static_cast<uint32_t>(i + 1));
    FProfesseurs.push_back(FBase.XiProfesseur()->Creer(professeur));
    FProfesseursDeMatiere[matiereDe[i]].push_back(i);
  }
  FHeuresProfesseur.assign(FProfesseurs.size(), 0);
}

void TGenerateur::Classes() {
  for (int32_t n = 0; n < 7; ++n) {
    for (int32_t c = 0; c < FDimensions.ClassesParNiveau[n]; ++c) {
      TypeContraintesClasse contraintes;
      FBase.XiContraintesClasse()->InitialiserArticle(contraintes);
      TypeClasse classe;
      FBase.XiClasse()->InitialiserArticle(classe);
      classe.Nom = Chaine(kPrefixesClasses[n]) + static_cast<char16_t>(u'A' + c);
      classe.NumeroNiveau = FNiveaux[n];
      classe.NumeroCalendrier = FCalendrier;
      classe.GenreNotation =
          EstNiveauSemestriel(n) ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Trimestrielle;
      classe.NumeroContraintes = FBase.XiContraintesClasse()->Creer(contraintes);
      TClasseGeneree generee;
      generee.Niveau = n;
      generee.Numero = FBase.XiClasse()->Creer(classe);
      FClasses.push_back(generee);
    }
  }
}

void TGenerateur::Salles() {
  for (int32_t s = 0; s < FDimensions.Salles; ++s) {
    TypeSalle salle;
    FBase.XiSalle()->InitialiserArticle(salle);
    salle.Nom = Chaine(u"S") + UIntToStr(static_cast<uint32_t>(100 * (1 + s / 20) + s % 20 + 1));
    salle.Capacite = 30 + FTirage.Entier(6);
    FSalles.push_back(FBase.XiSalle()->Creer(salle));
  }
  TypeSalle gymnase;
  FBase.XiSalle()->InitialiserArticle(gymnase);
  gymnase.Nom = u"Gymnase";
  gymnase.Capacite = 120;
  FGymnase = FBase.XiSalle()->Creer(gymnase);
}

void TGenerateur::Eleves() {
  uint32_t rang = 0;
  for (TClasseGeneree& classe : FClasses) {
    const int32_t effectif = FDimensions.ElevesParClasse + FTirage.Entre(-2, 2);
    // Pupils of the level are born in the same year, 11 years before 6ème.
    const int32_t anneeNaissance = 2014 - classe.Niveau;
    for (int32_t e = 0; e < effectif; ++e) {
      ++rang;
      const bool fille = FTirage.Chance(50);
      TypeEleve eleve;
      FBase.XiEleve()->InitialiserArticle(eleve);
      // The surname, first names and birth date are unique together.
      do {
        FTirage.TirerNom(fille, eleve.Nom, eleve.Prenom);
        eleve.InfoNaissance.Date = EncodeDate(anneeNaissance, 1, 1) + FTirage.Entier(365);
      } while (FBase.XiEleve()->GetNumeroEleve(eleve.Nom, eleve.Prenom, eleve.InfoNaissance.Date) != 0);
      eleve.InfoNaissance.Sexe = Boolean(!fille);
      eleve.DateEntreeEtablissement = FDebut;
      eleve.ScolariteActive.DateDebutScolarite = FDebut;
      eleve.ScolariteActive.DateFinScolarite = FFin;
      eleve.NumeroDansEtablissement = UIntToStr(rang);
      const Chaine login = LoginDe(eleve.Prenom, eleve.Nom) + UIntToStr(rang);
      eleve.NumeroAuthentifiant = Authentifiant(GAut_Tarvik, GConnex_Eleves, login);
      eleve.NumeroAuthentifiantENT = Authentifiant(GAut_ENT, GConnex_Eleves, login);
      const uint32_t numero = FBase.XiEleve()->Creer(eleve);
      classe.Eleves.push_back(numero);

      TypeRelationRessourceEleve inscription;
      FBase.XiRelationRessourceEleve()->InitialiserArticle(inscription);
      inscription.GenreRessource = TypeGenreRessource::Classe;
      inscription.NumeroRessource = classe.Numero;
      inscription.NumeroEleve = numero;
      inscription.DateDebut = FDebut;
      inscription.DateFin = FFin;
      FBase.XiRelationRessourceEleve()->Creer(inscription);
    }
  }
}

void TGenerateur::Services() {
  for (TClasseGeneree& classe : FClasses) {
    for (const THoraire& horaire : Horaires(classe.Niveau)) {
      // The least busy teacher of the subject takes the class.
      const std::vector<size_t>& candidats = FProfesseursDeMatiere[horaire.Matiere];
      size_t choisi = candidats.front();
      for (size_t candidat : candidats)
        if (FHeuresProfesseur[candidat] < FHeuresProfesseur[choisi]) choisi = candidat;
      FHeuresProfesseur[choisi] += horaire.DemiHeures;

      const uint32_t numero =
          CreerServiceEssai<TXiService, TypeService>(*FBase.XiService(), [&](TypeService& AService) {
            AService.GenreService = GS_Matiere;
            AService.NumeroMatiere = FMatieres[horaire.Matiere];
            AService.NumeroClasse = classe.Numero;
            AService.NumeroProfesseur = FProfesseurs[choisi];
            AService.VolumeHoraire = static_cast<uint32_t>(horaire.DemiHeures);
          });
      classe.Services[horaire.Matiere] = numero;
      classe.Professeurs[horaire.Matiere] = static_cast<uint32_t>(choisi);
    }
  }
}

uint32_t TGenerateur::Cours(uint32_t APlace, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode,
                            uint32_t AMatiere) {
  return CreerCours(FBase, EnseignementNormal, APlace, FPlacesParHeure, ADomaine, APeriode, AMatiere,
                    FDateModification);
}

void TGenerateur::Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
  LierRessource(FBase, ACours, AGenre, ARessource, ADomaine);
}

void TGenerateur::EmploiDuTemps() {
  // A week of one-hour slots: the first four sequences of each open day,
  // then four after a free one (lunch); Wednesday afternoon left to the
  // options and groups.
  const uint32_t heuresParJour = 8;
  const uint32_t placesSemaine = heuresParJour * static_cast<uint32_t>(FJoursOuvres);
  auto placeOuverte = [&](uint32_t AIndice) {
    const uint32_t heure = AIndice % heuresParJour;
    return (AIndice / heuresParJour) * FPlacesParJour + (heure < 4 ? heure : heure + 1) * FPlacesParHeure;
  };
  auto laisseAuxGroupes = [&](uint32_t AIndice) {
    return AIndice / heuresParJour == kMercrediOuvre && AIndice % heuresParJour >= 4;
  };
  std::vector<std::vector<bool>> occupationProf(FProfesseurs.size(), std::vector<bool>(placesSemaine, false));
  std::vector<std::vector<bool>> occupationSalle(FSalles.size(), std::vector<bool>(placesSemaine, false));

  // Weeks A and B alternate from the first week of the year.
  TypeDomaine semainesA;
  TypeDomaine semainesB;
  for (uint32_t s = FDomaineAnnee.PremiereSemaine(); s <= FDomaineAnnee.DerniereSemaine(); ++s) {
    if (!FDomaineAnnee.Contient(s)) continue;
    if ((s - FDomaineAnnee.PremiereSemaine()) % 2 == 0)
      semainesA.Inclure(static_cast<uint8_t>(s));
    else
      semainesB.Inclure(static_cast<uint8_t>(s));
  }
  // The base's place frequencies: every week of the year, weeks A, weeks B.
  TParametresAnnee& annee = *FBase.ParametresAnnee();
  annee.SetDomaineFrequence(TypeFrequencePlace::H, FDomaineAnnee);
  annee.SetDomaineFrequence(TypeFrequencePlace::QZ1, semainesA);
  annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, semainesB);

  for (TClasseGeneree& classe : FClasses) {
    std::vector<bool> occupationClasse(placesSemaine, false);
    for (const THoraire& horaire : Horaires(classe.Niveau)) {
      const size_t prof = classe.Professeurs[horaire.Matiere];
      const bool sport = horaire.Matiere == 8;
      // Whole hours every week, then the half hour every other week.
      const int32_t heures = horaire.DemiHeures / 2;
      const bool demi = horaire.DemiHeures % 2 != 0;
      // The half hours a week of the lessons placed.
      uint32_t placees = 0;
      for (int32_t h = 0; h < heures + (demi ? 1 : 0); ++h) {
        const bool quinzaine = h == heures;
        const uint32_t depart = FTirage.Entier(placesSemaine);
        for (uint32_t essai = 0; essai < placesSemaine; ++essai) {
          const uint32_t indice = (depart + essai) % placesSemaine;
          if (occupationClasse[indice] || occupationProf[prof][indice] || laisseAuxGroupes(indice)) continue;
          size_t salle = FSalles.size();
          if (!sport) {
            const size_t premiere = FTirage.Entier(static_cast<uint32_t>(FSalles.size()));
            for (size_t k = 0; k < FSalles.size(); ++k) {
              const size_t candidate = (premiere + k) % FSalles.size();
              if (!occupationSalle[candidate][indice]) {
                salle = candidate;
                break;
              }
            }
            if (salle == FSalles.size()) continue;
            occupationSalle[salle][indice] = true;
          }
          occupationClasse[indice] = true;
          occupationProf[prof][indice] = true;
          const TypeDomaine domaine = quinzaine ? (FTirage.Chance(50) ? semainesA : semainesB) : FDomaineAnnee;
          const TypeGenrePeriode periode = !quinzaine ? SemaineAB : (domaine == semainesA ? SemaineA : SemaineB);
          const uint32_t cours = Cours(placeOuverte(indice), domaine, periode, FMatieres[horaire.Matiere]);
          Lier(cours, TypeGenreRessource::Classe, classe.Numero, domaine);
          Lier(cours, TypeGenreRessource::Professeur, FProfesseurs[prof], domaine);
          Lier(cours, TypeGenreRessource::Salle, sport ? FGymnase : FSalles[salle], domaine);
          placees += quinzaine ? 1 : 2;
          break;
        }
      }
      // A lesson no place could hold (its teacher busy whenever the class
      // is free) is not taught: the service declares the hours it has.
      if (placees != static_cast<uint32_t>(horaire.DemiHeures))
        ModifierLigneEssai<TXiService, TypeService>(*FBase.XiService(), classe.Services[horaire.Matiere],
                                                   [&](TypeService& AService) { AService.VolumeHoraire = placees; });
    }
  }
}

TypeNote TGenerateur::NoteTiree() {
  // Mostly between 8 and 18, a few absences and exemptions.
  const uint32_t tirage = FTirage.Entier(100);
  if (tirage < 3) return cNoteAbsent;
  if (tirage < 4) return cNoteDispense;
  const int32_t centiemes = std::clamp(1300 + FTirage.Entre(-500, 500) + FTirage.Entre(-300, 300), 0, 2000);
  // Marks are given to the half point.
  const int32_t demiPoints = (centiemes + 25) / 50;
  return Type_Note::ConstruireNote(static_cast<uint8_t>(demiPoints / 2), static_cast<uint8_t>(demiPoints % 2 * 50));
}

void TGenerateur::PeriodesEtNotes() {
  // The three trimesters and the two semesters of the year, as the base
  // predefines them.
  TXiPeriodeNotation& periodes = *FBase.XiPeriodeNotation();
  auto periode = [&](TypeGenrePeriodeNotation AGenre) {
    TPeriodeGeneree p;
    p.Numero = periodes.NumeroPeriodePredefinie(AGenre);
    p.Debut = periodes.DateDebutPeriodePredefinie(AGenre);
    p.Fin = periodes.DateFinPeriodePredefinie(AGenre);
    if (p.Numero == 0 || p.Fin < p.Debut + 28)
      throw Exception(u"La base n'a pas la période " + IntToStr(AGenre) + u" prédéfinie sur la bonne durée");
    return p;
  };
  const TypeGenrePeriodeNotation trimestres[3] = {pnTrimestre1, pnTrimestre2, pnTrimestre3};
  for (int32_t t = 0; t < 3; ++t) FTrimestres[t] = periode(trimestres[t]);
  FSemestres[0] = periode(pnSemestre1);
  FSemestres[1] = periode(pnSemestre2);

  static const char16_t* const natures[] = {u"Contrôle", u"Devoir maison", u"Interrogation", u"Exposé", u"Évaluation"};
  for (const TClasseGeneree& classe : FClasses) {
    const std::vector<TPeriodeGeneree> periodesClasse = PeriodesDeClasse(classe);
    for (const TPeriodeGeneree& p : periodesClasse) {
      TypeRelationPeriodeNotationClasse lienClasse;
      FBase.XiRelationPeriodeNotationClasse()->InitialiserArticle(lienClasse);
      lienClasse.NumeroClasse = classe.Numero;
      lienClasse.NumeroPeriodeNotation = p.Numero;
      lienClasse.DateConseilSaisie = p.Fin + 3;
      // School life closes with the period: its report card counts the
      // absences and latenesses of the period's days, and only those.
      lienClasse.DateClotureVS = p.Fin;
      FBase.XiRelationPeriodeNotationClasse()->Creer(lienClasse);
    }
    for (int32_t m = 0; m < kNbMatieres; ++m) {
      const uint32_t service = classe.Services[m];
      if (service == 0) continue;
      LierServiceAuxPeriodes(service, classe);
      // The assessments are drawn over the trimesters whatever the class's
      // periods; a semester class files each under the semester of its date.
      for (int32_t t = 0; t < 3; ++t) {
        for (int32_t d = 0; d < FDimensions.DevoirsParServiceEtPeriode; ++d) {
          TypeDevoir devoir;
          FBase.XiDevoir()->InitialiserArticle(devoir);
          devoir.IdentifiantGUID = FTirage.Guid();
          devoir.NumeroService = service;
          // A week day inside the trimester, away from its last week.
          TDateTime date = FTrimestres[t].Debut +
                           FTirage.Entier(static_cast<uint32_t>(FTrimestres[t].Fin - FTrimestres[t].Debut - 7));
          while (FBase.ParametresGrille()->GetRangJourDeDate(date) >= 5) date += 1;
          devoir.DateDevoir = date;
          devoir.Coefficient = cNoteCoefficientNeutre;
          devoir.Bareme = cNoteBaremeParDefaut;
          devoir.NatureDevoir = FTirage.Parmi(natures);
          devoir.DateCreation = date - 7 + (d + 1) / 86400000.0;
          devoir.DatePublication = date + 7;
          const uint32_t numeroDevoir = FBase.XiDevoir()->Creer(devoir);

          TypeRelationDevoirService lien;
          FBase.XiRelationDevoirService()->InitialiserArticle(lien);
          lien.NumeroDevoir = numeroDevoir;
          lien.NumeroService = service;
          lien.NumeroPeriodeNotationPrincipale = PeriodeDeDate(periodesClasse, date).Numero;
          FBase.XiRelationDevoirService()->Creer(lien);

          for (uint32_t eleve : classe.Eleves) {
            TypeNoteDEleve note;
            FBase.XiNoteDEleve()->InitialiserArticle(note);
            note.NumeroEleve = eleve;
            note.NumeroDevoir = numeroDevoir;
            note.Note = NoteTiree();
            FBase.XiNoteDEleve()->Creer(note);
          }
        }
      }
    }
  }
}

std::vector<TGenerateur::TPeriodeGeneree> TGenerateur::PeriodesDeClasse(const TClasseGeneree& AClasse) const {
  if (EstNiveauSemestriel(AClasse.Niveau)) return {FSemestres.begin(), FSemestres.end()};
  return {FTrimestres.begin(), FTrimestres.end()};
}

const TGenerateur::TPeriodeGeneree& TGenerateur::PeriodeDeDate(const std::vector<TPeriodeGeneree>& APeriodes,
                                                               TDateTime ADate) {
  for (const TPeriodeGeneree& p : APeriodes)
    if (ADate < p.Fin + 1) return p;
  return APeriodes.back();
}

void TGenerateur::LierServiceAuxPeriodes(uint32_t AService, const TClasseGeneree& AClasse) {
  for (const TPeriodeGeneree& p : PeriodesDeClasse(AClasse)) {
    TypeRelationPeriodeNotationService lienService;
    FBase.XiRelationPeriodeNotationService()->InitialiserArticle(lienService);
    lienService.NumeroService = AService;
    lienService.NumeroPeriodeNotation = p.Numero;
    FBase.XiRelationPeriodeNotationService()->Creer(lienService);
  }
}

void TGenerateur::AbsencesEtRetards() {
  // The reasons the base already has (its built-in ones), else a few of
  // ours.
  std::vector<uint32_t> motifsAbsence = NumerosDe(*FBase.XiMotifAbsenceEleve());
  if (motifsAbsence.empty()) {
    static const char16_t* const libelles[][2] = {
        {u"MAL", u"Maladie"}, {u"RDV", u"Rendez-vous médical"}, {u"FAM", u"Raison familiale"}, {u"TRA", u"Transport"}};
    for (const auto& libelle : libelles) {
      TypeMotifAbsenceEleve motif;
      FBase.XiMotifAbsenceEleve()->InitialiserArticle(motif);
      motif.Code = libelle[0];
      motif.Libelle = libelle[1];
      motif.Recevable = true;
      motifsAbsence.push_back(FBase.XiMotifAbsenceEleve()->Creer(motif));
    }
  }
  std::vector<uint32_t> motifsRetard = NumerosDe(*FBase.XiMotifRetard());
  if (motifsRetard.empty()) {
    static const char16_t* const libelles[][2] = {{u"BUS", u"Retard du bus"}, {u"REV", u"Réveil"}};
    for (const auto& libelle : libelles) {
      TypeMotifRetard motif;
      FBase.XiMotifRetard()->InitialiserArticle(motif);
      motif.Code = libelle[0];
      motif.Libelle = libelle[1];
      motifsRetard.push_back(FBase.XiMotifRetard()->Creer(motif));
    }
  }

  TRequetesPlaces& places = *FBase.RequetesPlaces();
  const uint32_t jours = static_cast<uint32_t>(FFin - FDebut);
  auto jourOuvre = [&]() {
    TDateTime date = FDebut + FTirage.Entier(jours);
    while (FBase.ParametresGrille()->GetRangJourDeDate(date) >= 5) date += 1;
    return date;
  };
  // The morning is the first four sequences, the afternoon the four after
  // lunch.
  const uint32_t midi = 4 * FPlacesParHeure;
  const uint32_t apresMidi = 5 * FPlacesParHeure;
  const uint32_t finApresMidi = 9 * FPlacesParHeure - 1;
  for (const TClasseGeneree& classe : FClasses) {
    for (uint32_t eleve : classe.Eleves) {
      // Half-day or whole-day absences, on days apart.
      const int32_t absences = FTirage.Entre(0, FDimensions.AbsencesParEleveMax);
      std::set<uint32_t> debuts;
      for (int32_t a = 0; a < absences; ++a) {
        const uint32_t premiere = places.PlaceDeDate(jourOuvre());
        const uint32_t genre = FTirage.Entier(3);  // morning, afternoon, whole day
        TypeAbsenceEleve absence;
        FBase.XiAbsenceEleve()->InitialiserArticle(absence);
        absence.NumeroEleve = eleve;
        absence.PlaceDebut = premiere + (genre == 1 ? apresMidi : 0);
        absence.PlaceFin = premiere + (genre == 0 ? midi - 1 : finApresMidi);
        const bool motive = FTirage.Chance(70);
        absence.NumeroMotif = motive ? motifsAbsence[FTirage.Entier(static_cast<uint32_t>(motifsAbsence.size()))] : 0;
        absence.MotifRecevable = motive;
        absence.Reglee = motive;
        // The report card counts half-days in hundredths.
        absence.DemiJourneesBulletin = genre == 2 ? 200 : 100;
        // A pupil's absences begin at distinct places: a day drawn twice
        // keeps its first absence.
        if (!debuts.insert(absence.PlaceDebut).second) continue;
        FBase.XiAbsenceEleve()->Creer(absence);
      }
      const int32_t retards = FTirage.Entre(0, FDimensions.RetardsParEleveMax);
      std::set<uint32_t> placesRetard;
      for (int32_t r = 0; r < retards; ++r) {
        TypeRetard retard;
        FBase.XiRetard()->InitialiserArticle(retard);
        retard.NumeroEleve = eleve;
        retard.Place = places.PlaceDeDate(jourOuvre()) + (FTirage.Chance(70) ? 0 : apresMidi);
        retard.NumeroMotif =
            FTirage.Chance(50) ? motifsRetard[FTirage.Entier(static_cast<uint32_t>(motifsRetard.size()))] : 0;
        retard.Duree = static_cast<uint32_t>(FTirage.Entre(3, 25));
        retard.Regle = retard.NumeroMotif != 0;
        // One lateness per pupil and place.
        if (!placesRetard.insert(retard.Place).second) continue;
        FBase.XiRetard()->Creer(retard);
      }
    }
  }
}

// The fixture's rows, by their place in ComptesEssai().
enum : size_t {
  kEnseignant,
  kEnseignantSansWeb,
  kEnseignantSansSaisie,
  kEleve,
  kParent,
  kParentSansEleve,
  kMaitreDeStage,
  kInspecteur,
  kInspecteurSansProfesseur,
  kPersonnel,
  kParentTroisieme,
  kNombreComptesEssai
};

uint32_t TGenerateur::AuthentifiantEssai(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                                         const TCompteEssai& ACompte) {
  TypeAuthentifiant authentifiant;
  FBase.XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = AConnexion;
  // The digital workspace's login has no password of its own.
  const Chaine motDePasse = AGenre == GAut_Tarvik ? Chaine(ACompte.MotDePasse) : Chaine();
  Brouiller(FTirageEssai, ACompte.Login, authentifiant.Login.FValeurCryptee, sizeof authentifiant.Login.FValeurCryptee);
  Brouiller(FTirageEssai, motDePasse, authentifiant.MotDePasse.FValeurCryptee,
            sizeof authentifiant.MotDePasse.FValeurCryptee);
  authentifiant.DateModifMDP = FDateModification;
  return FBase.XiAuthentifiant()->Creer(authentifiant);
}

void TGenerateur::ModifierAuthentifiant(uint32_t ANumero, const TCompteEssai& ACompte) {
  TypeAuthentifiant authentifiant;
  FBase.XiAuthentifiant()->LireArticle(ANumero, authentifiant);
  Brouiller(FTirageEssai, ACompte.Login, authentifiant.Login.FValeurCryptee, sizeof authentifiant.Login.FValeurCryptee);
  Brouiller(FTirageEssai, ACompte.MotDePasse, authentifiant.MotDePasse.FValeurCryptee,
            sizeof authentifiant.MotDePasse.FValeurCryptee);
  FBase.XiAuthentifiant()->Modifier(ANumero, authentifiant);
}

uint32_t TGenerateur::ProfilProfesseur(const Chaine& ALibelle, bool AAccesInternet, bool ASaisies) {
  TypeAutorisationProfesseur profil;
  FBase.XiAutorisationProfesseur()->InitialiserArticle(profil);
  profil.Libelle = ALibelle;
  TypeAutorisationModeEnseignant& internet = profil.AutInternet;
  internet.SaisieNotes = AAccesInternet;
  // The lesson book and the roll call, the two inputs of the light
  // connection; who writes the lesson book may attach documents to it.
  internet.AutCahierDeTexte.SaisieCahierDeTexte = ASaisies;
  internet.AutCahierDeTexte.JoindreDocument = ASaisies;
  internet.AutAbsence.AutoriserSaisie = ASaisies;
  return FBase.XiAutorisationProfesseur()->Creer(profil);
}

void TGenerateur::ComptesDEssai() {
  const std::vector<TCompteEssai>& comptes = ComptesEssai();
  if (comptes.size() != kNombreComptesEssai || FProfesseurs.size() < 3 || FClasses.size() < 2 ||
      FClasses[0].Eleves.size() < 3 || FClasses[1].Eleves.size() < 2)
    throw Exception(u"La base est trop petite pour les comptes d'essai");
  TBaseXiVlm& b = FBase;

  // Teachers: three of the generated ones take the fixture's logins and a
  // profile each.
  const uint32_t profilComplet = ProfilProfesseur(u"Essai : accès complet", true, true);
  const uint32_t profilSansWeb = ProfilProfesseur(u"Essai : sans accès internet", false, true);
  const uint32_t profilSansSaisie = ProfilProfesseur(u"Essai : sans cahier de textes ni appel", true, false);
  const std::pair<size_t, uint32_t> enseignants[] = {
      {kEnseignant, profilComplet}, {kEnseignantSansWeb, profilSansWeb}, {kEnseignantSansSaisie, profilSansSaisie}};
  for (size_t i = 0; i < std::size(enseignants); ++i) {
    TypeProfesseur professeur;
    b.XiProfesseur()->LireArticle(FProfesseurs[i], professeur);
    ModifierAuthentifiant(professeur.NumeroAuthentifiant, comptes[enseignants[i].first]);
    professeur.NumeroAutorisation = enseignants[i].second;
    b.XiProfesseur()->Modifier(FProfesseurs[i], professeur);
  }

  // Pupils: the first of the first class logs in himself; he and the second
  // have the fixture's guardian; the two next are the supervisor's interns.
  const uint32_t eleve = FClasses[0].Eleves[0];
  const uint32_t frere = FClasses[0].Eleves[1];
  {
    TypeEleve ligne;
    b.XiEleve()->LireArticle(eleve, ligne);
    ModifierAuthentifiant(ligne.NumeroAuthentifiant, comptes[kEleve]);
  }

  auto responsable = [&](const TCompteEssai& ACompte, ChaineVue ANom, ChaineVue APrenom) {
    TypeResponsable ligne;
    b.XiResponsable()->InitialiserArticle(ligne);
    ligne.Nom = Chaine(ANom);
    ligne.Prenoms = Chaine(APrenom);
    ligne.NumeroAuthentifiant = AuthentifiantEssai(GAut_Tarvik, GConnex_Resp, ACompte);
    ligne.NumeroAuthentifiantENT = AuthentifiantEssai(GAut_ENT, GConnex_Resp, ACompte);
    return b.XiResponsable()->Creer(ligne);
  };
  auto rattacher = [&](uint32_t AParent, uint32_t AEnfant) {
    TypeRelationEleveResponsable relation;
    b.XiRelationEleveResponsable()->InitialiserArticle(relation);
    relation.NumeroEleve = AEnfant;
    relation.NumeroResponsable = AParent;
    relation.ResponsableLegal = 1;
    relation.DestinataireBulletin = true;
    relation.DestinataireInfosEleve = true;
    relation.DestinataireInfosProfesseur = true;
    relation.AccesEspaceParents = true;
    b.XiRelationEleveResponsable()->Creer(relation);
  };
  const uint32_t parent = responsable(comptes[kParent], u"ESSAI", u"Claire");
  for (const uint32_t enfant : {eleve, frere}) rattacher(parent, enfant);
  responsable(comptes[kParentSansEleve], u"ESSAI", u"Bruno");

  // The internship supervisor, his company and two interns.
  TypeEntreprise entreprise;
  b.XiEntreprise()->InitialiserArticle(entreprise);
  entreprise.RaisonSociale = u"Ateliers Essai";
  const uint32_t numeroEntreprise = b.XiEntreprise()->Creer(entreprise);
  TypeMaitreDeStage maitre;
  b.XiMaitreDeStage()->InitialiserArticle(maitre);
  maitre.Nom = u"ESSAI";
  maitre.Prenoms = u"Denis";
  maitre.NumeroEntreprise = numeroEntreprise;
  maitre.NumeroAuthentifiant = AuthentifiantEssai(GAut_Tarvik, GConnex_MaitresStages, comptes[kMaitreDeStage]);
  maitre.NumeroAuthentifiantENT = AuthentifiantEssai(GAut_ENT, GConnex_MaitresStages, comptes[kMaitreDeStage]);
  const uint32_t numeroMaitre = b.XiMaitreDeStage()->Creer(maitre);
  uint32_t typeDeStage = b.XiTypeDeStage()->NbArticles() > 0 ? NumerosDe(*b.XiTypeDeStage()).front() : 0;
  if (typeDeStage == 0) {
    TypeTypeDeStage type;
    b.XiTypeDeStage()->InitialiserArticle(type);
    type.Libelle = u"Stage d'observation";
    typeDeStage = b.XiTypeDeStage()->Creer(type);
  }
  TypeSessionDeStage session;
  b.XiSessionDeStage()->InitialiserArticle(session);
  session.Libelle = u"Stage de découverte";
  session.NumeroTypeDeStage = typeDeStage;
  const uint32_t numeroSession = b.XiSessionDeStage()->Creer(session);
  // Open to the interns' classes, as a session must be.
  for (const TClasseGeneree* classe : {&FClasses[0], &FClasses[1]}) {
    TypeRelationSessionDeStageRessource ouverture;
    b.XiRelationSessionDeStageRessource()->InitialiserArticle(ouverture);
    ouverture.NumeroSessionDeStage = numeroSession;
    ouverture.GenreRessource = TypeGenreRessource::Classe;
    ouverture.NumeroRessource = classe->Numero;
    b.XiRelationSessionDeStageRessource()->Creer(ouverture);
  }
  TypeSujetDeStage sujet;
  b.XiSujetDeStage()->InitialiserArticle(sujet);
  sujet.Libelle = u"Découverte de l'entreprise";
  const uint32_t numeroSujet = b.XiSujetDeStage()->Creer(sujet);
  for (const uint32_t stagiaire : {FClasses[0].Eleves[2], FClasses[1].Eleves[0]}) {
    TypeStage stage;
    b.XiStage()->InitialiserArticle(stage);
    stage.NumeroEleve = stagiaire;
    stage.NumeroSessionDeStage = numeroSession;
    stage.NumeroEntreprise = numeroEntreprise;
    stage.NumeroSujetDeStage = numeroSujet;
    TypeRelationStageMaitreDeStage relation;
    b.XiRelationStageMaitreDeStage()->InitialiserArticle(relation);
    relation.NumeroStage = b.XiStage()->Creer(stage);
    relation.NumeroMaitreDeStage = numeroMaitre;
    b.XiRelationStageMaitreDeStage()->Creer(relation);
  }

  // Inspectors: the mathematics teachers belong to the discipline of the
  // first; the second inspects a discipline that nobody teaches.
  auto discipline = [&](ChaineVue ANom, ChaineVue ALibelle) {
    TypeDiscipline ligne;
    b.XiDiscipline()->InitialiserArticle(ligne);
    ligne.Nom = Chaine(ANom);
    ligne.Libelle = Chaine(ALibelle);
    return b.XiDiscipline()->Creer(ligne);
  };
  const uint32_t mathematiques = discipline(u"ESSAI-MATHS", u"Mathématiques");
  const uint32_t latin = discipline(u"ESSAI-LATIN", u"Langues et cultures de l'Antiquité");
  for (const size_t indice : FProfesseursDeMatiere[1]) {
    TypeProfesseur professeur;
    b.XiProfesseur()->LireArticle(FProfesseurs[indice], professeur);
    professeur.NumeroDiscipline = mathematiques;
    b.XiProfesseur()->Modifier(FProfesseurs[indice], professeur);
  }
  auto inspecteur = [&](const TCompteEssai& ACompte, ChaineVue APrenom, uint32_t ADiscipline) {
    TypeInspecteurPedagogique ligne;
    b.XiInspecteurPedagogique()->InitialiserArticle(ligne);
    ligne.Nom = u"ESSAI";
    ligne.Prenom = Chaine(APrenom);
    ligne.NumeroAuthentifiant = AuthentifiantEssai(GAut_Tarvik, GConnex_Academie, ACompte);
    ligne.NumeroAuthentifiantENT = AuthentifiantEssai(GAut_ENT, GConnex_Academie, ACompte);
    TypeRelationInspecteurDiscipline relation;
    b.XiRelationInspecteurDiscipline()->InitialiserArticle(relation);
    relation.NumeroInspecteur = b.XiInspecteurPedagogique()->Creer(ligne);
    relation.NumeroDiscipline = ADiscipline;
    b.XiRelationInspecteurDiscipline()->Creer(relation);
  };
  inspecteur(comptes[kInspecteur], u"Étienne", mathematiques);
  inspecteur(comptes[kInspecteurSansProfesseur], u"Fanny", latin);

  // A school-life staff member with web access, linked to the first class.
  TypeAutorisationPersonnel profil;
  b.XiAutorisationPersonnel()->InitialiserArticle(profil);
  profil.Libelle = u"Essai : vie scolaire";
  TypePersonnel personnel;
  b.XiPersonnel()->InitialiserArticle(personnel);
  personnel.Nom = u"ESSAI";
  personnel.Prenom = u"Gaëlle";
  personnel.NumeroAutorisation = b.XiAutorisationPersonnel()->Creer(profil);
  personnel.NumeroAuthentifiant = AuthentifiantEssai(GAut_Tarvik, GConnex_PersonnelProfs, comptes[kPersonnel]);
  personnel.NumeroAuthentifiantENT = AuthentifiantEssai(GAut_ENT, GConnex_PersonnelProfs, comptes[kPersonnel]);
  TypeRelationPersonnelRessource lien;
  b.XiRelationPersonnelRessource()->InitialiserArticle(lien);
  lien.NumeroPersonnel = b.XiPersonnel()->Creer(personnel);
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = FClasses[0].Numero;
  b.XiRelationPersonnelRessource()->Creer(lien);

  // The guardian of 3A's first pupil, in the final year (the brevet and
  // report-card fixture's pupil of 3ème): the family's view of the pages
  // that only a final-year pupil has. Made last, so that no row made
  // before stands at another number.
  const size_t troisieme = ClassesBulletinsEssai()[2];
  if (troisieme >= FClasses.size() || FClasses[troisieme].Eleves.empty())
    throw Exception(u"La base est trop petite pour les comptes d'essai");
  rattacher(responsable(comptes[kParentTroisieme], u"ESSAI", u"Hugo"), FClasses[troisieme].Eleves[0]);
}

// The settings service of the web publication, over the table itself: what
// the main server's does for the default tree of a new base (a row it
// creates holds its values as defaults too).
class TServicePublicationGeneree : public TObjetInterfacable, public IServicePublicationSurInternet {
 public:
  explicit TServicePublicationGeneree(TXiPublicationSurInternet* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServicePublicationSurInternet* CommeInterface() { return this; }

  void Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, TypeHttpVariable ATypeVariable,
             const Chaine& AValeur, uint32_t ARang, bool APublie, uint32_t& ANumeroCree) override {
    TypePublicationSurInternet noeud;
    FTable->InitialiserArticle(noeud);
    noeud.IdentPere = AIdentPere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.TypeVariable = ATypeVariable;
    noeud.Valeur = noeud.ValeurParDefaut = AValeur;
    noeud.Rang = noeud.RangParDefaut = ARang;
    noeud.Publie = noeud.PublieParDefaut = APublie;
    ANumeroCree = FTable->Creer(noeud);
  }
  void ModifierValeur(uint32_t ANumero, const Chaine& AValeur, bool AModifie) override {
    Changer(ANumero, [&](TypePublicationSurInternet& ANoeud) {
      ANoeud.Valeur = AValeur;
      ANoeud.ValeurModifie = AModifie;
      if (!AModifie) ANoeud.ValeurParDefaut = AValeur;
    });
  }
  void ModifierRang(uint32_t ANumero, uint32_t ARang, bool AModifie) override {
    Changer(ANumero, [&](TypePublicationSurInternet& ANoeud) {
      ANoeud.Rang = ARang;
      ANoeud.RangModifie = AModifie;
      if (!AModifie) ANoeud.RangParDefaut = ARang;
    });
  }
  void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override {
    Changer(ANumero, [&](TypePublicationSurInternet& ANoeud) {
      ANoeud.Publie = APublie;
      ANoeud.PublieModifie = AModifie;
      if (!AModifie) ANoeud.PublieParDefaut = APublie;
    });
  }
  void Supprimer(uint32_t ANumero) override { FTable->Supprimer(ANumero); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePublicationGeneree, IServicePublicationSurInternet>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  template <class F>
  void Changer(uint32_t ANumero, F AChangement) {
    TypePublicationSurInternet noeud;
    FTable->LireArticle(ANumero, noeud);
    AChangement(noeud);
    FTable->Modifier(ANumero, noeud);
  }
  TXiPublicationSurInternet* FTable;
};

void TGenerateur::Publication() {
  TListeProxiesServicesInvocables services;
  IPtr<IServicePublicationSurInternet> service(
      (new TServicePublicationGeneree(FBase.XiPublicationSurInternet()))->CommeInterface());
  services.RecenserProxy(IServicePublicationSurInternet::IID, service.get());
  TListeProxiesServicesInvocables* avant = FBase.Services();
  FBase.SetServices(&services);
  try {
    TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(&FBase, false);
    gestionnaire.InitialiserArticlesPredefinis(false);
    // Every space published, the mobile ones too, as a school that opens
    // them all sets it: the login fixture logs in to each.
    TXiPublicationSurInternet* publication = FBase.XiPublicationSurInternet();
    for (const TypeGenreEspace espace : {Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
                                         Espace_Academie, Espace_Etablissement, Mobile_Eleve, Mobile_Parent,
                                         Mobile_Professeur}) {
      const uint32_t numero = publication->NumeroEspace(espace);
      if (numero != 0 && !publication->EstEspacePublie(espace)) service->ModifierPublie(numero, true, true);
    }
  } catch (...) {
    FBase.SetServices(avant);
    throw;
  }
  FBase.SetServices(avant);
}

void TGenerateur::FichiersExternes(const Chaine& ARacine) {
  // Kind 1: documents attached to lessons; kind 7: the establishment's
  // documents; kind 6: the pictures of a web category (all three published
  // by the web server); kind 2: a letter, which stays private. Each under the
  // sub-folder the grades product gives its kind.
  struct TFichierModele {
    uint32_t Genre;
    const char16_t* Chemin;
    int32_t Taille;
  };
  static const TFichierModele kFichiers[] = {
      {7, u"Reglement_interieur.pdf", 200000},
      {7, u"Calendrier_2025-2026.pdf", 18432},
      {1, u"Maths/Exercices_fractions.pdf", 9216},
      {1, u"Francais/Lecture_Le_Petit_Prince.txt", 3072},
      {6, u"Actualites/Sortie au musee.jpg", 6144},
      {2, u"Lettre_rentree.pdf", 4096},
  };
  const Chaine identifiant = UIntToStr(FBase.ParametresPropriete()->GetIdentificateur());
  for (const TFichierModele& modele : kFichiers) {
    std::vector<uint8_t> contenu(static_cast<size_t>(modele.Taille));
    for (uint8_t& octet : contenu) octet = static_cast<uint8_t>(FTirage.Mot() >> 24);
    const Chaine sousDossier = SousDossierFichiersExternes(modele.Genre, identifiant);
    const Chaine chemin = ARacine + u"/" + sousDossier + u"/" + modele.Chemin;
    const Chaine dossier = chemin.substr(0, chemin.rfind(u'/'));
    if (!CreerRepertoires(dossier) || !EcrireFichierAtomique(chemin, contenu))
      throw Exception(u"Impossible d'écrire le fichier externe " + chemin);

    TypeFichierExterne fichier;
    FBase.XiFichierExterne()->InitialiserArticle(fichier);
    fichier.Genre = modele.Genre;
    fichier.CheminRelatif = modele.Chemin;
    fichier.Taille = modele.Taille;
    fichier.Checksum = Hachage::MD5EnHexa(Hachage::MD5Buffer(contenu.data(), contenu.size()));
    FBase.XiFichierExterne()->Creer(fichier);
  }
}

void TGenerateur::SemaineEssai() {
  TBaseSemaineEssai donnees;
  donnees.Base = &FBase;
  for (size_t c = 0; c < 2 && c < FClasses.size(); ++c) {
    TClasseEssai& classe = donnees.Classes[c];
    classe.Numero = FClasses[c].Numero;
    classe.Eleves = FClasses[c].Eleves;
    classe.Services.assign(FClasses[c].Services.begin(), FClasses[c].Services.end());
    // The teachers by subject, as row numbers.
    for (int32_t m = 0; m < kNbMatieres; ++m)
      classe.Professeurs.push_back(FClasses[c].Services[m] != 0 ? FProfesseurs[FClasses[c].Professeurs[m]] : 0);
  }
  donnees.Matieres.assign(FMatieres.begin(), FMatieres.end());
  donnees.NiveauSixieme = FNiveaux[0];
  donnees.Salles = FSalles;
  donnees.PlacesParJour = FPlacesParJour;
  donnees.PlacesParHeure = FPlacesParHeure;
  donnees.DomaineAnnee = FDomaineAnnee;
  donnees.DateModification = FDateModification;
  AjouterSemaineEssai(donnees);
  PublierOngletsEssai(FBase);
}

void TGenerateur::BulletinsEssai() {
  TBaseBulletinsEssai donnees;
  donnees.Base = &FBase;
  const std::array<size_t, 3> classes = ClassesBulletinsEssai();
  for (size_t c = 0; c < 3; ++c) {
    if (classes[c] >= FClasses.size()) throw Exception(u"La base est trop petite pour les bulletins d'essai");
    const TClasseGeneree& generee = FClasses[classes[c]];
    TClasseEssai& classe = donnees.Classes[c];
    classe.Numero = generee.Numero;
    classe.Eleves = generee.Eleves;
    classe.Services.assign(generee.Services.begin(), generee.Services.end());
    for (int32_t m = 0; m < kNbMatieres; ++m)
      classe.Professeurs.push_back(generee.Services[m] != 0 ? FProfesseurs[generee.Professeurs[m]] : 0);
  }
  donnees.Matieres.assign(FMatieres.begin(), FMatieres.end());
  donnees.NiveauTroisieme = FNiveaux[3];
  donnees.Professeur = FProfesseurs[0];
  const TypeGenrePeriodeNotation trimestres[3] = {pnTrimestre1, pnTrimestre2, pnTrimestre3};
  for (size_t t = 0; t < 3; ++t)
    donnees.Trimestres[t] = FBase.XiPeriodeNotation()->NumeroPeriodePredefinie(trimestres[t]);
  donnees.DateModification = FDateModification;
  AjouterBulletinsEssai(donnees);
}

// The subjects the realistic school adds, with the subject whose teachers
// take them, and the levels that have them (up to twelve services a class).
struct TMatiereAjoutee {
  const char16_t* Code;
  const char16_t* Libelle;
  int32_t MatiereProfesseurs;
};
const TMatiereAjoutee kMatieresAjoutees[] = {
    {u"CHORA", u"Chorale", 10},
    {u"SNT", u"Sciences numériques et technologie", 7},
    {u"ORIEN", u"Accompagnement au choix de l'orientation", 2},
    {u"ENSSC", u"Enseignement scientifique", 5},
    {u"LAT-O", u"Latin (option)", 0},
};
constexpr size_t kChorale = 0, kSNT = 1, kOrientation = 2, kEnseignementScientifique = 3, kLatinOption = 4;
std::vector<size_t> MatieresAjouteesDuNiveau(int32_t ANiveau) {
  if (ANiveau == 0) return {kChorale};
  if (ANiveau == 4) return {kSNT, kOrientation};
  if (ANiveau >= 5) return {kEnseignementScientifique, kOrientation};
  return {};
}

void TGenerateur::EcoleRealiste() {
  TTirage& tirage = FTirageEcole;
  TBaseXiVlm& b = FBase;
  const std::array<size_t, 3> classesEssai = ClassesBulletinsEssai();
  const std::set<size_t> essai(classesEssai.begin(), classesEssai.end());
  auto estClasseEssai = [&](size_t AIndice) { return essai.count(AIndice) != 0; };

  // Each pupil's own level, so that his marks hold together over the year.
  std::vector<int32_t> niveauEleve(b.XiEleve()->PlusGrandNumero() + 1, 0);
  for (int32_t& niveau : niveauEleve) niveau = tirage.Entre(-450, 450);
  auto note = [&](uint32_t AEleve, TypeNote ABareme) -> TypeNote {
    const uint32_t code = tirage.Entier(1000);
    if (code < 30) return cNoteAbsent;
    if (code < 40) return cNoteDispense;
    if (code < 50) return cNoteNonNote;
    if (code < 55) return cNoteInapte;
    if (code < 65) return cNoteNonRendu;
    // Two draws of their own, in this order.
    const int32_t ecart = tirage.Entre(-350, 350);
    const int32_t bruit = tirage.Entre(-250, 250);
    const int32_t surVingt = std::clamp(1250 + niveauEleve[AEleve] + ecart + bruit, 0, 2000);
    // On the assessment's scale, to the half point.
    const int32_t centiemes = surVingt * static_cast<int32_t>(ABareme >> 8) / 20;
    const int32_t demiPoints = (centiemes + 25) / 50;
    return Type_Note::ConstruireNote(static_cast<uint8_t>(demiPoints / 2), static_cast<uint8_t>(demiPoints % 2 * 50));
  };

  static const char16_t* const natures[] = {u"Contrôle", u"Devoir maison", u"Interrogation", u"Exposé", u"Évaluation",
                                            u"Travail de groupe", u"Oral"};
  // Creation instants must differ within a service: a counter of our own
  // after the generated ones.
  std::map<uint32_t, uint32_t> creations;
  auto devoirs = [&](uint32_t AService, const std::vector<uint32_t>& AEleves,
                     const std::vector<TPeriodeGeneree>& APeriodes, int32_t AParPeriode) {
    for (const TPeriodeGeneree& periode : APeriodes) {
      for (int32_t d = 0; d < AParPeriode; ++d) {
        TypeDevoir devoir;
        b.XiDevoir()->InitialiserArticle(devoir);
        devoir.IdentifiantGUID = tirage.Guid();
        devoir.NumeroService = AService;
        TDateTime date = periode.Debut + tirage.Entier(static_cast<uint32_t>(periode.Fin - periode.Debut - 7));
        while (b.ParametresGrille()->GetRangJourDeDate(date) >= 5) date += 1;
        devoir.DateDevoir = date;
        const uint32_t coefficient = tirage.Entier(10);
        devoir.Coefficient = coefficient < 6   ? cNoteCoefficientNeutre
                             : coefficient < 9 ? Type_Note::ConstruireNote(2, 0)
                                               : Type_Note::ConstruireNote(0, 50);
        devoir.Bareme = tirage.Chance(20) ? Type_Note::ConstruireNote(10, 0) : cNoteBaremeParDefaut;
        devoir.NatureDevoir = tirage.Parmi(natures);
        if (tirage.Chance(10)) devoir.Commentaire = u"Chapitre " + IntToStr(tirage.Entre(1, 12));
        devoir.DateCreation = date - 7 + (1000 + ++creations[AService]) / 86400000.0;
        // A few are published long after they were marked.
        devoir.DatePublication = date + (tirage.Chance(5) ? 45 : 7);
        const uint32_t numero = b.XiDevoir()->Creer(devoir);
        TypeRelationDevoirService lien;
        b.XiRelationDevoirService()->InitialiserArticle(lien);
        lien.NumeroDevoir = numero;
        lien.NumeroService = AService;
        lien.NumeroPeriodeNotationPrincipale = periode.Numero;
        b.XiRelationDevoirService()->Creer(lien);
        for (const uint32_t eleve : AEleves) {
          TypeNoteDEleve ligne;
          b.XiNoteDEleve()->InitialiserArticle(ligne);
          ligne.NumeroEleve = eleve;
          ligne.NumeroDevoir = numero;
          ligne.Note = note(eleve, devoir.Bareme);
          b.XiNoteDEleve()->Creer(ligne);
        }
      }
    }
  };
  auto service = [&](TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                     uint32_t AProfesseur, uint32_t AIdentPere) {
    return CreerServiceEssai<TXiService, TypeService>(
        *b.XiService(),
        [&](TypeService& ALigne) {
          ALigne.GenreService = AGenre;
          ALigne.NumeroMatiere = AMatiere;
          ALigne.NumeroClasse = AClasse;
          ALigne.NumeroGroupe = AGroupe;
          ALigne.NumeroProfesseur = AProfesseur;
          // No lesson in the timetable: no weekly hours (a sub-subject's
          // are its subject's).
          ALigne.VolumeHoraire = 0;
        },
        AIdentPere);
  };
  auto professeurDe = [&](int32_t AMatiere) {
    const std::vector<size_t>& candidats = FProfesseursDeMatiere[AMatiere];
    size_t choisi = candidats.front();
    for (const size_t candidat : candidats)
      if (FHeuresProfesseur[candidat] < FHeuresProfesseur[choisi]) choisi = candidat;
    FHeuresProfesseur[choisi] += 2;
    return FProfesseurs[choisi];
  };
  const int32_t supplementaires = FDimensions.NotesParServiceEtPeriode - FDimensions.DevoirsParServiceEtPeriode;

  // Subjects and sub-subjects.
  std::array<uint32_t, std::size(kMatieresAjoutees)> matieres{};
  for (size_t m = 0; m < std::size(kMatieresAjoutees); ++m) {
    TypeMatiere matiere;
    b.XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = kMatieresAjoutees[m].Code;
    matiere.Libelle = kMatieresAjoutees[m].Libelle;
    matiere.LibelleLong = kMatieresAjoutees[m].Libelle;
    matiere.CouleurMatiere = static_cast<int32_t>(tirage.Mot() & 0xFFFFFF);
    matiere.ValeurTriMatiere = kNbMatieres + static_cast<int32_t>(m);
    matieres[m] = b.XiMatiere()->Creer(matiere);
  }
  std::array<uint32_t, 2> sousMatieres{};
  const char16_t* const libellesSousMatieres[2] = {u"Écrit", u"Oral"};
  for (size_t s = 0; s < 2; ++s) {
    TypeSousMatiere sousMatiere;
    b.XiSousMatiere()->InitialiserArticle(sousMatiere);
    sousMatiere.NumeroMatiereMere = FMatieres[0];
    sousMatiere.Libelle = libellesSousMatieres[s];
    sousMatieres[s] = b.XiSousMatiere()->Creer(sousMatiere);
  }

  // Services up to twelve a class, the 4ème's French by written and oral
  // sub-subjects, the marks up to the size's count, general coefficients
  // of the lycée.
  for (size_t c = 0; c < FClasses.size(); ++c) {
    if (estClasseEssai(c)) continue;
    TClasseGeneree& classe = FClasses[c];
    const std::vector<TPeriodeGeneree> periodes = PeriodesDeClasse(classe);
    for (int32_t m = 0; m < kNbMatieres; ++m) {
      if (classe.Services[m] == 0) continue;
      if (classe.Niveau == 2 && m == 0) {
        TypeService francais;
        b.XiService()->LireArticle(classe.Services[m], francais);
        francais.AfficherSousMatiere = true;
        francais.AfficherMoyenneSousMatiere = true;
        francais.AppreciationParSousService = true;
        b.XiService()->Modifier(classe.Services[m], francais);
        for (const uint32_t sousMatiere : sousMatieres) {
          const uint32_t sousService = service(GS_SousMatiere, sousMatiere, classe.Numero, 0,
                                               francais.NumeroProfesseur, francais.Ident);
          LierServiceAuxPeriodes(sousService, classe);
          devoirs(sousService, classe.Eleves, periodes, (supplementaires + 1) / 2);
        }
        continue;
      }
      devoirs(classe.Services[m], classe.Eleves, periodes, supplementaires);
    }
    for (const size_t ajoutee : MatieresAjouteesDuNiveau(classe.Niveau)) {
      const uint32_t numero = service(GS_Matiere, matieres[ajoutee], classe.Numero, 0,
                                      professeurDe(kMatieresAjoutees[ajoutee].MatiereProfesseurs), 0);
      LierServiceAuxPeriodes(numero, classe);
      devoirs(numero, classe.Eleves, periodes, FDimensions.NotesParServiceEtPeriode);
    }
    if (EstNiveauSemestriel(classe.Niveau)) {
      for (const TPeriodeGeneree& periode : periodes) {
        for (const int32_t m : {0, 1}) {
          TypeCoefficientGeneral coefficient;
          b.XiCoefficientGeneral()->InitialiserArticle(coefficient);
          coefficient.NumeroMatiere = FMatieres[m];
          coefficient.NumeroClasse = classe.Numero;
          coefficient.NumeroPeriodeNotation = periode.Numero;
          coefficient.Coefficient = Type_Note::ConstruireNote(static_cast<uint8_t>(classe.Niveau == 6 ? 3 : 2), 0);
          b.XiCoefficientGeneral()->Creer(coefficient);
        }
      }
    }
  }

  // A Latin option group for each level from 5ème to 3ème: four pupils of
  // each of its classes, with a group service of a French teacher.
  for (int32_t niveau = 1; niveau <= 3; ++niveau) {
    std::vector<uint32_t> membres;
    for (size_t c = 0; c < FClasses.size(); ++c) {
      if (FClasses[c].Niveau != niveau || estClasseEssai(c)) continue;
      for (size_t e = 10; e < 14 && e < FClasses[c].Eleves.size(); ++e) membres.push_back(FClasses[c].Eleves[e]);
    }
    if (membres.empty()) continue;
    TypeGroupe groupe;
    b.XiGroupe()->InitialiserArticle(groupe);
    groupe.NomQEL = groupe.NomVIRAMEL = Chaine(kPrefixesClasses[niveau]) + u" Latin";
    groupe.NumeroNiveau = FNiveaux[niveau];
    groupe.Effectif = static_cast<uint32_t>(membres.size());
    groupe.GenreNotation = TypeGenreNotation::Trimestrielle;
    groupe.Visible = true;
    const uint32_t numeroGroupe = b.XiGroupe()->Creer(groupe);
    for (const uint32_t eleve : membres) {
      TypeRelationRessourceEleve membre;
      b.XiRelationRessourceEleve()->InitialiserArticle(membre);
      membre.GenreRessource = TypeGenreRessource::Groupe;
      membre.NumeroRessource = numeroGroupe;
      membre.NumeroEleve = eleve;
      membre.DateDebut = FDebut;
      membre.DateFin = FFin;
      b.XiRelationRessourceEleve()->Creer(membre);
    }
    const uint32_t numero = service(GS_Matiere, matieres[kLatinOption], 0, numeroGroupe, professeurDe(0), 0);
    const std::vector<TPeriodeGeneree> trimestres(FTrimestres.begin(), FTrimestres.end());
    for (const TPeriodeGeneree& periode : trimestres) {
      TypeRelationPeriodeNotationService lien;
      b.XiRelationPeriodeNotationService()->InitialiserArticle(lien);
      lien.NumeroService = numero;
      lien.NumeroPeriodeNotation = periode.Numero;
      b.XiRelationPeriodeNotationService()->Creer(lien);
    }
    devoirs(numero, membres, trimestres, FDimensions.NotesParServiceEtPeriode);
  }

  // Report-card models of the collège and of the lycée, published ten days
  // after each period.
  uint32_t entete = 0;
  for (const uint32_t numero : NumerosDe(*b.XiBulletin())) {
    TypeBulletin existant;
    b.XiBulletin()->LireArticle(numero, existant);
    if (entete == 0) entete = existant.NumeroEntete;
  }
  auto modele = [&](const char16_t* ANom, bool ALycee) {
    TypeBulletin bulletin;
    b.XiBulletin()->InitialiserArticle(bulletin);
    bulletin.NumeroEntete = entete;
    bulletin.Nom = ANom;
    bulletin.Titre = ALycee ? u"Bulletin semestriel" : u"Bulletin trimestriel";
    bulletin.AfficherCoefficient = true;
    bulletin.AfficherMoyenneEleve = true;
    bulletin.AfficherMoyenneClasse = true;
    bulletin.AfficherMoyenneInfSup = true;
    bulletin.AfficherRappelMoyenne = true;
    bulletin.AfficherMoyenneAnnuelle = true;
    bulletin.AfficherClassementEleve = ALycee;
    bulletin.AfficherNombreDevoirs = !ALycee;
    bulletin.AfficherMoyenneGenerale = true;
    bulletin.Appreciations[0] = {u"Appréciation", true};
    bulletin.Appreciations[1] = {u"aucune", false};
    bulletin.Appreciations[2] = {u"aucune", false};
    bulletin.NombreAppreciations = 1;
    bulletin.AppreciationsGenerales[AG_Globale] = {u"Appréciation globale", true};
    bulletin.AppreciationsGenerales[AG_CPE] = {u"Vie scolaire", true};
    bulletin.AppreciationsGenerales[AG_Mention] = {u"Mention", true};
    bulletin.NombreAppreciationsGenerales = 3;
    bulletin.AfficherAbsences_Pied = true;
    bulletin.AfficherRetards_Pied = true;
    bulletin.OrientationVisible[CO_DemandeFamilleT2] = true;
    bulletin.OrientationVisible[CO_AvisConseil] = true;
    bulletin.AfficherResponsable = true;
    bulletin.NomSignataire = u"Le chef d'établissement";
    return b.XiBulletin()->Creer(bulletin);
  };
  const uint32_t bulletinCollege = modele(u"Bulletin collège", false);
  const uint32_t bulletinLycee = modele(u"Bulletin lycée", true);
  for (size_t c = 0; c < FClasses.size(); ++c) {
    if (estClasseEssai(c)) continue;
    for (const TPeriodeGeneree& periode : PeriodesDeClasse(FClasses[c])) {
      const uint32_t numero = b.XiRelationPeriodeNotationClasse()->NumeroRelation(FClasses[c].Numero, periode.Numero);
      if (numero == 0) continue;
      TypeRelationPeriodeNotationClasse lien;
      b.XiRelationPeriodeNotationClasse()->LireArticle(numero, lien);
      lien.NumeroBulletin = EstNiveauSemestriel(FClasses[c].Niveau) ? bulletinLycee : bulletinCollege;
      lien.DatePublicationBulletin = periode.Fin + 10;
      lien.DatePublicationReleve = periode.Fin + 10;
      b.XiRelationPeriodeNotationClasse()->Modifier(numero, lien);
    }
  }

  // Mentions (those the base has, else ours), appreciations and mentions of
  // the first period.
  auto mention = [&](TypeOrigineCreationMention AOrigine, const char16_t* ALibelle) {
    for (const uint32_t numero : NumerosDe(*b.XiMention())) {
      TypeMention ligne;
      b.XiMention()->LireArticle(numero, ligne);
      if (ligne.OrigineCreation == AOrigine || AnsiCompareText(ligne.Libelle, ALibelle) == 0) return numero;
    }
    TypeMention ligne;
    b.XiMention()->InitialiserArticle(ligne);
    ligne.OrigineCreation = AOrigine;
    ligne.Libelle = ALibelle;
    return b.XiMention()->Creer(ligne);
  };
  const uint32_t mentions[3] = {mention(OCMent_Expl_Felicitations, u"Félicitations"),
                                mention(OCMent_Expl_Encouragements, u"Encouragements"),
                                mention(OCMent_Expl_AvertissementDeTravail, u"Avertissement travail")};
  auto appreciation = [&](uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode, uint32_t ARang,
                          const Chaine& ATexte) {
    TypeAppreciation ligne;
    b.XiAppreciation()->InitialiserArticle(ligne);
    ligne.NumeroEleve = AEleve;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = APeriode;
    ligne.Rang = ARang;
    ligne.Intitule = ATexte;
    b.XiAppreciation()->Creer(ligne);
  };
  for (size_t c = 0; c < FClasses.size(); ++c) {
    if (estClasseEssai(c)) continue;
    const TClasseGeneree& classe = FClasses[c];
    const uint32_t premiere = PeriodesDeClasse(classe).front().Numero;
    const TypeListeCardinal services = b.XiService()->NumerosServicesDeClasse(classe.Numero, false);
    for (int32_t s = 0; s < services.Count(); ++s) {
      appreciation(0, classe.Numero, services.Element(s), premiere, 9, tirage.Parmi(kAppreciationsService));
      for (const uint32_t eleve : classe.Eleves)
        appreciation(eleve, classe.Numero, services.Element(s), premiere, 1, tirage.Parmi(kAppreciationsService));
    }
    for (const uint32_t eleve : classe.Eleves) {
      appreciation(eleve, classe.Numero, 0, premiere, 1 + AG_Globale, tirage.Parmi(kAppreciationsGenerales));
      const uint32_t tirageMention = tirage.Entier(100);
      if (tirageMention >= 30) continue;
      TypeRelationPeriodeNotationEleve lien;
      b.XiRelationPeriodeNotationEleve()->InitialiserArticle(lien);
      lien.NumeroPeriodeNotation = premiere;
      lien.NumeroEleve = eleve;
      lien.NumeroMention = mentions[tirageMention < 10 ? 0 : tirageMention < 25 ? 1 : 2];
      b.XiRelationPeriodeNotationEleve()->Creer(lien);
    }
  }

  // Orientation wishes of the final-year classes (3ème, Terminale): the
  // family's wishes of the second trimester or the first semester, with the
  // council's opinion.
  auto orientation = [&](int32_t ANiveau, const char16_t* ALibelle) {
    for (const uint32_t numero : NumerosDe(*b.XiOrientation())) {
      TypeOrientation ligne;
      b.XiOrientation()->LireArticle(numero, ligne);
      if (ligne.Libelle == ALibelle) return numero;
    }
    TypeOrientation ligne;
    b.XiOrientation()->InitialiserArticle(ligne);
    ligne.Libelle = ALibelle;
    const uint32_t numero = b.XiOrientation()->Creer(ligne);
    TypeRelationOrientationNiveau lien;
    b.XiRelationOrientationNiveau()->InitialiserArticle(lien);
    lien.NumeroNiveau = FNiveaux[ANiveau];
    lien.NumeroOrientation = numero;
    b.XiRelationOrientationNiveau()->Creer(lien);
    return numero;
  };
  const std::vector<uint32_t> orientationsTroisieme = {orientation(3, u"2nde générale et technologique"),
                                                       orientation(3, u"2nde professionnelle"),
                                                       orientation(3, u"1re année de CAP")};
  const std::vector<uint32_t> orientationsTerminale = {
      orientation(6, u"Licence"), orientation(6, u"Classe préparatoire aux grandes écoles"),
      orientation(6, u"Brevet de technicien supérieur"), orientation(6, u"Bachelor universitaire de technologie")};
  for (size_t c = 0; c < FClasses.size(); ++c) {
    const TClasseGeneree& classe = FClasses[c];
    if (estClasseEssai(c) || (classe.Niveau != 3 && classe.Niveau != 6)) continue;
    const std::vector<uint32_t>& choix = classe.Niveau == 3 ? orientationsTroisieme : orientationsTerminale;
    for (const uint32_t eleve : classe.Eleves) {
      const uint32_t voeux = 1 + tirage.Entier(2);
      for (uint32_t rang = 1; rang <= voeux; ++rang) {
        TypeOrientationEleve ligne;
        b.XiOrientationEleve()->InitialiserArticle(ligne);
        ligne.NumeroEleve = eleve;
        ligne.GenreOrientation = CO_DemandeFamilleT2;
        ligne.Ordre = rang;
        ligne.NumeroOrientation = choix[tirage.Entier(static_cast<uint32_t>(choix.size()))];
        ligne.AvisConseil = static_cast<TypeAvisOrientation>(tirage.Entier(5));
        b.XiOrientationEleve()->Creer(ligne);
      }
    }
  }

  // The brevet series of the 3ème: its disciplines (meta-subjects) and each
  // pupil's subjects in them.
  auto metaMatiere = [&](const char16_t* ALibelle, const char16_t* ALibelleLong) {
    for (const uint32_t numero : NumerosDe(*b.XiMetaMatiere())) {
      TypeMetaMatiere ligne;
      b.XiMetaMatiere()->LireArticle(numero, ligne);
      if (AnsiCompareText(ligne.Libelle, ALibelle) == 0) return numero;
    }
    TypeMetaMatiere ligne;
    b.XiMetaMatiere()->InitialiserArticle(ligne);
    ligne.Libelle = ALibelle;
    ligne.LibelleLong = ALibelleLong;
    ligne.EstAffichee = true;
    ligne.Ordre = b.XiMetaMatiere()->NbArticles() + 1;
    return b.XiMetaMatiere()->Creer(ligne);
  };
  struct TDiscipline {
    const char16_t* Libelle;
    const char16_t* LibelleLong;
    std::vector<int32_t> Matieres;
    uint32_t Coefficient;
  };
  const TDiscipline disciplines[] = {
      {u"FRANCAIS", u"Français", {0}, 1},
      {u"MATHEMATIQUES", u"Mathématiques", {1}, 1},
      {u"HISTOIRE-GEOGRAPHIE", u"Histoire-géographie et enseignement moral et civique", {2, 13}, 1},
      {u"SCIENCES", u"Sciences", {5, 6, 7}, 1},
      {u"LANGUE VIVANTE", u"Langue vivante étrangère", {3}, 1},
      {u"EPS", u"Éducation physique et sportive", {8}, 1},
      {u"HISTOIRE DES ARTS", u"Histoire des arts", {9, 10}, 2},
  };
  TypeExamenScolaire examen;
  b.XiExamenScolaire()->InitialiserArticle(examen);
  examen.OrigineCreation = OCES_Utilisateur;
  examen.Abreviation = u"G";
  examen.LibelleCourt = u"Générale";
  examen.LibelleLong = u"générale";
  const uint32_t numeroExamen = b.XiExamenScolaire()->Creer(examen);
  std::vector<std::pair<uint32_t, const TDiscipline*>> metas;
  uint32_t ordre = 0;
  for (const TDiscipline& discipline : disciplines) {
    TypeRelationExamenScolaireMetaMatiere relation;
    b.XiRelationExamenScolaireMetaMatiere()->InitialiserArticle(relation);
    relation.NumeroExamenScolaire = numeroExamen;
    relation.NumeroMetaMatiere = metaMatiere(discipline.Libelle, discipline.LibelleLong);
    relation.Ordre = ++ordre;
    relation.Coefficient = Type_Note::ConstruireNote(static_cast<uint8_t>(discipline.Coefficient), 0);
    b.XiRelationExamenScolaireMetaMatiere()->Creer(relation);
    metas.emplace_back(relation.NumeroMetaMatiere, &discipline);
  }
  for (size_t c = 0; c < FClasses.size(); ++c) {
    const TClasseGeneree& classe = FClasses[c];
    if (estClasseEssai(c) || classe.Niveau != 3) continue;
    for (const uint32_t eleve : classe.Eleves) {
      TypeEleve ligne;
      b.XiEleve()->LireArticle(eleve, ligne);
      ligne.NumeroExamenScolaire = numeroExamen;
      b.XiEleve()->Modifier(eleve, ligne);
      for (const auto& [meta, discipline] : metas) {
        for (const int32_t m : discipline->Matieres) {
          if (classe.Services[m] == 0) continue;
          TypeRelationMetaMatiereEleve lien;
          b.XiRelationMetaMatiereEleve()->InitialiserArticle(lien);
          lien.NumeroMetaMatiere = meta;
          lien.NumeroEleve = eleve;
          lien.NumeroMatiere = FMatieres[m];
          b.XiRelationMetaMatiereEleve()->Creer(lien);
        }
      }
    }
  }

  // School-life files: one pupil in twelve has one, of any category, its
  // behaviour files holding his first lateness, the others his first
  // absence.
  struct TMotif {
    TypeGenreCategorieDossier Categorie;
    const char16_t* Libelle;
  };
  static const TMotif kMotifs[] = {{CD_Comportement, u"Insolence"},       {CD_Comportement, u"Bavardages répétés"},
                                   {CD_Sante, u"Malaise en classe"},      {CD_Social, u"Déménagement"},
                                   {CD_Social, u"Difficultés familiales"}, {CD_Divers, u"Objet perdu"}};
  std::vector<std::pair<TypeGenreCategorieDossier, uint32_t>> motifs;
  for (const TMotif& motif : kMotifs) {
    uint32_t trouve = 0;
    for (const uint32_t numero : NumerosDe(*b.XiObjetDossier())) {
      TypeObjetDossier ligne;
      b.XiObjetDossier()->LireArticle(numero, ligne);
      if (ligne.GenreCategorieDossier == motif.Categorie && ligne.Libelle == motif.Libelle) trouve = numero;
    }
    if (trouve == 0) {
      TypeObjetDossier ligne;
      b.XiObjetDossier()->InitialiserArticle(ligne);
      ligne.GenreCategorieDossier = motif.Categorie;
      ligne.Libelle = motif.Libelle;
      ligne.Couleur = 0x00C0C0C0;
      trouve = b.XiObjetDossier()->Creer(ligne);
    }
    motifs.emplace_back(motif.Categorie, trouve);
  }
  const uint32_t joursAnnee = static_cast<uint32_t>(FFin - FDebut);
  for (size_t c = 0; c < FClasses.size(); ++c) {
    if (estClasseEssai(c)) continue;
    for (const uint32_t eleve : FClasses[c].Eleves) {
      if (!tirage.Chance(8)) continue;
      const auto& [categorie, motif] = motifs[tirage.Entier(static_cast<uint32_t>(motifs.size()))];
      TypeDossier dossier;
      b.XiDossier()->InitialiserArticle(dossier);
      dossier.GenreCategorieDossier = categorie;
      dossier.NumeroEleve = eleve;
      dossier.NumeroObjetDossier = motif;
      dossier.NumeroProfesseur = FProfesseurs[FClasses[c].Professeurs[0]];
      const uint32_t jour = tirage.Entier(joursAnnee);
      const uint32_t heure = 8 + tirage.Entier(9);
      dossier.DateDossier = FDebut + jour + heure / 24.0;
      dossier.PublicationWeb = tirage.Chance(70);
      dossier.Commentaire = u"Suivi de l'élève";
      const uint32_t numero = b.XiDossier()->Creer(dossier);
      const TypeListeCardinal retards = b.XiRetard()->NumerosRetardsDEleve(eleve);
      const TypeListeCardinal absences = b.XiAbsenceEleve()->NumerosAbsencesDEleve(eleve);
      const bool parRetard = categorie == CD_Comportement;
      const TypeListeCardinal& elements = parRetard ? retards : absences;
      if (elements.Count() == 0) continue;
      TypeElementDossier element;
      b.XiElementDossier()->InitialiserArticle(element);
      element.NumeroDossier = numero;
      element.GenreElement = parRetard ? GE_Retard : GE_Absence;
      element.NumeroElement = elements.Element(0);
      element.PublicationWeb = dossier.PublicationWeb;
      b.XiElementDossier()->Creer(element);
    }
  }

  // A coefficient set "Renforcé" of the first collège class outside the
  // fixture, for its first trimester: mathematics and French at 1.00 (the
  // coefficient of a subject without one, so that no average changes), its
  // first pupil attached. Nothing drawn.
  for (size_t c = 0; c < FClasses.size(); ++c) {
    const TClasseGeneree& classe = FClasses[c];
    if (estClasseEssai(c) || EstNiveauSemestriel(classe.Niveau) || classe.Eleves.empty()) continue;
    const uint32_t periode = PeriodesDeClasse(classe).front().Numero;
    TypeJeuCoefficient jeu;
    b.XiJeuCoefficient()->InitialiserArticle(jeu);
    jeu.NumeroClasse = classe.Numero;
    jeu.NumeroPeriodeNotation = periode;
    jeu.Libelle = u"Renforcé";
    const uint32_t numeroJeu = b.XiJeuCoefficient()->Creer(jeu);
    for (const int32_t m : {0, 1}) {
      TypeCoefficientGeneral coefficient;
      b.XiCoefficientGeneral()->InitialiserArticle(coefficient);
      coefficient.NumeroMatiere = FMatieres[m];
      coefficient.NumeroJeuCoefficient = numeroJeu;
      coefficient.NumeroClasse = classe.Numero;
      coefficient.NumeroPeriodeNotation = periode;
      b.XiCoefficientGeneral()->Creer(coefficient);
    }
    TypeRelationEleveJeuCoefficient lien;
    b.XiRelationEleveJeuCoefficient()->InitialiserArticle(lien);
    lien.NumeroEleve = classe.Eleves.front();
    lien.NumeroJeuCoefficient = numeroJeu;
    lien.NumeroPeriodeNotation = periode;
    b.XiRelationEleveJeuCoefficient()->Creer(lien);
    break;
  }
}

void TGenerateur::Appreciations(TTirage& ATirage) {
  std::vector<TClasseAppreciee> generales;
  const std::array<size_t, 3> classesEssai = ClassesBulletinsEssai();
  for (size_t c = 0; c < FClasses.size(); ++c) {
    if (std::find(classesEssai.begin(), classesEssai.end(), c) != classesEssai.end()) continue;
    TClasseAppreciee classe;
    classe.Numero = FClasses[c].Numero;
    classe.Eleves = FClasses[c].Eleves;
    for (const TPeriodeGeneree& periode : PeriodesDeClasse(FClasses[c])) classe.Periodes.push_back(periode.Numero);
    generales.push_back(std::move(classe));
  }
  CompleterAppreciations(FBase, ATirage, generales);
}

// The base of the grades product as the main server holds it: its base
// object, its client-server base, its parameters file and its formatters.
struct TCoupleGenere {
  TCoupleGenere() {
    auto* personnalisation = new TPersonnalisationViraMelEssai();
    Personnalisation = IPtr<IInterface>(static_cast<IPersonnalisationNetBase*>(personnalisation));
    BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(0));
    Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                      nullptr, static_cast<IPersonnalisationNetBase*>(personnalisation),
                                                      0, BaseXi.get());
  }
  ~TCoupleGenere() {
    // The stored tables detach themselves from the tables: the base goes first.
    Base.reset();
    BaseXi.reset();
  }
  TCoupleGenere(const TCoupleGenere&) = delete;
  TCoupleGenere& operator=(const TCoupleGenere&) = delete;

  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

void LeverSiErreur(const IPtr<IResultat>& AErreur, const Chaine& AEtape) {
  if (AErreur && AErreur->EstErreur()) throw Exception(AEtape + u" : " + AErreur->GetMessage());
}

void DonnerNumeroNational(TBaseXiVlm& ABase, const Chaine& ALogin, const Chaine& ANumeroNational) {
  const uint32_t numero = EleveDeLogin(ABase, ALogin);
  TypeEleve eleve;
  if (!ABase.XiEleve()->TryLireArticle(numero, eleve)) throw Exception(u"Aucun élève de login " + ALogin);
  eleve.NumeroNational = ANumeroNational;
  if (!ABase.XiEleve()->Modifier(numero, eleve))
    throw Exception(u"Le numéro national de l'élève de login " + ALogin + u" n'est pas écrit");
}

// The blank teacher, who stands for none: the default teacher a base the
// program makes always has (its teachers' table finds him by his empty
// names on reading, and refuses to change or delete him), with his
// constraints row and his three logins "VIDE" without password. Made after
// the other rows of the school but the appreciations and families drawn
// last, so that every other row keeps its ident.
void CreerProfesseurVide(TBaseXiVlm& ABase, TTirage& ATirage) {
  const auto authentifiant = [&](TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant ligne;
    ABase.XiAuthentifiant()->InitialiserArticle(ligne);
    ligne.GenreAuthentifiant = AGenre;
    ligne.GenreConnexion = GConnex_PersonnelProfs;
    Brouiller(ATirage, u"VIDE", ligne.Login.FValeurCryptee, sizeof ligne.Login.FValeurCryptee);
    Brouiller(ATirage, u"", ligne.MotDePasse.FValeurCryptee, sizeof ligne.MotDePasse.FValeurCryptee);
    return ABase.XiAuthentifiant()->Creer(ligne);
  };
  TypeContraintesProfesseur contraintes;
  ABase.XiContraintesProfesseur()->InitialiserArticle(contraintes);
  TypeProfesseur professeur;
  ABase.XiProfesseur()->InitialiserArticle(professeur);
  professeur.NombreDOccurences = 1;
  professeur.NumeroContraintes = ABase.XiContraintesProfesseur()->Creer(contraintes);
  professeur.NumeroAuthentifiant = authentifiant(GAut_Tarvik);
  professeur.NumeroAuthentifiantENT = authentifiant(GAut_ENT);
  professeur.NumeroAuthentifiantTessarin = authentifiant(GAut_Tessarin);
  if (ABase.XiProfesseur()->Creer(professeur) == 0) throw Exception(u"Le professeur vide n'est pas créé");
}

// What the school's services make with each row and the generator writes
// straight into the tables: the follow-up row of every absence, boarding
// absence, validated meal absence and lateness, and a session of every
// punishment not yet scheduled (with the table's defaults: to be set).
void CompleterSuivisEtProgrammations(TBaseXiVlm& ABase) {
  TXiSuiviAbsenceRetard& suivis = *ABase.XiSuiviAbsenceRetard();
  auto suivre = [&](auto& ATable, TypeGenreAbsenceRetard AGenre, const std::function<bool(uint32_t)>& AConcerne) {
    for (const uint32_t numero : NumerosDe(ATable)) {
      if (!AConcerne(numero) || suivis.ExisteSuiviPere(numero, AGenre)) continue;
      TypeSuiviAbsenceRetard suivi;
      suivis.InitialiserArticle(suivi);
      suivi.GenreAbsenceRetard = AGenre;
      suivi.NumeroElement = numero;
      suivis.Creer(suivi);
    }
  };
  const auto toujours = [](uint32_t) { return true; };
  suivre(*ABase.XiAbsenceEleve(), GAR_Absence, toujours);
  suivre(*ABase.XiRetard(), GAR_Retard, toujours);
  suivre(*ABase.XiAbsenceInternat(), GAR_AbsenceInternat, toujours);
  suivre(*ABase.XiAbsenceRepas(), GAR_AbsenceRepas,
         [&](uint32_t ANumero) { return ABase.XiAbsenceRepas()->EstAbsenceValidee(ANumero); });
  TXiProgrammationPunition& programmations = *ABase.XiProgrammationPunition();
  for (const uint32_t punition : NumerosDe(*ABase.XiPunition())) {
    if (programmations.NumerosProgrammationsDePunition(punition).Length() > 0) continue;
    TypeProgrammationPunition programmation;
    programmations.InitialiserArticle(programmation);
    programmation.NumeroPunition = punition;
    programmations.Creer(programmation);
  }
}

}  // namespace

void PreparerProgramme() {
  static bool prepare = false;
  if (prepare) return;
  prepare = true;
  DeclarerAvantBase();
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IInformationApplication::IID, IInformationApplicationJV::IID},
      IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
}

bool TailleDeNom(ChaineVue ANom, TypeTailleBase& ATaille) {
  if (ANom == u"complete") {
    ATaille = TypeTailleBase::Complete;
    return true;
  }
  if (ANom == u"petite") {
    ATaille = TypeTailleBase::Petite;
    return true;
  }
  return false;
}

const std::vector<TCompteEssai>& ComptesEssai() {
  static const std::vector<TCompteEssai> kComptes = {
      {"enseignant", 3, u"ESSAI.PROF", u"Prof.Essai7", "1 8", ""},
      {"enseignant-sans-internet", 3, u"ESSAI.SANSWEB", u"SansWeb.3", "", "1:2 8:2"},
      {"enseignant-sans-saisie", 3, u"ESSAI.ALLEGE", u"Allege.5", "1 8", "1+allegee:4"},
      {"eleve", 4, u"ESSAI.ELEVE", u"Eleve.A1", "3 6", ""},
      {"parent", 5, u"ESSAI.PARENT", u"Parent.B2", "2 7", ""},
      {"parent-sans-eleve", 5, u"ESSAI.SEUL", u"Seul.Parent4", "", "2:5 7:5"},
      {"maitre-de-stage", 32, u"ESSAI.TUTEUR", u"Tuteur.C3", "4", ""},
      {"inspecteur", 33, u"ESSAI.INSPECTEUR", u"Inspect.D4", "5", ""},
      {"inspecteur-sans-professeur", 33, u"ESSAI.INSPVIDE", u"Vide.Insp6", "", "5:3"},
      {"personnel", 34, u"ESSAI.VIESCO", u"VieSco.E5", "13", ""},
      {"parent-troisieme", 5, u"ESSAI.PARENT3", u"Parent.F7", "2 7", ""},
  };
  return kComptes;
}

uint32_t EleveDeLogin(TBaseXiVlm& ABase, const Chaine& ALogin) {
  for (uint32_t numero = 1; numero <= ABase.XiEleve()->PlusGrandNumero(); ++numero) {
    TypeEleve eleve;
    TypeAuthentifiant authentifiant;
    if (ABase.XiEleve()->TryLireArticle(numero, eleve) && eleve.NumeroAuthentifiant != 0 &&
        ABase.XiAuthentifiant()->TryLireArticle(eleve.NumeroAuthentifiant, authentifiant) &&
        authentifiant.Login.GetLogin() == ALogin)
      return numero;
  }
  return 0;
}

std::vector<TCompteTable> Generer(const TOptionsGeneration& AOptions) {
  // The program's clock stands still at the end of the afternoon before the
  // school year for the whole generation: every date the tables and the
  // storage take from it is the same from run to run.
  struct THorlogeFixee {
    THorlogeFixee() { FixerHorloge(InstantGeneration()); }
    ~THorlogeFixee() { LibererHorloge(); }
  } horloge;
  TCoupleGenere couple;
  TTirage tirageBase(AOptions.Graine ^ 0x5EEDBA5Eu);
  IPtr<IResultat> erreur;
  couple.Base->CreerBase(AOptions.Sortie, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  LeverSiErreur(erreur, u"Création de la base " + AOptions.Sortie);
  couple.Base->SetIdentifiant(GUIDToString(tirageBase.Guid()));

  TGenerateur generateur(AOptions, *couple.BaseXi);
  generateur.Generer();
  const Chaine racine =
      AOptions.DossierFichiersExternes.empty() ? TNetBase::DossierPropreBase(AOptions.Sortie) : AOptions.DossierFichiersExternes;
  generateur.FichiersExternes(racine);
  if (AOptions.ComptesEssai) generateur.SemaineEssai();
  if (AOptions.ComptesEssai) AjouterActualitesEtInformationsEssai(*couple.BaseXi);
  if (AOptions.ComptesEssai) generateur.BulletinsEssai();
  generateur.EcoleRealiste();
  if (AOptions.ComptesEssai) AjouterDossiersEtListesEssai(*couple.BaseXi);
  if (AOptions.ComptesEssai) AjouterCompetencesEssai(*couple.BaseXi);
  if (AOptions.ComptesEssai) ActiverGestionB2IEssai(*couple.BaseXi);
  if (AOptions.ComptesEssai) AjouterBrevetEssai(*couple.BaseXi);
  if (AOptions.ComptesEssai) AjouterFicheScolaireEssai(*couple.BaseXi);
  if (AOptions.ComptesEssai && !AOptions.NumeroNationalEssai.empty())
    DonnerNumeroNational(*couple.BaseXi, u"ESSAI.ELEVE", AOptions.NumeroNationalEssai);
  TTirage tirageVide(AOptions.Graine ^ 0x0B1A4Cu);
  if (AOptions.ComptesEssai) CreerProfesseurVide(*couple.BaseXi, tirageVide);
  // Every report card's appreciations and every pupil's guardians, drawn
  // after every other row and apart, so that those keep their values and
  // their idents.
  TTirage tirageAppreciations(AOptions.Graine ^ 0xA99E1A7Eu);
  generateur.Appreciations(tirageAppreciations);
  TTirage tirageFamilles(AOptions.Graine ^ 0xFA3111E5u);
  AjouterFamilles(*couple.BaseXi, tirageFamilles, InstantGeneration());
  CompleterSuivisEtProgrammations(*couple.BaseXi);

  couple.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  LeverSiErreur(erreur, u"Enregistrement de la base " + AOptions.Sortie);

  std::vector<TCompteTable> comptes;
  for (int32_t i = 0; i < couple.Base->NbNetXi(); ++i) {
    TNetXi* netXi = couple.Base->GetNetXi(i);
    if (netXi == nullptr || netXi->GetXi() == nullptr) continue;
    comptes.push_back({netXi->GetNom(), netXi->GetXi()->NbArticles()});
  }
  couple.Base->FermerBase(false, 0, nullptr, 0);
  return comptes;
}

Chaine SousDossierFichiersExternes(uint32_t AGenre, const Chaine& ANumeroBase) {
  switch (AGenre) {
    case 1: return u"DocJoint/" + ANumeroBase;
    case 2: return u"Courrier";
    case 6: return u"InternetCategorie/" + ANumeroBase;
    case 7: return u"DocJointEtablissement/" + ANumeroBase;
    default: throw Exception(u"Genre de fichier externe inconnu : " + UIntToStr(AGenre));
  }
}

}  // namespace GenerateurBaseScolaire
