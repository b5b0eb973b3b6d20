#include "web/GestionnaireRequetesHttp.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmMaitreDeStage.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmRelationInspecteurDiscipline.h"
#include "platform/Ressources.h"
#include "queries/Requetes_Autorisation.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/common/Type_GenreRessource.h"
#include "web/JournalSaisie.h"
#include "web/PagesRequetesHttp.h"
#include "web/RequeteHttpAuthentification.h"
#include "web/RequeteHttpConsultation.h"
#include "web/RequeteHttpIdentification.h"
#include "web/RequeteHttpPageCommune.h"
#include "web/RequeteHttpParametres.h"
#include "web/RequeteHttpTraitementEnCours.h"
#include "web/RessourcesWeb.h"
#include "web/TraitementReponseSaisie.h"
#include "web/VlmRequeteHttpAnnonceTransfertDeFichier.h"
#include "web/VlmRequeteHttpSaisie.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireXiVlm.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TGestionnaireRequetesHttp, TConteneurHttp, nullptr)

namespace {

// clang-format off
const TypeDeclarationRequeteFixe cRequetesFixes[] = {
    {u"PageCommune", u"TRequeteHttpPageCommune", cTousLesEspaces, cTousLesOngletsInternet},
    {u"FonctionParametres", u"TRequeteHttpParametres", cTousLesEspaces, cTousLesOngletsInternet},
    {u"Identification", u"TRequeteHttpIdentification", cTousLesEspaces, cTousLesOngletsInternet},
    {u"Authentification", u"TRequeteHttpAuthentification", cTousLesEspaces, cTousLesOngletsInternet},
    {u"AnnonceTransfertDeFichier", u"TRequeteHttpAnnonceTransfertDeFichier", TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes, Onglet_CahierDeTexte_Progression}},
};
const TypeDeclarationConsultation cConsultations[] = {
    {u"TraitementEnCours", u"TRequeteHttpTraitementEnCours", TypeVerificationConsultation::Sans, false, cTousLesEspacesSaufCommun, cTousLesOngletsInternet},
    {u"RecupererInfosConnexion", u"TRequeteHttpRecupererInfosConnexion", TypeVerificationConsultation::Sans, true, TypeListeEspaces{Espace_Parent}, cTousLesOngletsInternet},
    {u"PageActualites_Actualite", u"TRequeteHttpActualitesActualite", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Actualites}},
    {u"PageActualites_Categories", u"TRequeteHttpActualitesCategories", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Actualites}},
    {u"PageAgenda", u"TRequeteHttpAgenda", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Agenda}},
    {u"PageAppreciationsBrevetParDiscipline", u"TRequeteHttpAppreciationsBrevetParDiscipline", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {u"PageAssistantSaisieAppreciations", u"TRequeteHttpAssistantSaisieAppreciations", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsBulletin, Onglet_Saisie_AppreciationsGenerales, Onglet_Saisie_AppreciationsReleve, Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {u"PageCahierDeTexte", u"TRequeteHttpCahierDeTextes", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_CahierDeTexte, Onglet_CahierDeTextesClasse}},
    {u"PageCompte", u"TRequeteHttpCompte", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Compte}},
    {u"PageCompteEleve", u"TRequeteHttpCompteEleve", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_CompteEleve}},
    {u"PageCompteGadgets", u"TRequeteHttpCompteGadgets", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Eleve}, TypeGenresOngletInternet{Onglet_CompteGadget}},
    {u"PageEmploiDuTemps", u"TRequeteHttpEmploiDuTemps", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_EmploiDuTemps, Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_EmploiDuTempsClasse, Onglet_Affectation_Progression}},
    {u"PageEmploiDuTemps_DomainePresence", u"TRequeteHttpEmploiDuTempsDomainePresence", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_EmploiDuTemps, Onglet_EmploiDuTempsClasse, Onglet_Affectation_Progression}},
    {u"PageEmploiDuTemps_FicheCours", u"TRequeteHttpFicheCours", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_EmploiDuTemps, Onglet_EmploiDuTempsClasse, Onglet_Affectation_Progression}},
    {u"PageInfosPerso", u"TRequeteHttpInformationsPersonnelles", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Entreprise, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_InfosPerso}},
    {u"InfosEntreprise", u"TRequeteHttpInformationsEntreprise", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Entreprise}},
    {u"PageInfoMedicales", u"TRequeteHttpInfosMedicales", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_InfoMedicale}},
    {u"PageListeEvaluations", u"TRequeteHttpListeEvaluations", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_ListeEvaluation, Onglet_ListeEvaluationHistorique}},
    {u"PageListeOrientations", u"TRequeteHttpListeOrientations", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_Orientation}},
    {u"PageMenus", u"TRequeteHttpMenus", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Menus}},
    {u"PageOrientations", u"TRequeteHttpOrientations", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_Saisie_Orientation}},
    {u"PageRemplacements", u"TRequeteHttpRemplacements", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_Remplacements}},
    {u"ResultatsClasses", u"TRequeteHttpResultatsClasses", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_ResultatClasses}},
    {u"PageVacances", u"TRequeteHttpVacances", TypeVerificationConsultation::Avec, false, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Vacances}},
    {u"PageStage.General", u"TRequeteHttpStageGeneral", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationDeFinDeStage}},
    {u"PageAppreciationFinDeStage", u"TRequeteHttpStageSuivi", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationDeFinDeStage}},
    {u"ListeCDTProgressions", u"TRequeteHttpListeCDTProgression", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes, Onglet_CahierDeTexte_Progression, Onglet_Affectation_Progression}},
    {u"ListeContenuTAFsEtContenus", u"TRequeteHttpHttpListeContenuTAFsEtContenus", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes, Onglet_CahierDeTexte_Progression}},
    {u"ListeEmails", u"TRequeteHttpListeEmails", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Etablissement}, cTousLesOngletsInternet},
    {u"ListeEleves", u"TRequeteHttpListeEleves", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, cTousLesOngletsInternet},
    {u"ListeMatieres", u"TRequeteHttpListeMatieres", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Academie}, cTousLesOngletsInternet},
    {u"ListeNiveaux", u"TRequeteHttpListeNiveaux", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, cTousLesOngletsInternet},
    {u"ListeMois", u"TRequeteHttpListeMois", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise}, cTousLesOngletsInternet},
    {u"ListeAprrecioations", u"TRequeteHttpListeAppreciations", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, cTousLesOngletsInternet},
    {u"ListePiliers", u"TRequeteHttpListePiliers", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, cTousLesOngletsInternet},
    {u"ListeServicesDEvaluation", u"TRequeteHttpListeServicesDEvaluation", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_ListeEvaluation}},
    {u"PageDossiers", u"TRequeteHttpDossiers", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent}, TypeGenresOngletInternet{Onglet_Dossier}},
    {u"PageDossiers_Fenetre", u"TRequeteHttpDossiers_Fenetre", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Dossier}},
    {u"PageSuiviPluriannuel", u"TRequeteHttpSuiviPluriannuel", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent}, TypeGenresOngletInternet{Onglet_SuiviPluriannuel}},
    {u"PageFicheScolaire", u"TRequeteHttpFicheScolaire", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_FicheScolaire}},
    {u"PageFicheBrevet", u"TRequeteHttpFicheBrevet", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve}, TypeGenresOngletInternet{Onglet_FicheBrevet}},
    {u"PageNotes", u"TRequeteHttpNotes", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_Notes}},
    {u"PageEquipePedagogique", u"TRequeteHttpEquipePedagogique", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_EquipePedagogique}},
    {u"PageAppreciationsGenerales", u"TRequeteHttpAppreciationsGenerales", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsGenerales}},
    {u"PageCompetences", u"TRequeteHttpCompetence", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Competences_Releve}},
    {u"PageCompetencesB2IParEleve", u"TRequeteHttpB2IParEleve", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_B2I_ParEleve}},
    {u"PageCompetencesEnGrille", u"TRequeteHttpCompetenceEnGrille", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_B2I_ParPilier, Onglet_Competences_Grille}},
    {u"PageCompetencesParEvaluation", u"TRequeteHttpCompetenceParEvaluation", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Evaluation, Onglet_ListeEvaluation, Onglet_ListeEvaluationHistorique}},
    {u"PageCompetences_ListeLVE", u"TRequeteHttpListeLVE", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve}, TypeGenresOngletInternet{Onglet_InfoScolarite}},
    {u"PageEvaluations", u"TRequeteHttpEvaluations", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Evaluation}},
    {u"ListeCompetences", u"TRequeteHttpListeCompetences", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Competences_Releve, Onglet_B2I_ParPilier, Onglet_Competences_Grille}},
    {u"ListePaliers", u"TRequeteHttpListePaliers", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Competences_Releve, Onglet_B2I_ParEleve, Onglet_B2I_ParPilier, Onglet_Evaluation, Onglet_Competences_Grille}},
    {u"ChargeDeTravail", u"TRequeteHttpChargeDeTravail", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes}},
    {u"PageSaisieCahierDeTextes", u"TRequeteHttpSaisieCahierDeTextes", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes}},
    {u"PageSaisieCahierDeTextes_General", u"TRequeteHttpSaisieCahierDeTextes_General", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes}},
    {u"PagePresence", u"TRequeteHttpPresence", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent, Espace_Eleve, Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Absences}},
    {u"PageSaisieAbsences_General", u"TRequeteHttpAbsenceSaisie_General", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Saisie_Absences}},
    {u"PageSaisieAbsences_Cours", u"TRequeteHttpAbsenceSaisie_Cours", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Saisie_Absences}},
    {u"PageSaisieAbsences", u"TRequeteHttpAbsenceSaisie", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Saisie_Absences}},
    {u"PageMobileListeCours", u"TRequeteHttpAbsenceMobileListeCours", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Mobile_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_Absences}},
    {u"PageMobileFeuilleAppel", u"TRequeteHttpAbsenceMobileFeuilleAppel", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Mobile_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_Absences}},
    {u"PageAppreciationsBulletin", u"TRequeteHttpAppreciationsBulletin", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsBulletin}},
    {u"PageAppreciationsReleve", u"TRequeteHttpAppreciationsReleve", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsReleve}},
    {u"PageConseilDeClasse", u"TRequeteHttpConseilDeClasse", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Parent, Espace_Eleve}, TypeGenresOngletInternet{Onglet_ConseilDeClasse}},
    {u"PageBulletins", u"TRequeteHttpBulletins", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Bulletin}},
    {u"PageReleve", u"TRequeteHttpReleve", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise, Mobile_Eleve, Mobile_Parent}, TypeGenresOngletInternet{Onglet_Releve}},
    {u"ListeServices", u"TRequeteHttpListeServices", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, cTousLesOngletsInternet},
    {u"ConfirmationTransfertDeFichier", u"TRequeteHttpConfirmationTransfertDeFichier", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes, Onglet_CahierDeTexte_Progression}},
    {u"Presence", u"TRequeteHttpPresenceUtilisateur", TypeVerificationConsultation::Sans, false, cTousLesEspacesSaufCommun, cTousLesOngletsInternet},
    {u"PagePunitions", u"TRequeteHttpPunitions", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Punitions}},
    {u"LiveEdu", u"TRequeteHttpLiveEdu", TypeVerificationConsultation::Avec, false, cTousLesEspaces, cTousLesOngletsInternet},
    {u"PageDispenses", u"TRequeteHttpDispenses", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Dispenses}},
    {u"PageAbsencesEtRetards", u"TRequeteHttpAbsencesEtRetards", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Etablissement}, TypeGenresOngletInternet{Onglet_AbsencesEtRetards}},
    {u"PageSuivisAbsenceRetard", u"TRequeteHttpSuivisAbsenceRetard", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Etablissement}, TypeGenresOngletInternet{Onglet_SuivisAbsenceRetard}},
    {u"TAFCours", u"TRequeteHttpTAFCours", TypeVerificationConsultation::Avec, false, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes}},
};
const TypeDeclarationSaisie cSaisies[] = {
    {u"SaisieActualites", 8, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Actualites}},
    {u"SaisieCDTProgressions", 26, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_CahierDeTexte_Progression}},
    {u"SaisieOrientations", 9, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_Saisie_Orientation}},
    {u"SaisieNotes", 2, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_Notes}},
    {u"SaisieAppreciations", 4, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsBulletin, Onglet_Saisie_AppreciationsReleve}},
    {u"SaisieBulletin", 23, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Bulletin}},
    {u"SaisieFicheScolaire", 22, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_FicheScolaire}},
    {u"SaisieFicheBrevet", 24, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_FicheBrevet}},
    {u"SaisieAppreciationsGenerales", 5, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsGenerales}},
    {u"SaisieAppreciationsBrevetParDiscipline", 20, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {u"SaisieAppreciationReleve", 3, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationsReleve}},
    {u"SaisieCahierDeTextes", 6, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Saisie_CahierDeTextes, Onglet_Affectation_Progression}},
    {u"SaisieAbsences", 7, TypeListeEspaces{Espace_Professeur, Mobile_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Saisie_Absences}},
    {u"SaisieDossiersVieScolaire", 27, TypeListeEspaces{Espace_Professeur}, TypeGenresOngletInternet{Onglet_Dossier}},
    {u"SaisieMotDePasse", 10, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Compte}},
    {u"SaisieIdentifiant", 11, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_Compte}},
    {u"SaisieInformations", 12, cTousLesEspacesSaufCommun, TypeGenresOngletInternet{Onglet_InfosPerso}},
    {u"SaisieEntreprise", 25, TypeListeEspaces{Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Entreprise}},
    {u"SaisieMotDePasseEleve", 13, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_CompteEleve}},
    {u"SaisieInfoMedicales", 14, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_InfoMedicale}},
    {u"SaisieAppreciationFinDeStage", 15, TypeListeEspaces{Espace_Professeur, Espace_Entreprise}, TypeGenresOngletInternet{Onglet_Saisie_AppreciationDeFinDeStage}},
    {u"SaisieCompetences", 16, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Competences_Releve, Onglet_B2I_ParEleve, Onglet_B2I_ParPilier, Onglet_Competences_Grille}},
    {u"SaisieCompetences_LVE", 17, TypeListeEspaces{Espace_Parent}, TypeGenresOngletInternet{Onglet_InfoScolarite}},
    {u"SaisieEvaluations", 21, TypeListeEspaces{Espace_Professeur, Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Evaluation, Onglet_ListeEvaluation}},
    {u"SaisiePunitions", 28, TypeListeEspaces{Espace_Etablissement}, TypeGenresOngletInternet{Onglet_Punitions}},
    {u"SaisiePresence", 18, cTousLesEspacesSaufCommun, cTousLesOngletsInternet},
    {u"SaisieSuivisAbsenceRetard", 29, TypeListeEspaces{Espace_Etablissement}, TypeGenresOngletInternet{Onglet_SuivisAbsenceRetard}},
    {u"SaisieDeconnexion", 19, cTousLesEspacesSaufCommun, cTousLesOngletsInternet},
    {u"Navigation", 1, cTousLesEspacesSaufCommun, cTousLesOngletsInternet},
};
// clang-format on

// The fixed requests whose classes are built, by class; nil when the
// request cannot be served.
using TFabriqueRequeteFixe = IPtr<IConteneurHttp> (*)(TBaseXiVlm*, IPagesRequetesHttp&, TXmlDonnee*);

struct TypeFabriqueRequeteFixe {
  const char16_t* Classe;
  TFabriqueRequeteFixe Creer;
};

template <class T>
IPtr<IConteneurHttp> CreerSurContexte(TBaseXiVlm* ABaseXiVlm, IPagesRequetesHttp&, TXmlDonnee* AXmlDonnee) {
  return IPtr<IConteneurHttp>(new T(ABaseXiVlm, AXmlDonnee));
}

// The common page is a page request, in the frame every page runs in.
IPtr<IConteneurHttp> CreerPageCommune(TBaseXiVlm* ABaseXiVlm, IPagesRequetesHttp& APages, TXmlDonnee* AXmlDonnee) {
  return IPtr<IConteneurHttp>(new TRequeteHttpPageCommune(ABaseXiVlm, APages.Utilitaires(), AXmlDonnee));
}

// The login records each connection with the main server as an input of
// kind 0. Its answer holds the lists the page layer draws: without them
// there is no login to serve.
IPtr<IConteneurHttp> CreerAuthentification(TBaseXiVlm* ABaseXiVlm, IPagesRequetesHttp& APages, TXmlDonnee* AXmlDonnee) {
  const IListesConnexion* listes = APages.ListesConnexion();
  if (listes == nullptr) return nullptr;
  return IPtr<IConteneurHttp>(new TRequeteHttpAuthentification(
      ABaseXiVlm, new TRequeteHttpSaisie(ABaseXiVlm, AXmlDonnee, 0, nullptr), listes, AXmlDonnee));
}

const TypeFabriqueRequeteFixe cFabriquesRequetesFixes[] = {
    {u"TRequeteHttpPageCommune", CreerPageCommune},
    {u"TRequeteHttpParametres", CreerSurContexte<TRequeteHttpParametres>},
    {u"TRequeteHttpIdentification", CreerSurContexte<TRequeteHttpIdentification>},
    {u"TRequeteHttpAuthentification", CreerAuthentification},
    {u"TRequeteHttpAnnonceTransfertDeFichier", CreerSurContexte<TRequeteHttpAnnonceTransfertDeFichier>},
};

TFabriqueRequeteFixe FabriqueRequeteFixe(const char16_t* AClasse) {
  for (const TypeFabriqueRequeteFixe& fabrique : cFabriquesRequetesFixes)
    if (Chaine(fabrique.Classe) == AClasse) return fabrique.Creer;
  return nullptr;
}

bool EstEspaceEnseignant(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Espace_Professeur || AGenreEspace == Mobile_Professeur;
}
bool EstEspaceParent(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Espace_Parent || AGenreEspace == Mobile_Parent;
}
bool EstEspaceEleve(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Espace_Eleve || AGenreEspace == Mobile_Eleve;
}

// The user of these spaces names himself and the rows given to him only:
// a parent his children, a company its interns, an inspector the teachers
// he inspects, and their classes and groups. The staff's inputs (teachers,
// school life) record the school's life about any pupil, class or
// colleague (a file's teacher, a punishment's requester; groups written as
// "Classe" G = 2, as the teacher's login lists write them): there a row
// below the root is data, not who the input is about, and the teacher's
// pupils, classes and groups are bounded by his session's lists.
bool NommeSeulementLesSiens(TypeGenreEspace AGenreEspace) {
  return EstEspaceParent(AGenreEspace) || EstEspaceEleve(AGenreEspace) || AGenreEspace == Espace_Entreprise ||
         AGenreEspace == Espace_Academie;
}

// At most this much of a name or a value of the browser's goes into the
// journal, and this many levels of a node's place.
constexpr size_t kLongueurJournalMax = 40;
constexpr size_t kNiveauxJournalMax = 8;

Chaine Tronquer(const Chaine& ATexte) {
  return ATexte.size() <= kLongueurJournalMax ? ATexte : ATexte.substr(0, kLongueurJournalMax) + u"…";
}

// The place of a node under the root ("ListeAllergies/Allergie/Eleve") and
// the row it names, as the journal shows them.
Chaine DescriptionNoeud(const IXMLNode& ANoeud, const IXMLNode& ARacine) {
  std::vector<Chaine> noms;
  for (IXMLNode noeud = ANoeud; noeud && !(noeud == ARacine); noeud = noeud.Parent()) {
    if (noms.size() == kNiveauxJournalMax) {
      noms.push_back(u"…");
      break;
    }
    noms.push_back(Tronquer(noeud.NomNoeud()));
  }
  Chaine chemin;
  for (auto nom = noms.rbegin(); nom != noms.rend(); ++nom) chemin += (chemin.empty() ? u"" : u"/") + *nom;
  Chaine valeur;
  if (ANoeud.LireAttribut(u"N", valeur)) chemin += u" N=" + Tronquer(valeur);
  return chemin;
}

}  // namespace

TGestionnaireRequetesHttp* TGestionnaireRequetesHttp::DeBaseCourante() {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? dynamic_cast<TGestionnaireRequetesHttp*>(base->GetObjetAttache(StaticClass())) : nullptr;
}

TRequeteHttpParametres* TGestionnaireRequetesHttp::GetRequeteParametres() const {
  return dynamic_cast<TRequeteHttpParametres*>(GetRequete(u"FonctionParametres").get());
}

std::span<const TypeDeclarationRequeteFixe> TGestionnaireRequetesHttp::DeclarationsRequetesFixes() {
  return cRequetesFixes;
}
std::span<const TypeDeclarationConsultation> TGestionnaireRequetesHttp::DeclarationsConsultations() {
  return cConsultations;
}
std::span<const TypeDeclarationSaisie> TGestionnaireRequetesHttp::DeclarationsSaisies() { return cSaisies; }

TGestionnaireRequetesHttp::TGestionnaireRequetesHttp(TBaseXiVlm* ABaseXiVlm,
                                                     TGestionnaireFichiersPubliesRurovEra* AFichiersPublies,
                                                     bool AActiverRecuperationInfosConnexion)
    : TConteneurHttp(ABaseXiVlm, nullptr), FXmlDonneePropre(std::make_unique<TXmlDonnee>(ABaseXiVlm)) {
  FXmlDonnee = FXmlDonneePropre.get();
  FPages = PagesRequetesHttp::Creer(ABaseXiVlm, FXmlDonnee, AFichiersPublies);
  for (const TypeDeclarationRequeteFixe& declaration : cRequetesFixes)
    if (const TFabriqueRequeteFixe creer = FabriqueRequeteFixe(declaration.Classe))
      if (const IPtr<IConteneurHttp> requete = creer(ABaseXiVlm, *FPages, FXmlDonnee))
        AjouterRequeteFixe(declaration.Nom, requete, declaration.Onglets, declaration.Espaces);
  for (const TypeDeclarationConsultation& declaration : cConsultations) {
    if (declaration.SelonOptionRecuperationInfosConnexion && !AActiverRecuperationInfosConnexion) continue;
    // The progress of the inputs is this layer's page request; the page
    // layer makes the others.
    TRequeteHttpConsultation* consultation =
        Chaine(declaration.Classe) == u"TRequeteHttpTraitementEnCours"
            ? new TRequeteHttpTraitementEnCours(ABaseXiVlm, FPages->Utilitaires(), FXmlDonnee)
            : FPages->CreerConsultation(declaration.Classe);
    if (consultation != nullptr)
      AjouterConsultation(declaration.Nom, consultation, declaration.Verification, declaration.Onglets,
                          declaration.Espaces);
  }
  for (const TypeDeclarationSaisie& declaration : cSaisies)
    AjouterSaisie(declaration.Nom, new TRequeteHttpSaisie(ABaseXiVlm, FXmlDonnee, declaration.Genre, nullptr),
                  declaration.Onglets, declaration.Espaces);
}

// The served objects go first: they hold the context and the builders.
TGestionnaireRequetesHttp::~TGestionnaireRequetesHttp() {
  FRequetes.clear();
  FPages.reset();
  FXmlDonneePropre.reset();
}

TListeUtilitaires* TGestionnaireRequetesHttp::Utilitaires() const { return FPages->Utilitaires(); }

void TGestionnaireRequetesHttp::AjouterRequeteFixe(const Chaine& ANom, const IPtr<IConteneurHttp>& ARequete,
                                                   const TypeGenresOngletInternet& AOnglets,
                                                   const TypeListeEspaces& AEspaces) {
  FRequetes[ANom] = ARequete;
  FEspaces[ANom] = AEspaces;
  FOnglets[ANom] = AOnglets;
}

void TGestionnaireRequetesHttp::AjouterConsultation(const Chaine& ANom, TRequeteHttpConsultation* AConsultation,
                                                    TypeVerificationConsultation AVerification,
                                                    const TypeGenresOngletInternet& AOnglets,
                                                    const TypeListeEspaces& AEspaces) {
  AjouterRequeteFixe(ANom, IPtr<IConteneurHttp>(AConsultation), AOnglets, AEspaces);
  FConsultations.insert(ANom);
  if (AVerification == TypeVerificationConsultation::Sans) FConsultationsSansVerification.insert(ANom);
}

void TGestionnaireRequetesHttp::AjouterSaisie(const Chaine& ANom, TRequeteHttpSaisie* ASaisie,
                                              const TypeGenresOngletInternet& AOnglets,
                                              const TypeListeEspaces& AEspaces) {
  AjouterRequeteFixe(ANom, IPtr<IConteneurHttp>(ASaisie), AOnglets, AEspaces);
  FSaisies.insert(ANom);
}

bool TGestionnaireRequetesHttp::EstUneConsultation(const Chaine& ANom) const { return FConsultations.contains(ANom); }

bool TGestionnaireRequetesHttp::EstUneSaisie(const Chaine& ANom) const { return FSaisies.contains(ANom); }

IPtr<IConteneurHttp> TGestionnaireRequetesHttp::GetRequete(const Chaine& ANom) const {
  const auto requete = FRequetes.find(ANom);
  return requete == FRequetes.end() ? nullptr : requete->second;
}

TRequeteHttpConsultation* TGestionnaireRequetesHttp::GetConsultation(const Chaine& ANom) const {
  return EstUneConsultation(ANom) ? dynamic_cast<TRequeteHttpConsultation*>(GetRequete(ANom).get()) : nullptr;
}

TRequeteHttpSaisie* TGestionnaireRequetesHttp::GetSaisie(const Chaine& ANom) const {
  return EstUneSaisie(ANom) ? dynamic_cast<TRequeteHttpSaisie*>(GetRequete(ANom).get()) : nullptr;
}

bool TGestionnaireRequetesHttp::EspaceAutorise(const Chaine& ANom, uint32_t AGenreEspace) const {
  const auto espaces = FEspaces.find(ANom);
  if (espaces == FEspaces.end() || AGenreEspace > 15) return false;
  return (MasqueListeEspaces(espaces->second) >> AGenreEspace) & 1;
}

bool TGestionnaireRequetesHttp::OngletAutorise(const Chaine& ANom,
                                               const TypeGenresOngletInternet& AOngletsAutorises) const {
  const auto onglets = FOnglets.find(ANom);
  return onglets != FOnglets.end() && !(onglets->second * AOngletsAutorises).EstVide();
}

bool TGestionnaireRequetesHttp::RequeteAutorisee(const Chaine& ANom, const IXMLNode& ARacine, bool AAuthentifie,
                                                 TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur) {
  if (FConsultationsSansVerification.contains(ANom)) return true;
  Chaine motif;
  if (VerifierRequete(ANom, ARacine, AAuthentifie, AGenreEspace, ANumeroUtilisateur, motif)) return true;
  // A refused input is forged (a browser only ever sends the rows it was
  // shown): the administrator sees it once, with what gave it away.
  if (EstUneSaisie(ANom))
    EcrireJournalSaisie(u"RequeteAutorisee> Refus : " + ANom + u"; Espace : " +
                        IntToStr(static_cast<int32_t>(AGenreEspace)) + u"; Utilisateur : " +
                        UIntToStr(ANumeroUtilisateur) + u"; " + motif + u";");
  return false;
}

bool TGestionnaireRequetesHttp::VerifierRequete(const Chaine& ANom, const IXMLNode& ARacine, bool AAuthentifie,
                                                TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur,
                                                Chaine& AMotif) {
  const TXmlUtilitaireProduit utilitaire;
  if (AAuthentifie) {
    IXMLNode signature;
    if (!utilitaire.GetNoeud(signature, ARacine, u"_Signature_")) {
      AMotif = u"sans signature";
      return false;
    }
    if (AGenreEspace == Espace_Parent || AGenreEspace == Espace_Entreprise || AGenreEspace == Espace_Academie ||
        AGenreEspace == Mobile_Parent) {
      uint32_t membre = 0;
      TypeHttpRessource genreMembre = HttpRessource_Aucune;
      if (!FXmlDonnee->FMembre->GetNumeroEtGenre(membre, genreMembre, AGenreEspace, signature, u"Membre") ||
          !MembreAutorise(membre, genreMembre, AGenreEspace, ANumeroUtilisateur)) {
        AMotif = u"membre de la signature refusé";
        return false;
      }
    }
    if (!utilitaire.Existe(signature, u"Onglet")) {
      AMotif = u"signature sans onglet";
      return false;
    }
  }
  // Handlers read the space from the session, never from the browser.
  while (utilitaire.Existe(ARacine, u"Espace")) utilitaire.DetruireNoeud(ARacine, u"Espace");
  utilitaire.CreerNoeud(ARacine, u"Espace", AGenreEspace, u"");
  if (EstEspaceParent(AGenreEspace) || EstEspaceEleve(AGenreEspace) || AGenreEspace == Espace_Entreprise)
    while (utilitaire.Existe(ARacine, u"Professeur")) utilitaire.DetruireNoeud(ARacine, u"Professeur");
  // The main server reads every node of an input, wherever it stands: in
  // the spaces whose user names only himself and the rows given to him,
  // the nodes of an input are checked at any depth.
  const bool enProfondeur = EstUneSaisie(ANom) && NommeSeulementLesSiens(AGenreEspace);
  IXMLNode refuse;
  if (NoeudsAutorises(ARacine, enProfondeur, AGenreEspace, ANumeroUtilisateur, refuse)) return true;
  AMotif = u"nœud refusé : " + DescriptionNoeud(refuse, ARacine);
  return false;
}

bool TGestionnaireRequetesHttp::NoeudsAutorises(const IXMLNode& ARacine, bool AEnProfondeur,
                                                TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur,
                                                IXMLNode& ARefuse) const {
  // Walked with a list of its own rather than by recursion: the depth of a
  // request is the browser's choice.
  std::vector<IXMLNode> aParcourir{ARacine};
  while (!aParcourir.empty()) {
    const IXMLNode pere = aParcourir.back();
    aParcourir.pop_back();
    const bool racine = pere == ARacine;
    for (const IXMLNode& enfant : pere.Enfants()) {
      if (!enfant.EstElement()) continue;
      const Chaine nom = enfant.NomNoeud();
      // Short of every depth: the root's children, and the pupils of a
      // selection under a child "Eleve".
      if (!racine && !AEnProfondeur && nom != u"Eleve") continue;
      if (!NoeudAutorise(nom, enfant, AGenreEspace, ANumeroUtilisateur)) {
        ARefuse = enfant;
        return false;
      }
      if (AEnProfondeur || (racine && nom == u"Eleve")) aParcourir.push_back(enfant);
    }
  }
  return true;
}

TypeHttpRessource TGestionnaireRequetesHttp::GenreDeNoeud(ChaineVue ANom, const IXMLNode& ANoeud,
                                                          TypeGenreEspace AGenreEspace) const {
  if (ANom == u"Eleve") return HttpRessource_Eleve;
  if (ANom == u"Classe" || ANom == u"ClasseDeLeleve") return HttpRessource_Classe;
  if (ANom == u"Groupe") return HttpRessource_Groupe;
  if (ANom == u"Utilisateur") return THttpRessource::GetGenreUtilisateurDEspace(AGenreEspace);
  if (ANom == u"Membre") {
    TypeHttpRessource genre = HttpRessource_Aucune;
    FXmlDonnee->FMembre->UtilitaireDEspace(AGenreEspace, genre);
    return genre;
  }
  uint32_t g = 0;
  FXmlDonnee->Utilitaire()->GetGenre(g, ANoeud, u"");
  // The staff's own requests name him as "Professeur" G = 34.
  if (ANom == u"Professeur")
    return AGenreEspace == Espace_Etablissement && g == HttpRessource_Personnel ? HttpRessource_Personnel
                                                                               : HttpRessource_Enseignant;
  if (ANom != u"Ressource") return HttpRessource_Aucune;
  switch (g) {
    case HttpRessource_Classe:
    case HttpRessource_Groupe:
    case HttpRessource_Enseignant:
    case HttpRessource_Eleve:
    case HttpRessource_Responsable:
    case HttpRessource_MaitreDeStage:
    case HttpRessource_InspecteurPedagogique:
    case HttpRessource_Personnel:
      return static_cast<TypeHttpRessource>(g);
    default:
      // Levels, orientations, subjects...: no row of a person.
      return HttpRessource_Aucune;
  }
}

const TXmlUtilitaireXiVlm* TGestionnaireRequetesHttp::UtilitaireDeGenre(TypeHttpRessource AGenre) const {
  switch (AGenre) {
    case HttpRessource_Classe: return FXmlDonnee->FClasse;
    case HttpRessource_Groupe: return FXmlDonnee->FGroupe;
    case HttpRessource_Enseignant: return FXmlDonnee->FProfesseur;
    case HttpRessource_Eleve: return FXmlDonnee->FEleve;
    case HttpRessource_Responsable: return FXmlDonnee->FResponsable;
    case HttpRessource_MaitreDeStage: return FXmlDonnee->FMaitreDeStage;
    case HttpRessource_InspecteurPedagogique: return FXmlDonnee->FInspecteurPedagogique;
    case HttpRessource_Personnel: return FXmlDonnee->FPersonnel;
    default: return nullptr;
  }
}

bool TGestionnaireRequetesHttp::NoeudAutorise(ChaineVue ANom, const IXMLNode& ANoeud, TypeGenreEspace AGenreEspace,
                                              uint32_t ANumeroUtilisateur) const {
  const TypeHttpRessource genre = GenreDeNoeud(ANom, ANoeud, AGenreEspace);
  const TXmlUtilitaireXiVlm* utilitaire = UtilitaireDeGenre(genre);
  if (utilitaire == nullptr) return true;
  uint32_t numero = 0;
  // An ident that no live row holds, or that does not read, is refused.
  if (!utilitaire->GetNumeroNoeud(numero, ANoeud, u"")) return false;
  // Number 0 names no row; the persons' nodes are refused all the same
  // when they hold it, as they always were.
  const bool personne = ANom == u"Eleve" || ANom == u"Membre" || ANom == u"Professeur";
  if (numero == 0 && !personne) return true;
  return LigneAutorisee(genre, numero, AGenreEspace, ANumeroUtilisateur);
}

bool TGestionnaireRequetesHttp::LigneAutorisee(TypeHttpRessource AGenre, uint32_t ANumero,
                                               TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur) const {
  // A user names himself among the persons of his kind, nobody else.
  if (AGenre == THttpRessource::GetGenreUtilisateurDEspace(AGenreEspace)) return ANumero == ANumeroUtilisateur;
  const bool classeOuGroupe = AGenre == HttpRessource_Classe || AGenre == HttpRessource_Groupe;
  // A class or a group of the families' spaces holds one of the pupils the
  // user may name.
  const auto desEleves = [&]() {
    const TypeEnsembleCardinal eleves = FBaseXiVlm->XiRelationRessourceEleve()->GetElevesDeRessource(
        ANumero, AGenre == HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe);
    for (int32_t i = 0; i < eleves.Count(); ++i)
      if (LigneAutorisee(HttpRessource_Eleve, eleves.Element(i), AGenreEspace, ANumeroUtilisateur)) return true;
    return false;
  };
  if (EstEspaceEnseignant(AGenreEspace))
    // The lists the teacher's login gave bound his pupils, classes and
    // groups (the session holds them).
    return AGenre == HttpRessource_Eleve || classeOuGroupe;
  if (EstEspaceParent(AGenreEspace) || AGenreEspace == Espace_Entreprise) {
    if (AGenre == HttpRessource_Eleve) return MembreAutorise(ANumero, AGenre, AGenreEspace, ANumeroUtilisateur);
    return classeOuGroupe && desEleves();
  }
  if (EstEspaceEleve(AGenreEspace)) return classeOuGroupe && desEleves();
  if (AGenreEspace == Espace_Academie) {
    if (AGenre == HttpRessource_Enseignant)
      return MembreAutorise(ANumero, AGenre, AGenreEspace, ANumeroUtilisateur);
    // Its pages read classes within the courses of the inspected teacher.
    return classeOuGroupe;
  }
  // The establishment's staff works on every pupil, teacher and class.
  return true;
}

bool TGestionnaireRequetesHttp::MembreAutorise(uint32_t ANumero, TypeHttpRessource AGenre,
                                               TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur) const {
  const auto existe = [ANumero](TXi* ATable) { return ATable != nullptr && ATable->ArticleExiste(ANumero); };
  if (EstEspaceEnseignant(AGenreEspace))
    return AGenre == HttpRessource_Enseignant && existe(FBaseXiVlm->XiProfesseur());
  if (EstEspaceParent(AGenreEspace)) {
    if (AGenre != HttpRessource_Eleve || !existe(FBaseXiVlm->XiEleve())) return false;
    const TypeListeCardinal eleves =
        TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(ANumeroUtilisateur);
    return eleves.Contient(ANumero);
  }
  if (EstEspaceEleve(AGenreEspace)) return AGenre == HttpRessource_Eleve && existe(FBaseXiVlm->XiEleve());
  switch (AGenreEspace) {
    case Espace_Entreprise:
      return AGenre == HttpRessource_Eleve && existe(FBaseXiVlm->XiEleve()) &&
             TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(ANumero, ANumeroUtilisateur);
    case Espace_Academie:
      return AGenre == HttpRessource_Enseignant && existe(FBaseXiVlm->XiProfesseur()) &&
             TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(ANumero,
                                                                                                   ANumeroUtilisateur);
    case Espace_Etablissement:
      return AGenre == HttpRessource_Personnel && existe(FBaseXiVlm->XiPersonnel());
    default:
      return true;
  }
}

bool TGestionnaireRequetesHttp::SaisieAutorisee(uint32_t AGenreSaisie, uint32_t ANumeroUtilisateur,
                                                TypeGenreEspace AGenreEspace) const {
  // The mobile teacher is the same teacher, signed as such to the main
  // server, making the same inputs: his profile's web rights govern them as
  // in the teachers' space, or the mobile space would be a way around them.
  TRequetesAutorisation& autorisations = *FBaseXiVlm->RequetesAutorisation();
  if (EstEspaceEnseignant(AGenreEspace)) {
    switch (AGenreSaisie) {
      case 2:
        return autorisations.ProfesseurAccesNotesEtDevoirs(ANumeroUtilisateur);
      case 5:
        return autorisations.ProfesseurSaisieAppGenerale(ANumeroUtilisateur);
      case 6:
      case 26:
        return autorisations.ProfesseurSaisieCahierDeTexte(ANumeroUtilisateur);
      case 7:
        return autorisations.ProfesseurSaisieAbsences(ANumeroUtilisateur);
      case 12:
        return autorisations.ProfesseurModifierFicheProf(ANumeroUtilisateur);
      case 21:
        return autorisations.ProfesseurSaisirEvaluations(ANumeroUtilisateur);
      case 27:
        return autorisations.ProfesseurCreerDossierVieScolaire(ANumeroUtilisateur) ||
               autorisations.ProfesseurModifierDossierVieScolaire(ANumeroUtilisateur);
      default:
        return true;
    }
  }
  if (AGenreEspace == Espace_Etablissement) {
    switch (AGenreSaisie) {
      case 7:
        return autorisations.PersonnelSaisieFeuilleAppel(ANumeroUtilisateur);
      case 12:
        return autorisations.PersonnelModifierFichePersonnel(ANumeroUtilisateur);
      case 21:
        return autorisations.PersonnelSaisirEvaluations(ANumeroUtilisateur);
      case 29:
        return autorisations.PersonnelSaisieSuivi(ANumeroUtilisateur);
      default:
        return true;
    }
  }
  return true;
}

void TGestionnaireRequetesHttp::ExecuterSaisie(const Chaine& ANom, const IXMLDocument& ADocument,
                                               uint32_t& ARequeteId, const Chaine& AIDSaisie,
                                               uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace,
                                               const IXMLNode& AReponse) {
  TRequeteHttpSaisie* saisie = GetSaisie(ANom);
  if (saisie == nullptr) return;
  if (SaisieAutorisee(saisie->Genre(), ANumeroUtilisateur, AGenreEspace)) {
    saisie->Empiler(ADocument, AGenreEspace, ARequeteId, AIDSaisie, ANumeroUtilisateur, AReponse);
    return;
  }
  if (!AReponse) return;
  const TXmlUtilitaireProduit utilitaire;
  const IXMLNode message = utilitaire.CreerNoeud(AReponse, u"MessageErreur", -1, u"");
  utilitaire.CreerNoeud(message, u"Detail", -1, LoadResString(rsWebSaisieNonAutorisee));
}
