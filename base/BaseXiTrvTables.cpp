// The creation of the tables of a school base. Each table receives the
// parameter blocks and the tables it refers to or reads, so it comes after
// all of them; each is registered before the next is created, and this order
// is the order of the base's table list (every walk over the tables follows
// it).
#include "base/BaseXiTrv.h"
#include "tables/reference/TableCP_FichierExterne.h"
#include "tables/reference/TableCP_LiveEdu.h"
#include "tables/reference/TableCP_RapportDImport.h"
#include "tables/reference/TableTrv_AbsenceFormatGEP.h"
#include "tables/reference/TableTrv_AlternanceGEP.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_AutorisationPersonnel.h"
#include "tables/reference/TableTrv_AutorisationProfesseur.h"
#include "tables/reference/TableTrv_BasesProfesseurs.h"
#include "tables/reference/TableTrv_Calendrier.h"
#include "tables/reference/TableTrv_Civilite.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_CompagnieAssurance.h"
#include "tables/reference/TableTrv_ConstanteGEP.h"
#include "tables/reference/TableTrv_ContraintesClasse.h"
#include "tables/reference/TableTrv_ContraintesProfesseur.h"
#include "tables/reference/TableTrv_Contrat.h"
#include "tables/reference/TableTrv_Coordonnees.h"
#include "tables/reference/TableTrv_CoordonneesMemoire.h"
#include "tables/reference/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/reference/TableTrv_CopieUtilisateur.h"
#include "tables/reference/TableTrv_Correspondance.h"
#include "tables/reference/TableTrv_CorrespondanceENT.h"
#include "tables/reference/TableTrv_Departement.h"
#include "tables/reference/TableTrv_Discipline.h"
#include "tables/reference/TableTrv_DisciplineGEP.h"
#include "tables/reference/TableTrv_DivisionGEP.h"
#include "tables/reference/TableTrv_DocJointEtablissement.h"
#include "tables/reference/TableTrv_DossierMedical.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_EleveGEP.h"
#include "tables/reference/TableTrv_Entete.h"
#include "tables/reference/TableTrv_Etablissement.h"
#include "tables/reference/TableTrv_EtablissementBase.h"
#include "tables/reference/TableTrv_ExamenScolaire.h"
#include "tables/reference/TableTrv_Filiere.h"
#include "tables/reference/TableTrv_FonctionPersonnel.h"
#include "tables/reference/TableTrv_FonctionProf.h"
#include "tables/reference/TableTrv_GenreEtablissement.h"
#include "tables/reference/TableTrv_Grade.h"
#include "tables/reference/TableTrv_Groupe.h"
#include "tables/reference/TableTrv_GroupeGEP.h"
#include "tables/reference/TableTrv_InformationBase.h"
#include "tables/reference/TableTrv_InspecteurPedagogique.h"
#include "tables/reference/TableTrv_InternetAliment.h"
#include "tables/reference/TableTrv_InternetCategorie.h"
#include "tables/reference/TableTrv_InternetEnumere.h"
#include "tables/reference/TableTrv_InternetEvenement.h"
#include "tables/reference/TableTrv_InternetInfosDiverses.h"
#include "tables/reference/TableTrv_InternetListeReponse.h"
#include "tables/reference/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/reference/TableTrv_InternetRelationActualitePublic.h"
#include "tables/reference/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/reference/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/reference/TableTrv_InternetRelationRepasAliment.h"
#include "tables/reference/TableTrv_InternetRepas.h"
#include "tables/reference/TableTrv_InternetReponseQuest.h"
#include "tables/reference/TableTrv_LienParente.h"
#include "tables/reference/TableTrv_MEF.h"
#include "tables/reference/TableTrv_MEFGEP.h"
#include "tables/reference/TableTrv_MEFStat4GEP.h"
#include "tables/reference/TableTrv_MaquetteReleve.h"
#include "tables/reference/TableTrv_Matiere.h"
#include "tables/reference/TableTrv_MatiereGEP.h"
#include "tables/reference/TableTrv_MetaMatiere.h"
#include "tables/reference/TableTrv_ModaliteAffectation.h"
#include "tables/reference/TableTrv_ModaliteGEP.h"
#include "tables/reference/TableTrv_ModaliteService.h"
#include "tables/reference/TableTrv_MotifDeSortie.h"
#include "tables/reference/TableTrv_NatureSupport.h"
#include "tables/reference/TableTrv_Niveau.h"
#include "tables/reference/TableTrv_PartieDeClasse.h"
#include "tables/reference/TableTrv_Partition.h"
#include "tables/reference/TableTrv_Pays.h"
#include "tables/reference/TableTrv_Personnel.h"
#include "tables/reference/TableTrv_PilierDeCompetence.h"
#include "tables/reference/TableTrv_PrecisionDroit.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/reference/TableTrv_ProfesseurGEP.h"
#include "tables/reference/TableTrv_Profession.h"
#include "tables/reference/TableTrv_Provenance.h"
#include "tables/reference/TableTrv_Publication.h"
#include "tables/reference/TableTrv_PublicationSurInternet.h"
#include "tables/reference/TableTrv_RegimeEleve.h"
#include "tables/reference/TableTrv_RegimeSortie.h"
#include "tables/reference/TableTrv_RelationCoursServiceGEP.h"
#include "tables/reference/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/reference/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/reference/TableTrv_RelationEleveResponsable.h"
#include "tables/reference/TableTrv_RelationGroupeComposante.h"
#include "tables/reference/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/reference/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/reference/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/reference/TableTrv_RelationMatiereEleveGEP.h"
#include "tables/reference/TableTrv_RelationMatiereMEFGEP.h"
#include "tables/reference/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/reference/TableTrv_RelationPersonnelRessource.h"
#include "tables/reference/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/reference/TableTrv_RelationProfessionSituation.h"
#include "tables/reference/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/TableTrv_Responsable.h"
#include "tables/reference/TableTrv_ResponsableGEP.h"
#include "tables/reference/TableTrv_SalleGEP.h"
#include "tables/reference/TableTrv_ServiceGEP.h"
#include "tables/reference/TableTrv_Situation.h"
#include "tables/reference/TableTrv_StatsPageInternet.h"
#include "tables/reference/TableTrv_StatsUtilisateurInternet.h"
#include "tables/reference/TableTrv_Statut.h"
#include "tables/reference/TableTrv_StatutEleve.h"
#include "tables/reference/TableTrv_Ville.h"
#include "tables/reference/TableTrv_Zone.h"
#include "tables/teaching/TableTrv_AHE.h"
#include "tables/teaching/TableTrv_AbsenceEleve.h"
#include "tables/teaching/TableTrv_AbsenceInternat.h"
#include "tables/teaching/TableTrv_AbsenceRepas.h"
#include "tables/teaching/TableTrv_AbsenceRessource.h"
#include "tables/teaching/TableTrv_ActeMedical.h"
#include "tables/teaching/TableTrv_ActeurDossier.h"
#include "tables/teaching/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/teaching/TableTrv_AlignementPrevisionnel.h"
#include "tables/teaching/TableTrv_Alternance.h"
#include "tables/teaching/TableTrv_AnneePrecedente.h"
#include "tables/teaching/TableTrv_AnnulationCours.h"
#include "tables/teaching/TableTrv_Appreciation.h"
#include "tables/teaching/TableTrv_AppreciationAnnuelle.h"
#include "tables/teaching/TableTrv_AppreciationGenerique.h"
#include "tables/teaching/TableTrv_AvisChefDEtablissement.h"
#include "tables/teaching/TableTrv_AvisOrientation.h"
#include "tables/teaching/TableTrv_Bulletin.h"
#include "tables/teaching/TableTrv_CahierDeTexte.h"
#include "tables/teaching/TableTrv_CategorieCahierDeTexte.h"
#include "tables/teaching/TableTrv_ClasseHistorique.h"
#include "tables/teaching/TableTrv_ClassePrev.h"
#include "tables/teaching/TableTrv_CoefficientGeneral.h"
#include "tables/teaching/TableTrv_CommentaireOrientation.h"
#include "tables/teaching/TableTrv_Communication.h"
#include "tables/teaching/TableTrv_Competence.h"
#include "tables/teaching/TableTrv_ConseilDeClasse.h"
#include "tables/teaching/TableTrv_ContenuDeCours.h"
#include "tables/teaching/TableTrv_ContrainteMatiereClasse.h"
#include "tables/teaching/TableTrv_ControleDemiPension.h"
#include "tables/teaching/TableTrv_ConvocationConseil.h"
#include "tables/teaching/TableTrv_Cours.h"
#include "tables/teaching/TableTrv_CoursGenantSession.h"
#include "tables/teaching/TableTrv_CoursPrevisionnel.h"
#include "tables/teaching/TableTrv_DatesSession.h"
#include "tables/teaching/TableTrv_DatesStage.h"
#include "tables/teaching/TableTrv_Devoir.h"
#include "tables/teaching/TableTrv_Dispense.h"
#include "tables/teaching/TableTrv_Disponibilite.h"
#include "tables/teaching/TableTrv_DisponibiliteRencontre.h"
#include "tables/teaching/TableTrv_DocumentJoint.h"
#include "tables/teaching/TableTrv_DomaineProfessionnel.h"
#include "tables/teaching/TableTrv_Dossier.h"
#include "tables/teaching/TableTrv_DossierProgression.h"
#include "tables/teaching/TableTrv_ECTSEleve.h"
#include "tables/teaching/TableTrv_ElementDossier.h"
#include "tables/teaching/TableTrv_ElementPilierDeCompetence.h"
#include "tables/teaching/TableTrv_EleveHistorique.h"
#include "tables/teaching/TableTrv_Entreprise.h"
#include "tables/teaching/TableTrv_EtiquetteCours.h"
#include "tables/teaching/TableTrv_Evaluation.h"
#include "tables/teaching/TableTrv_EvaluationHistorique.h"
#include "tables/teaching/TableTrv_Famille.h"
#include "tables/teaching/TableTrv_FamilleGenerique.h"
#include "tables/teaching/TableTrv_FonctionEntreprise.h"
#include "tables/teaching/TableTrv_Historique.h"
#include "tables/teaching/TableTrv_HoraireSession.h"
#include "tables/teaching/TableTrv_IndisponibiliteConseil.h"
#include "tables/teaching/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/teaching/TableTrv_InfoMedicale.h"
#include "tables/teaching/TableTrv_InfosBrevetEleve.h"
#include "tables/teaching/TableTrv_InfosDemandeRemplacement.h"
#include "tables/teaching/TableTrv_JeuCoefficient.h"
#include "tables/teaching/TableTrv_JourFerie.h"
#include "tables/teaching/TableTrv_LV1.h"
#include "tables/teaching/TableTrv_LettreEnvoyee.h"
#include "tables/teaching/TableTrv_LettreType.h"
#include "tables/teaching/TableTrv_LibelleCours.h"
#include "tables/teaching/TableTrv_LieuDossier.h"
#include "tables/teaching/TableTrv_MailType.h"
#include "tables/teaching/TableTrv_MaitreDeStage.h"
#include "tables/teaching/TableTrv_Media.h"
#include "tables/teaching/TableTrv_Mention.h"
#include "tables/teaching/TableTrv_Metier.h"
#include "tables/teaching/TableTrv_Modalite.h"
#include "tables/teaching/TableTrv_ModeleOrientation.h"
#include "tables/teaching/TableTrv_ModeleTravailAFaire.h"
#include "tables/teaching/TableTrv_ModificationRessource.h"
#include "tables/teaching/TableTrv_MotifAbsenceEleve.h"
#include "tables/teaching/TableTrv_MotifAbsenceRessource.h"
#include "tables/teaching/TableTrv_MotifRetard.h"
#include "tables/teaching/TableTrv_Nature.h"
#include "tables/teaching/TableTrv_NaturePunition.h"
#include "tables/teaching/TableTrv_NatureSanction.h"
#include "tables/teaching/TableTrv_NiveauDAcquisition.h"
#include "tables/teaching/TableTrv_NoteDEleve.h"
#include "tables/teaching/TableTrv_NoteExamen.h"
#include "tables/teaching/TableTrv_ObjetDossier.h"
#include "tables/teaching/TableTrv_OffreDeStage.h"
#include "tables/teaching/TableTrv_Option.h"
#include "tables/teaching/TableTrv_Orientation.h"
#include "tables/teaching/TableTrv_OrientationEleve.h"
#include "tables/teaching/TableTrv_Palier.h"
#include "tables/teaching/TableTrv_PassageInfirmerie.h"
#include "tables/teaching/TableTrv_PeriodeCalendrier.h"
#include "tables/teaching/TableTrv_PeriodeNotation.h"
#include "tables/teaching/TableTrv_PoleDisciplinaire.h"
#include "tables/teaching/TableTrv_Ponderation.h"
#include "tables/teaching/TableTrv_PrefsOptim.h"
#include "tables/teaching/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/teaching/TableTrv_ProfesseurHistorique.h"
#include "tables/teaching/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/teaching/TableTrv_ProgrammationPunition.h"
#include "tables/teaching/TableTrv_Progression.h"
#include "tables/teaching/TableTrv_Punition.h"
#include "tables/teaching/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/teaching/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/teaching/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/teaching/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/teaching/TableTrv_RelationClasseMEF.h"
#include "tables/teaching/TableTrv_RelationClasseMatiere.h"
#include "tables/teaching/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationClassePrevMEF.h"
#include "tables/teaching/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/teaching/TableTrv_RelationClasseSimulation.h"
#include "tables/teaching/TableTrv_RelationCours.h"
#include "tables/teaching/TableTrv_RelationCoursEtiquette.h"
#include "tables/teaching/TableTrv_RelationCoursRessource.h"
#include "tables/teaching/TableTrv_RelationCoursSubstitut.h"
#include "tables/teaching/TableTrv_RelationDevoirService.h"
#include "tables/teaching/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/teaching/TableTrv_RelationDocumentJointTAF.h"
#include "tables/teaching/TableTrv_RelationDossierInfoMedical.h"
#include "tables/teaching/TableTrv_RelationDossierProgression.h"
#include "tables/teaching/TableTrv_RelationDossierProgressionElement.h"
#include "tables/teaching/TableTrv_RelationEleveCompetence.h"
#include "tables/teaching/TableTrv_RelationEleveElementPilier.h"
#include "tables/teaching/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/teaching/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationEleveService.h"
#include "tables/teaching/TableTrv_RelationEleveSousItem.h"
#include "tables/teaching/TableTrv_RelationEntrepriseMetier.h"
#include "tables/teaching/TableTrv_RelationEtablissementLV1.h"
#include "tables/teaching/TableTrv_RelationEvaluationEleve.h"
#include "tables/teaching/TableTrv_RelationEvaluationSousItem.h"
#include "tables/teaching/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/teaching/TableTrv_RelationFamille.h"
#include "tables/teaching/TableTrv_RelationMatiereEleve.h"
#include "tables/teaching/TableTrv_RelationMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/teaching/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/teaching/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/teaching/TableTrv_RelationOptionEtablissement.h"
#include "tables/teaching/TableTrv_RelationOrientationEtablissement.h"
#include "tables/teaching/TableTrv_RelationOrientationNiveau.h"
#include "tables/teaching/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationPartiesDeClasse.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationService.h"
#include "tables/teaching/TableTrv_RelationProfAHE.h"
#include "tables/teaching/TableTrv_RelationProfMatiere.h"
#include "tables/teaching/TableTrv_RelationProfMetaMatiere.h"
#include "tables/teaching/TableTrv_RelationProfNiveau.h"
#include "tables/teaching/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/teaching/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/teaching/TableTrv_RelationProfsIncompatibles.h"
#include "tables/teaching/TableTrv_RelationProgressionProfesseur.h"
#include "tables/teaching/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationRemplacantMatiere.h"
#include "tables/teaching/TableTrv_RelationRencontreMatiere.h"
#include "tables/teaching/TableTrv_RelationRencontreResponsable.h"
#include "tables/teaching/TableTrv_RelationSalles.h"
#include "tables/teaching/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/teaching/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/teaching/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/teaching/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/teaching/TableTrv_RelationSpecialiteOption.h"
#include "tables/teaching/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/teaching/TableTrv_RelationStageProfesseur.h"
#include "tables/teaching/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/teaching/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/teaching/TableTrv_RelationViolationCours.h"
#include "tables/teaching/TableTrv_Rencontre.h"
#include "tables/teaching/TableTrv_ReportPunition.h"
#include "tables/teaching/TableTrv_Retard.h"
#include "tables/teaching/TableTrv_SMSEnvoye.h"
#include "tables/teaching/TableTrv_SMSType.h"
#include "tables/teaching/TableTrv_SaisiePrecision.h"
#include "tables/teaching/TableTrv_Salle.h"
#include "tables/teaching/TableTrv_Sanction.h"
#include "tables/teaching/TableTrv_SecteurDActivite.h"
#include "tables/teaching/TableTrv_Sequence.h"
#include "tables/teaching/TableTrv_SequenceAbsence.h"
#include "tables/teaching/TableTrv_SequenceGrille.h"
#include "tables/teaching/TableTrv_Service.h"
#include "tables/teaching/TableTrv_ServicePrevisionnel.h"
#include "tables/teaching/TableTrv_SessionConseil.h"
#include "tables/teaching/TableTrv_SessionDeStage.h"
#include "tables/teaching/TableTrv_SessionRencontre.h"
#include "tables/teaching/TableTrv_SiegeSocial.h"
#include "tables/teaching/TableTrv_Simulation.h"
#include "tables/teaching/TableTrv_Site.h"
#include "tables/teaching/TableTrv_SousFamille.h"
#include "tables/teaching/TableTrv_SousItem.h"
#include "tables/teaching/TableTrv_SousMatiere.h"
#include "tables/teaching/TableTrv_Specialite.h"
#include "tables/teaching/TableTrv_Stage.h"
#include "tables/teaching/TableTrv_StructureClassePrev.h"
#include "tables/teaching/TableTrv_StructurePRV.h"
#include "tables/teaching/TableTrv_SuiviAbsenceRetard.h"
#include "tables/teaching/TableTrv_SuiviStage.h"
#include "tables/teaching/TableTrv_SujetDeStage.h"
#include "tables/teaching/TableTrv_SurMatiere.h"
#include "tables/teaching/TableTrv_SymptomeMedical.h"
#include "tables/teaching/TableTrv_TrajetSite.h"
#include "tables/teaching/TableTrv_TravailAFaire.h"
#include "tables/teaching/TableTrv_TypeDeStage.h"
#include "tables/teaching/TableTrv_Violation.h"
#include "tables/teaching/TableTrv_VisaCahierDeTexte.h"

void TBaseXiTrv::CreerTables() {
  FXiActeMedical = new TXiActeMedical();
  AjouterTable(FXiActeMedical);
  FXiActeurDossier = new TXiActeurDossier();
  AjouterTable(FXiActeurDossier);
  FXiAHE = new TXiAHE();
  AjouterTable(FXiAHE);
  FXiAlternance = new TXiAlternance();
  AjouterTable(FXiAlternance);
  FXiAlternanceGEP = new TXiAlternanceGEP();
  AjouterTable(FXiAlternanceGEP);
  FXiAnneePrecedente = new TXiAnneePrecedente();
  AjouterTable(FXiAnneePrecedente);
  FXiAuthentifiant = new TXiAuthentifiant();
  AjouterTable(FXiAuthentifiant);
  FXiAutorisationPersonnel = new TXiAutorisationPersonnel();
  AjouterTable(FXiAutorisationPersonnel);
  FXiAutorisationProfesseur = new TXiAutorisationProfesseur();
  AjouterTable(FXiAutorisationProfesseur);
  FXiAvisChefDEtablissement = new TXiAvisChefDEtablissement();
  AjouterTable(FXiAvisChefDEtablissement);
  FXiAvisOrientation = new TXiAvisOrientation();
  AjouterTable(FXiAvisOrientation);
  FXiCalendrier = new TXiCalendrier();
  AjouterTable(FXiCalendrier);
  FXiCategorieCahierDeTexte = new TXiCategorieCahierDeTexte();
  AjouterTable(FXiCategorieCahierDeTexte);
  FXiCivilite = new TXiCivilite();
  AjouterTable(FXiCivilite);
  FXiCommentaireOrientation = new TXiCommentaireOrientation();
  AjouterTable(FXiCommentaireOrientation);
  FXiCompagnieAssurance = new TXiCompagnieAssurance();
  AjouterTable(FXiCompagnieAssurance);
  FXiConstanteGEP = new TXiConstanteGEP();
  AjouterTable(FXiConstanteGEP);
  FXiContenuDeCours = new TXiContenuDeCours(FXiCategorieCahierDeTexte);
  AjouterTable(FXiContenuDeCours);
  FXiContraintesClasse = new TXiContraintesClasse(FParametresGrille);
  AjouterTable(FXiContraintesClasse);
  FXiContraintesProfesseur = new TXiContraintesProfesseur(FParametresGrille);
  AjouterTable(FXiContraintesProfesseur);
  FXiContrat = new TXiContrat();
  AjouterTable(FXiContrat);
  FXiControleDemiPension = new TXiControleDemiPension();
  AjouterTable(FXiControleDemiPension);
  FXiCopieGroupeUtilisateur = new TXiCopieGroupeUtilisateur();
  AjouterTable(FXiCopieGroupeUtilisateur);
  FXiCopieUtilisateur = new TXiCopieUtilisateur(FXiCopieGroupeUtilisateur);
  AjouterTable(FXiCopieUtilisateur);
  FXiCorrespondanceENT = new TXiCorrespondanceENT();
  AjouterTable(FXiCorrespondanceENT);
  FXiDepartement = new TXiDepartement();
  AjouterTable(FXiDepartement);
  FXiDisciplineGEP = new TXiDisciplineGEP();
  AjouterTable(FXiDisciplineGEP);
  FXiDiscipline = new TXiDiscipline(FXiDisciplineGEP);
  AjouterTable(FXiDiscipline);
  FXiDomaineProfessionnel = new TXiDomaineProfessionnel();
  AjouterTable(FXiDomaineProfessionnel);
  FXiDossierMedical = new TXiDossierMedical();
  AjouterTable(FXiDossierMedical);
  FXiEleveHistorique = new TXiEleveHistorique();
  AjouterTable(FXiEleveHistorique);
  FXiEntete = new TXiEntete();
  AjouterTable(FXiEntete);
  FXiBulletin = new TXiBulletin(FXiEntete);
  AjouterTable(FXiBulletin);
  FXiEtiquetteCours = new TXiEtiquetteCours();
  AjouterTable(FXiEtiquetteCours);
  FXiExamenScolaire = new TXiExamenScolaire();
  AjouterTable(FXiExamenScolaire);
  FXiFamille = new TXiFamille();
  AjouterTable(FXiFamille);
  FXiFichierExterne = new TXiFichierExterne();
  AjouterTable(FXiFichierExterne);
  FXiDocJointEtablissement = new TXiDocJointEtablissement(FXiFichierExterne);
  AjouterTable(FXiDocJointEtablissement);
  FXiFiliere = new TXiFiliere();
  AjouterTable(FXiFiliere);
  FXiFonctionEntreprise = new TXiFonctionEntreprise();
  AjouterTable(FXiFonctionEntreprise);
  FXiFonctionPersonnel = new TXiFonctionPersonnel();
  AjouterTable(FXiFonctionPersonnel);
  FXiFonctionProf = new TXiFonctionProf();
  AjouterTable(FXiFonctionProf);
  FXiGenreEtablissement = new TXiGenreEtablissement();
  AjouterTable(FXiGenreEtablissement);
  FXiGrade = new TXiGrade();
  AjouterTable(FXiGrade);
  FXiInfoMedicale = new TXiInfoMedicale();
  AjouterTable(FXiInfoMedicale);
  FXiInformationBase = new TXiInformationBase();
  AjouterTable(FXiInformationBase);
  FXiInternetAliment = new TXiInternetAliment();
  AjouterTable(FXiInternetAliment);
  FXiInternetCategorie = new TXiInternetCategorie(FXiFichierExterne);
  AjouterTable(FXiInternetCategorie);
  FXiInternetEnumere = new TXiInternetEnumere();
  AjouterTable(FXiInternetEnumere);
  FXiInternetListeReponse = new TXiInternetListeReponse(FXiInternetEnumere);
  AjouterTable(FXiInternetListeReponse);
  FXiInternetRepas = new TXiInternetRepas();
  AjouterTable(FXiInternetRepas);
  FXiInternetRelationRepasAliment = new TXiInternetRelationRepasAliment(FXiInternetAliment, FXiInternetRepas);
  AjouterTable(FXiInternetRelationRepasAliment);
  FXiJourFerie = new TXiJourFerie();
  AjouterTable(FXiJourFerie);
  FXiLibelleCours = new TXiLibelleCours();
  AjouterTable(FXiLibelleCours);
  FXiLienParente = new TXiLienParente();
  AjouterTable(FXiLienParente);
  FXiLieuDossier = new TXiLieuDossier();
  AjouterTable(FXiLieuDossier);
  FXiLiveEdu = new TXiLiveEdu();
  AjouterTable(FXiLiveEdu);
  FXiLV1 = new TXiLV1();
  AjouterTable(FXiLV1);
  FXiMailType = new TXiMailType();
  AjouterTable(FXiMailType);
  FXiMaquetteReleve = new TXiMaquetteReleve(FXiEntete);
  AjouterTable(FXiMaquetteReleve);
  FXiMedia = new TXiMedia();
  AjouterTable(FXiMedia);
  FXiMEFStat4GEP = new TXiMEFStat4GEP();
  AjouterTable(FXiMEFStat4GEP);
  FXiMEFGEP = new TXiMEFGEP(FXiMEFStat4GEP);
  AjouterTable(FXiMEFGEP);
  FXiMention = new TXiMention();
  AjouterTable(FXiMention);
  FXiMetier = new TXiMetier();
  AjouterTable(FXiMetier);
  FXiModaliteAffectation = new TXiModaliteAffectation();
  AjouterTable(FXiModaliteAffectation);
  FXiModaliteGEP = new TXiModaliteGEP();
  AjouterTable(FXiModaliteGEP);
  FXiModalite = new TXiModalite(FXiModaliteGEP);
  AjouterTable(FXiModalite);
  FXiModaliteService = new TXiModaliteService();
  AjouterTable(FXiModaliteService);
  FXiModeleOrientation = new TXiModeleOrientation();
  AjouterTable(FXiModeleOrientation);
  FXiMotifAbsenceRessource = new TXiMotifAbsenceRessource();
  AjouterTable(FXiMotifAbsenceRessource);
  FXiMotifDeSortie = new TXiMotifDeSortie();
  AjouterTable(FXiMotifDeSortie);
  FXiNature = new TXiNature();
  AjouterTable(FXiNature);
  FXiNatureSupport = new TXiNatureSupport();
  AjouterTable(FXiNatureSupport);
  FXiNiveau = new TXiNiveau();
  AjouterTable(FXiNiveau);
  FXiClasseHistorique = new TXiClasseHistorique(FXiNiveau);
  AjouterTable(FXiClasseHistorique);
  FXiClassePrev = new TXiClassePrev(FXiNiveau);
  AjouterTable(FXiClassePrev);
  FXiMEF = new TXiMEF(FParametresPrevisionnel, FXiMEFGEP, FXiNiveau);
  AjouterTable(FXiMEF);
  FXiNiveauDAcquisition = new TXiNiveauDAcquisition();
  AjouterTable(FXiNiveauDAcquisition);
  FXiObjetDossier = new TXiObjetDossier();
  AjouterTable(FXiObjetDossier);
  FXiOption = new TXiOption();
  AjouterTable(FXiOption);
  FXiOrientation = new TXiOrientation();
  AjouterTable(FXiOrientation);
  FXiPalier = new TXiPalier();
  AjouterTable(FXiPalier);
  FXiPays = new TXiPays();
  AjouterTable(FXiPays);
  FXiPeriodeCalendrier = new TXiPeriodeCalendrier();
  AjouterTable(FXiPeriodeCalendrier);
  FXiPeriodeNotation = new TXiPeriodeNotation(FParametresAnnee);
  AjouterTable(FXiPeriodeNotation);
  FXiPilierDeCompetence = new TXiPilierDeCompetence();
  AjouterTable(FXiPilierDeCompetence);
  FXiElementPilierDeCompetence = new TXiElementPilierDeCompetence(FXiPalier, FXiPilierDeCompetence);
  AjouterTable(FXiElementPilierDeCompetence);
  FXiCompetence = new TXiCompetence(FXiElementPilierDeCompetence);
  AjouterTable(FXiCompetence);
  FXiMetaMatiere = new TXiMetaMatiere(FXiPilierDeCompetence);
  AjouterTable(FXiMetaMatiere);
  FXiMatiere = new TXiMatiere(FParametresPrevisionnel, FXiMetaMatiere, FXiDiscipline);
  AjouterTable(FXiMatiere);
  FXiAlignementPrevisionnel = new TXiAlignementPrevisionnel(FXiMatiere);
  AjouterTable(FXiAlignementPrevisionnel);
  FXiAlignementMatierePrevisionnel = new TXiAlignementMatierePrevisionnel(FXiAlignementPrevisionnel, FXiMatiere);
  AjouterTable(FXiAlignementMatierePrevisionnel);
  FXiPonderation = new TXiPonderation();
  AjouterTable(FXiPonderation);
  FXiProfesseurHistorique = new TXiProfesseurHistorique(FXiCivilite);
  AjouterTable(FXiProfesseurHistorique);
  FXiProfession = new TXiProfession();
  AjouterTable(FXiProfession);
  FXiProgression = new TXiProgression(FXiMatiere, FXiNiveau);
  AjouterTable(FXiProgression);
  FXiDossierProgression = new TXiDossierProgression(FXiProgression);
  AjouterTable(FXiDossierProgression);
  FXiRelationDossierProgression = new TXiRelationDossierProgression(FXiDossierProgression);
  AjouterTable(FXiRelationDossierProgression);
  FXiProvenance = new TXiProvenance();
  AjouterTable(FXiProvenance);
  FXiPublicationSurInternet = new TXiPublicationSurInternet();
  AjouterTable(FXiPublicationSurInternet);
  FXiRapportDImport = new TXiRapportDImport(FXiFichierExterne);
  AjouterTable(FXiRapportDImport);
  FXiRegimeEleve = new TXiRegimeEleve();
  AjouterTable(FXiRegimeEleve);
  FXiRegimeSortie = new TXiRegimeSortie();
  AjouterTable(FXiRegimeSortie);
  FXiRelationAlternancePeriodeCalendrierCalendrier =
      new TXiRelationAlternancePeriodeCalendrierCalendrier(FXiAlternance, FXiCalendrier, FXiPeriodeCalendrier);
  AjouterTable(FXiRelationAlternancePeriodeCalendrierCalendrier);
  FXiRelationClassePrevMEF = new TXiRelationClassePrevMEF(FXiClassePrev, FXiMEF);
  AjouterTable(FXiRelationClassePrevMEF);
  FXiRelationDossierInfoMedical = new TXiRelationDossierInfoMedical(FXiDossierMedical, FXiInfoMedicale);
  AjouterTable(FXiRelationDossierInfoMedical);
  FXiRelationExamenScolaireMetaMatiere = new TXiRelationExamenScolaireMetaMatiere(FXiExamenScolaire, FXiMetaMatiere);
  AjouterTable(FXiRelationExamenScolaireMetaMatiere);
  FXiRelationMatiereMEF =
      new TXiRelationMatiereMEF(FParametresPrevisionnel, FXiDiscipline, FXiMatiere, FXiMEF, FXiPonderation);
  AjouterTable(FXiRelationMatiereMEF);
  FXiRelationRelationsMatiereMEF = new TXiRelationRelationsMatiereMEF(FXiRelationMatiereMEF);
  AjouterTable(FXiRelationRelationsMatiereMEF);
  FXiRelationNiveauMetaMatiere = new TXiRelationNiveauMetaMatiere(FXiMetaMatiere, FXiNiveau);
  AjouterTable(FXiRelationNiveauMetaMatiere);
  FXiRelationNiveauPeriodeNotation = new TXiRelationNiveauPeriodeNotation(FXiNiveau, FXiPeriodeNotation);
  AjouterTable(FXiRelationNiveauPeriodeNotation);
  FXiRelationOrientationNiveau = new TXiRelationOrientationNiveau(FXiNature, FXiNiveau, FXiOrientation);
  AjouterTable(FXiRelationOrientationNiveau);
  FXiRelationPalierPilierDeCompetence = new TXiRelationPalierPilierDeCompetence(FXiPalier, FXiPilierDeCompetence);
  AjouterTable(FXiRelationPalierPilierDeCompetence);
  FXiSalleGEP = new TXiSalleGEP();
  AjouterTable(FXiSalleGEP);
  FXiSecteurDActivite = new TXiSecteurDActivite();
  AjouterTable(FXiSecteurDActivite);
  FXiSequence = new TXiSequence();
  AjouterTable(FXiSequence);
  FXiSequenceAbsence = new TXiSequenceAbsence();
  AjouterTable(FXiSequenceAbsence);
  FXiSequenceGrille = new TXiSequenceGrille();
  AjouterTable(FXiSequenceGrille);
  FXiServicePrevisionnel = new TXiServicePrevisionnel(FXiAlignementMatierePrevisionnel, FXiClassePrev, FXiDiscipline,
                                                      FXiMatiere, FXiPonderation);
  AjouterTable(FXiServicePrevisionnel);
  FXiRelationServicesPrevisionnels = new TXiRelationServicesPrevisionnels(FXiServicePrevisionnel);
  AjouterTable(FXiRelationServicesPrevisionnels);
  FXiCoursPrevisionnel = new TXiCoursPrevisionnel(FXiAlignementPrevisionnel, FXiNiveau, FXiServicePrevisionnel);
  AjouterTable(FXiCoursPrevisionnel);
  FXiRelationServicePrevisionnelMatiereMEF =
      new TXiRelationServicePrevisionnelMatiereMEF(FXiRelationMatiereMEF, FXiServicePrevisionnel);
  AjouterTable(FXiRelationServicePrevisionnelMatiereMEF);
  FXiSessionConseil = new TXiSessionConseil(FParametresAnnee, FParametresGrille, FXiPeriodeNotation);
  AjouterTable(FXiSessionConseil);
  FXiHoraireSession = new TXiHoraireSession(FXiSessionConseil);
  AjouterTable(FXiHoraireSession);
  FXiSessionRencontre = new TXiSessionRencontre(FParametresAnnee, FXiPeriodeCalendrier);
  AjouterTable(FXiSessionRencontre);
  FXiSite = new TXiSite();
  AjouterTable(FXiSite);
  FXiCours =
      new TXiCours(FXiAlternance, FXiCalendrier, FXiLibelleCours, FXiMatiere, FXiModalite, FXiPonderation, FXiSite);
  AjouterTable(FXiCours);
  FXiRelationCours = new TXiRelationCours(FXiCours);
  AjouterTable(FXiRelationCours);
  FXiCoursGenantSession = new TXiCoursGenantSession(FXiCours, FXiSessionConseil);
  AjouterTable(FXiCoursGenantSession);
  FXiSalle = new TXiSalle(FXiSalleGEP, FXiSite);
  AjouterTable(FXiSalle);
  FXiRelationSalles = new TXiRelationSalles(FXiSalle);
  AjouterTable(FXiRelationSalles);
  FXiSituation = new TXiSituation();
  AjouterTable(FXiSituation);
  FXiRelationProfessionSituation = new TXiRelationProfessionSituation(FXiProfession, FXiSituation);
  AjouterTable(FXiRelationProfessionSituation);
  FXiResponsableGEP = new TXiResponsableGEP(FXiCivilite, FXiPays, FXiProfession, FXiSituation);
  AjouterTable(FXiResponsableGEP);
  FXiSousFamille = new TXiSousFamille(FXiFamille);
  AjouterTable(FXiSousFamille);
  FXiSousItem = new TXiSousItem(FXiCompetence);
  AjouterTable(FXiSousItem);
  FXiSousMatiere = new TXiSousMatiere(FXiMatiere);
  AjouterTable(FXiSousMatiere);
  FXiSpecialite = new TXiSpecialite(FXiOrientation, FXiSecteurDActivite);
  AjouterTable(FXiSpecialite);
  FXiRelationSpecialiteOption = new TXiRelationSpecialiteOption(FXiOption, FXiSpecialite);
  AjouterTable(FXiRelationSpecialiteOption);
  FXiStatsPageInternet = new TXiStatsPageInternet();
  AjouterTable(FXiStatsPageInternet);
  FXiStatut = new TXiStatut();
  AjouterTable(FXiStatut);
  FXiStatutEleve = new TXiStatutEleve();
  AjouterTable(FXiStatutEleve);
  FXiStructureClassePrev = new TXiStructureClassePrev(FXiDiscipline);
  AjouterTable(FXiStructureClassePrev);
  FXiRelationStructureServiceClassePrev =
      new TXiRelationStructureServiceClassePrev(FXiServicePrevisionnel, FXiStructureClassePrev);
  AjouterTable(FXiRelationStructureServiceClassePrev);
  FXiStructurePRV = new TXiStructurePRV(FXiDiscipline, FXiMatiere, FXiNiveau, FXiPonderation);
  AjouterTable(FXiStructurePRV);
  FXiRelationDisciplineStructurePRV = new TXiRelationDisciplineStructurePRV(FXiDiscipline, FXiStructurePRV);
  AjouterTable(FXiRelationDisciplineStructurePRV);
  FXiRelationStructureMatiereMEF = new TXiRelationStructureMatiereMEF(FXiRelationMatiereMEF, FXiStructurePRV);
  AjouterTable(FXiRelationStructureMatiereMEF);
  FXiSujetDeStage = new TXiSujetDeStage();
  AjouterTable(FXiSujetDeStage);
  FXiSurMatiere = new TXiSurMatiere();
  AjouterTable(FXiSurMatiere);
  FXiSymptomeMedical = new TXiSymptomeMedical();
  AjouterTable(FXiSymptomeMedical);
  FXiTrajetSite = new TXiTrajetSite(FXiSite);
  AjouterTable(FXiTrajetSite);
  FXiTravailAFaire = new TXiTravailAFaire();
  AjouterTable(FXiTravailAFaire);
  FXiRelationDossierProgressionElement =
      new TXiRelationDossierProgressionElement(FXiContenuDeCours, FXiDossierProgression, FXiTravailAFaire);
  AjouterTable(FXiRelationDossierProgressionElement);
  FXiTypeDeStage = new TXiTypeDeStage();
  AjouterTable(FXiTypeDeStage);
  FXiSessionDeStage = new TXiSessionDeStage(FXiTypeDeStage);
  AjouterTable(FXiSessionDeStage);
  FXiDatesSession = new TXiDatesSession(FXiSessionDeStage);
  AjouterTable(FXiDatesSession);
  FXiVille = new TXiVille(FXiDepartement);
  AjouterTable(FXiVille);
  FXiCoordonnees = new TXiCoordonnees(FParametresContact, FXiDepartement, FXiPays, FXiVille);
  AjouterTable(FXiCoordonnees);
  FXiCoordonneesMemoire = new TXiCoordonneesMemoire(FXiDepartement, FXiPays, FXiVille);
  AjouterTable(FXiCoordonneesMemoire);
  FXiInspecteurPedagogique = new TXiInspecteurPedagogique(FXiAuthentifiant, FXiCivilite, FXiCoordonnees);
  AjouterTable(FXiInspecteurPedagogique);
  FXiPersonnel = new TXiPersonnel(FXiAuthentifiant, FXiAutorisationPersonnel, FXiCivilite, FXiCoordonnees,
                                  FXiCopieUtilisateur, FXiFonctionPersonnel, FXiLiveEdu);
  AjouterTable(FXiPersonnel);
  FXiRelationInspecteurDiscipline = new TXiRelationInspecteurDiscipline(FXiDiscipline, FXiInspecteurPedagogique);
  AjouterTable(FXiRelationInspecteurDiscipline);
  FXiResponsable =
      new TXiResponsable(FXiAuthentifiant, FXiCivilite, FXiCoordonnees, FXiLiveEdu, FXiProfession, FXiSituation);
  AjouterTable(FXiResponsable);
  FXiSiegeSocial = new TXiSiegeSocial(FXiCompagnieAssurance, FXiCoordonnees);
  AjouterTable(FXiSiegeSocial);
  FXiEntreprise = new TXiEntreprise(FXiCivilite, FXiCompagnieAssurance, FXiCoordonnees, FXiDomaineProfessionnel,
                                    FXiFonctionEntreprise, FXiSiegeSocial);
  AjouterTable(FXiEntreprise);
  FXiMaitreDeStage =
      new TXiMaitreDeStage(FXiAuthentifiant, FXiCivilite, FXiCoordonnees, FXiEntreprise, FXiFonctionEntreprise);
  AjouterTable(FXiMaitreDeStage);
  FXiOffreDeStage = new TXiOffreDeStage(FXiEntreprise, FXiSujetDeStage, FXiTypeDeStage);
  AjouterTable(FXiOffreDeStage);
  FXiRelationEntrepriseMetier = new TXiRelationEntrepriseMetier(FXiEntreprise, FXiMetier);
  AjouterTable(FXiRelationEntrepriseMetier);
  FXiZone = new TXiZone();
  AjouterTable(FXiZone);
  FXiEtablissement = new TXiEtablissement(FXiCoordonnees, FXiZone, FXiGenreEtablissement);
  AjouterTable(FXiEtablissement);
  FXiEtablissementBase = new TXiEtablissementBase(FXiEntete, FXiEtablissement);
  AjouterTable(FXiEtablissementBase);
  FXiGroupeGEP = new TXiGroupeGEP(FXiContrat, FXiEtablissementBase);
  AjouterTable(FXiGroupeGEP);
  FXiGroupe = new TXiGroupe(FParametresNotation, FXiContrat, FXiGroupeGEP, FXiNiveau);
  AjouterTable(FXiGroupe);
  FXiMatiereGEP = new TXiMatiereGEP(FXiEtablissementBase);
  AjouterTable(FXiMatiereGEP);
  FXiProfesseur = new TXiProfesseur(FParametresRessources, FXiAuthentifiant, FXiAutorisationProfesseur, FXiCivilite,
                                    FXiContraintesProfesseur, FXiCoordonnees, FXiDiscipline, FXiEtablissement,
                                    FXiFonctionProf, FXiGrade, FXiInspecteurPedagogique, FXiLiveEdu, FXiMatiere,
                                    FXiModaliteAffectation, FXiModaliteService, FXiNatureSupport, FXiStatut, FXiVille);
  AjouterTable(FXiProfesseur);
  FXiBasesProfesseurs = new TXiBasesProfesseurs(FXiProfesseur);
  AjouterTable(FXiBasesProfesseurs);
  FXiDocumentJoint = new TXiDocumentJoint(FXiFichierExterne, FXiProfesseur);
  AjouterTable(FXiDocumentJoint);
  FXiEvaluationHistorique =
      new TXiEvaluationHistorique(FXiMatiere, FXiNiveau, FXiPersonnel, FXiProfesseur, FXiProfesseurHistorique);
  AjouterTable(FXiEvaluationHistorique);
  FXiFamilleGenerique = new TXiFamilleGenerique(FXiProfesseur);
  AjouterTable(FXiFamilleGenerique);
  FXiAppreciationGenerique = new TXiAppreciationGenerique(FXiFamilleGenerique, FXiProfesseur);
  AjouterTable(FXiAppreciationGenerique);
  FXiInternetEvenement = new TXiInternetEvenement(FXiInspecteurPedagogique, FXiPersonnel, FXiProfesseur);
  AjouterTable(FXiInternetEvenement);
  FXiInternetInfosDiverses =
      new TXiInternetInfosDiverses(FXiInternetCategorie, FXiInternetEnumere, FXiPersonnel, FXiProfesseur);
  AjouterTable(FXiInternetInfosDiverses);
  FXiInternetRelationActualiteDocJointEtablissement =
      new TXiInternetRelationActualiteDocJointEtablissement(FXiDocJointEtablissement, FXiInternetInfosDiverses);
  AjouterTable(FXiInternetRelationActualiteDocJointEtablissement);
  FXiInternetRelationEvenementDocJointEtablissement =
      new TXiInternetRelationEvenementDocJointEtablissement(FXiDocJointEtablissement, FXiInternetEvenement);
  AjouterTable(FXiInternetRelationEvenementDocJointEtablissement);
  FXiModeleTravailAFaire = new TXiModeleTravailAFaire(FXiProfesseur);
  AjouterTable(FXiModeleTravailAFaire);
  FXiPoleDisciplinaire = new TXiPoleDisciplinaire(FXiProfesseur);
  AjouterTable(FXiPoleDisciplinaire);
  FXiPrecisionDroit = new TXiPrecisionDroit(FXiAutorisationProfesseur, FXiCopieGroupeUtilisateur, FXiCopieUtilisateur,
                                            FXiCours, FXiProfesseur, FXiSalle);
  AjouterTable(FXiPrecisionDroit);
  FXiProfesseurGEP = new TXiProfesseurGEP(FXiDisciplineGEP, FXiEtablissementBase);
  AjouterTable(FXiProfesseurGEP);
  FXiDivisionGEP = new TXiDivisionGEP(FXiContrat, FXiProfesseurGEP, FXiEtablissementBase);
  AjouterTable(FXiDivisionGEP);
  FXiClasse = new TXiClasse(FParametresAnnee, FParametresGrille, FParametresNotation, FXiCalendrier,
                            FXiContraintesClasse, FXiDivisionGEP, FXiEtablissementBase, FXiExamenScolaire, FXiFiliere,
                            FXiMaquetteReleve, FXiNiveau, FXiProfesseur);
  AjouterTable(FXiClasse);
  FXiContrainteMatiereClasse = new TXiContrainteMatiereClasse(FXiClasse, FXiMatiere);
  AjouterTable(FXiContrainteMatiereClasse);
  FXiCorrespondance = new TXiCorrespondance(FXiClasse, FXiGroupe, FXiMatiere, FXiProfesseur);
  AjouterTable(FXiCorrespondance);
  FXiEleveGEP = new TXiEleveGEP(FXiCoordonneesMemoire, FXiDivisionGEP, FXiEtablissement, FXiEtablissementBase,
                                FXiMEFGEP, FXiMotifDeSortie, FXiPays, FXiProvenance, FXiRegimeEleve, FXiRegimeSortie,
                                FXiStatutEleve, FXiVille);
  AjouterTable(FXiEleveGEP);
  FXiEleve = new TXiEleve(FXiAuthentifiant, FXiCivilite, FXiCompagnieAssurance, FXiCoordonnees, FXiDivisionGEP,
                          FXiDossierMedical, FXiEleveGEP, FXiEtablissement, FXiEtablissementBase, FXiExamenScolaire,
                          FXiLiveEdu, FXiMEF, FXiMotifDeSortie, FXiPays, FXiProvenance, FXiRegimeEleve, FXiRegimeSortie,
                          FXiStatutEleve, FXiVille);
  AjouterTable(FXiEleve);
  FXiDispense = new TXiDispense(FXiEleve, FXiMatiere);
  AjouterTable(FXiDispense);
  FXiDossier = new TXiDossier(FXiActeurDossier, FXiEleve, FXiLieuDossier, FXiObjetDossier, FXiPersonnel, FXiProfesseur);
  AjouterTable(FXiDossier);
  FXiHistorique = new TXiHistorique(FXiClasse, FXiClasseHistorique, FXiEleve, FXiEleveHistorique, FXiEtablissement,
                                    FXiMatiere, FXiMetaMatiere, FXiNiveau, FXiProfesseur, FXiProfesseurHistorique);
  AjouterTable(FXiHistorique);
  FXiIndisponibiliteParticipantConseil = new TXiIndisponibiliteParticipantConseil(FXiEleve, FXiPersonnel, FXiProfesseur,
                                                                                  FXiResponsable, FXiSessionConseil);
  AjouterTable(FXiIndisponibiliteParticipantConseil);
  FXiInternetRelationActualitePublic = new TXiInternetRelationActualitePublic(
      FXiClasse, FXiEleve, FXiGroupe, FXiInspecteurPedagogique, FXiInternetInfosDiverses, FXiMaitreDeStage,
      FXiPersonnel, FXiProfesseur, FXiResponsable);
  AjouterTable(FXiInternetRelationActualitePublic);
  FXiInternetRelationEvenementPublic = new TXiInternetRelationEvenementPublic(
      FXiClasse, FXiGroupe, FXiInspecteurPedagogique, FXiInternetEvenement, FXiPersonnel, FXiProfesseur);
  AjouterTable(FXiInternetRelationEvenementPublic);
  FXiInternetReponseQuest = new TXiInternetReponseQuest(FXiEleve, FXiInternetInfosDiverses);
  AjouterTable(FXiInternetReponseQuest);
  FXiJeuCoefficient = new TXiJeuCoefficient(FXiClasse, FXiPeriodeNotation);
  AjouterTable(FXiJeuCoefficient);
  FXiLettreType = new TXiLettreType(FXiEntete, FXiFichierExterne);
  AjouterTable(FXiLettreType);
  FXiLettreEnvoyee = new TXiLettreEnvoyee(FXiEntete, FXiFichierExterne, FXiLettreType);
  AjouterTable(FXiLettreEnvoyee);
  FXiNoteExamen = new TXiNoteExamen(FXiEleve, FXiMetaMatiere, FXiPeriodeNotation);
  AjouterTable(FXiNoteExamen);
  FXiOrientationEleve =
      new TXiOrientationEleve(FXiEleve, FXiEtablissement, FXiOption, FXiOrientation, FXiSpecialite, FXiZone);
  AjouterTable(FXiOrientationEleve);
  FXiPartition = new TXiPartition(FXiClasse);
  AjouterTable(FXiPartition);
  FXiPartieDeClasse = new TXiPartieDeClasse(FXiClasse, FXiDivisionGEP, FXiMatiere, FXiPartition);
  AjouterTable(FXiPartieDeClasse);
  FXiAbsenceRessource = new TXiAbsenceRessource(FXiClasse, FXiMotifAbsenceRessource, FXiPartieDeClasse, FXiProfesseur);
  AjouterTable(FXiAbsenceRessource);
  FXiModificationRessource = new TXiModificationRessource(FXiClasse, FXiEleve, FXiGroupe, FXiPartieDeClasse,
                                                          FXiPersonnel, FXiProfesseur, FXiResponsable, FXiSalle);
  AjouterTable(FXiModificationRessource);
  FXiPassageInfirmerie = new TXiPassageInfirmerie(FXiActeMedical, FXiEleve, FXiSymptomeMedical);
  AjouterTable(FXiPassageInfirmerie);
  FXiPrefsOptim = new TXiPrefsOptim(FXiClasse, FXiProfesseur);
  AjouterTable(FXiPrefsOptim);
  FXiPrioriteRessourceGroupeDeSalles =
      new TXiPrioriteRessourceGroupeDeSalles(FXiClasse, FXiGroupe, FXiPartieDeClasse, FXiProfesseur, FXiSalle);
  AjouterTable(FXiPrioriteRessourceGroupeDeSalles);
  FXiProfesseurPrevisionnel =
      new TXiProfesseurPrevisionnel(FXiAlignementMatierePrevisionnel, FXiDiscipline, FXiProfesseur);
  AjouterTable(FXiProfesseurPrevisionnel);
  FXiRelationProfesseurPrevisionnel = new TXiRelationProfesseurPrevisionnel(FXiProfesseurPrevisionnel);
  AjouterTable(FXiRelationProfesseurPrevisionnel);
  FXiPublication = new TXiPublication(FXiCalendrier, FXiClasse, FXiEleve, FXiGroupe, FXiPartieDeClasse, FXiPersonnel,
                                      FXiProfesseur, FXiResponsable, FXiSalle);
  AjouterTable(FXiPublication);
  FXiRelationAbsenceRessourceProf = new TXiRelationAbsenceRessourceProf(FXiAbsenceRessource, FXiProfesseur);
  AjouterTable(FXiRelationAbsenceRessourceProf);
  FXiRelationAssouplissementMatiereRessource = new TXiRelationAssouplissementMatiereRessource(FXiClasse, FXiMatiere);
  AjouterTable(FXiRelationAssouplissementMatiereRessource);
  FXiRelationClasseMatiere = new TXiRelationClasseMatiere(FXiClasse, FXiMatiere);
  AjouterTable(FXiRelationClasseMatiere);
  FXiRelationClasseMEF = new TXiRelationClasseMEF(FXiClasse, FXiMEF);
  AjouterTable(FXiRelationClasseMEF);
  FXiRelationClassePilierDeCompetence =
      new TXiRelationClassePilierDeCompetence(FXiClasse, FXiPalier, FXiPilierDeCompetence);
  AjouterTable(FXiRelationClassePilierDeCompetence);
  FXiRelationClasseSessionRencontre = new TXiRelationClasseSessionRencontre(FXiClasse, FXiSessionRencontre);
  AjouterTable(FXiRelationClasseSessionRencontre);
  FXiRelationCoursRessource = new TXiRelationCoursRessource(FXiAlternance, FXiClasse, FXiCours, FXiGroupe, FXiMatiere,
                                                            FXiPartieDeClasse, FXiPonderation, FXiProfesseur, FXiSalle);
  AjouterTable(FXiRelationCoursRessource);
  FXiAnnulationCours = new TXiAnnulationCours(FXiAbsenceRessource, FXiCours);
  AjouterTable(FXiAnnulationCours);
  FXiCahierDeTexte = new TXiCahierDeTexte(FXiCours);
  AjouterTable(FXiCahierDeTexte);
  FXiConseilDeClasse = new TXiConseilDeClasse(FXiCours, FXiSessionConseil);
  AjouterTable(FXiConseilDeClasse);
  FXiConvocationConseil = new TXiConvocationConseil(FXiConseilDeClasse, FXiEleve, FXiPersonnel, FXiResponsable);
  AjouterTable(FXiConvocationConseil);
  FXiDisponibilite = new TXiDisponibilite(FXiClasse, FXiCours, FXiProfesseur, FXiSalle);
  AjouterTable(FXiDisponibilite);
  FXiIndisponibiliteConseil = new TXiIndisponibiliteConseil(FXiConseilDeClasse);
  AjouterTable(FXiIndisponibiliteConseil);
  FXiInfosDemandeRemplacement = new TXiInfosDemandeRemplacement(FXiAnnulationCours, FXiLettreEnvoyee, FXiProfesseur);
  AjouterTable(FXiInfosDemandeRemplacement);
  FXiRelationCahierDeTexteElement = new TXiRelationCahierDeTexteElement(
      FXiCahierDeTexte, FXiContenuDeCours, FXiRelationDossierProgressionElement, FXiTravailAFaire);
  AjouterTable(FXiRelationCahierDeTexteElement);
  FXiRelationCoursEtiquette = new TXiRelationCoursEtiquette(FXiCours, FXiEtiquetteCours);
  AjouterTable(FXiRelationCoursEtiquette);
  FXiRelationCoursSubstitut = new TXiRelationCoursSubstitut(FXiCours);
  AjouterTable(FXiRelationCoursSubstitut);
  FXiRelationDivisionMEFGEP = new TXiRelationDivisionMEFGEP(FXiDivisionGEP, FXiMEFGEP);
  AjouterTable(FXiRelationDivisionMEFGEP);
  FXiRelationDocumentJointTAF = new TXiRelationDocumentJointTAF(FXiContenuDeCours, FXiDocumentJoint, FXiTravailAFaire);
  AjouterTable(FXiRelationDocumentJointTAF);
  FXiRelationEleveGEPResponsableGEP =
      new TXiRelationEleveGEPResponsableGEP(FXiEleveGEP, FXiLienParente, FXiResponsableGEP);
  AjouterTable(FXiRelationEleveGEPResponsableGEP);
  FXiRelationEleveJeuCoefficient = new TXiRelationEleveJeuCoefficient(FXiEleve, FXiJeuCoefficient, FXiPeriodeNotation);
  AjouterTable(FXiRelationEleveJeuCoefficient);
  FXiRelationEleveResponsable = new TXiRelationEleveResponsable(FXiEleve, FXiLienParente, FXiResponsable);
  AjouterTable(FXiRelationEleveResponsable);
  FXiRelationEtablissementLV1 = new TXiRelationEtablissementLV1(FXiEtablissement, FXiLV1);
  AjouterTable(FXiRelationEtablissementLV1);
  FXiRelationFamille = new TXiRelationFamille(FXiClasse, FXiCours, FXiEleve, FXiFamille, FXiGroupe, FXiMatiere,
                                              FXiProfesseur, FXiSalle, FXiSousFamille);
  AjouterTable(FXiRelationFamille);
  FXiRelationGroupeComposante = new TXiRelationGroupeComposante(FXiClasse, FXiGroupe, FXiPartieDeClasse);
  AjouterTable(FXiRelationGroupeComposante);
  FXiRelationGroupeDivisionGEP = new TXiRelationGroupeDivisionGEP(FXiDivisionGEP, FXiGroupeGEP);
  AjouterTable(FXiRelationGroupeDivisionGEP);
  FXiRelationGroupeEleveGEP = new TXiRelationGroupeEleveGEP(FXiEleveGEP, FXiGroupeGEP);
  AjouterTable(FXiRelationGroupeEleveGEP);
  FXiRelationMatiereEleve = new TXiRelationMatiereEleve(FXiEleve, FXiMatiere);
  AjouterTable(FXiRelationMatiereEleve);
  FXiRelationMatiereEleveGEP = new TXiRelationMatiereEleveGEP(FXiEleveGEP, FXiMatiereGEP);
  AjouterTable(FXiRelationMatiereEleveGEP);
  FXiRelationMatiereMatiereGEP = new TXiRelationMatiereMatiereGEP(FXiMatiere, FXiMatiereGEP);
  AjouterTable(FXiRelationMatiereMatiereGEP);
  FXiRelationMatiereMEFGEP = new TXiRelationMatiereMEFGEP(FXiMatiereGEP, FXiMEFGEP);
  AjouterTable(FXiRelationMatiereMEFGEP);
  FXiRelationMetaMatiereEleve = new TXiRelationMetaMatiereEleve(FXiEleve, FXiMatiere, FXiMetaMatiere);
  AjouterTable(FXiRelationMetaMatiereEleve);
  FXiRelationOptionEtablissement = new TXiRelationOptionEtablissement(FXiEtablissement, FXiRelationSpecialiteOption);
  AjouterTable(FXiRelationOptionEtablissement);
  FXiRelationOrientationEtablissement = new TXiRelationOrientationEtablissement(FXiEtablissement, FXiOrientation);
  AjouterTable(FXiRelationOrientationEtablissement);
  FXiRelationPartiesDeClasse = new TXiRelationPartiesDeClasse(FXiPartieDeClasse);
  AjouterTable(FXiRelationPartiesDeClasse);
  FXiRelationPeriodeNotationClasse = new TXiRelationPeriodeNotationClasse(FXiBulletin, FXiPeriodeNotation, FXiClasse);
  AjouterTable(FXiRelationPeriodeNotationClasse);
  FXiRelationPeriodeNotationEleve = new TXiRelationPeriodeNotationEleve(FXiEleve, FXiMention, FXiPeriodeNotation);
  AjouterTable(FXiRelationPeriodeNotationEleve);
  FXiRelationPersonnelRessource =
      new TXiRelationPersonnelRessource(FXiClasse, FXiGroupe, FXiPartieDeClasse, FXiPersonnel);
  AjouterTable(FXiRelationPersonnelRessource);
  FXiRelationProfAHE = new TXiRelationProfAHE(FXiAHE, FXiProfesseur);
  AjouterTable(FXiRelationProfAHE);
  FXiRelationProfesseurProfesseurGEP = new TXiRelationProfesseurProfesseurGEP(FXiProfesseur, FXiProfesseurGEP);
  AjouterTable(FXiRelationProfesseurProfesseurGEP);
  FXiRelationProfMatiere = new TXiRelationProfMatiere(FXiMatiere, FXiProfesseur);
  AjouterTable(FXiRelationProfMatiere);
  FXiRelationProfMetaMatiere = new TXiRelationProfMetaMatiere(FXiMetaMatiere, FXiProfesseur, FXiNiveau);
  AjouterTable(FXiRelationProfMetaMatiere);
  FXiRelationProfNiveau = new TXiRelationProfNiveau(FXiNiveau, FXiProfesseur);
  AjouterTable(FXiRelationProfNiveau);
  FXiRelationProfPoleDisciplinaire = new TXiRelationProfPoleDisciplinaire(FXiPoleDisciplinaire, FXiProfesseur);
  AjouterTable(FXiRelationProfPoleDisciplinaire);
  FXiRelationProfsIncompatibles = new TXiRelationProfsIncompatibles(FXiProfesseur);
  AjouterTable(FXiRelationProfsIncompatibles);
  FXiRelationProgressionProfesseur = new TXiRelationProgressionProfesseur(FXiProfesseur, FXiProgression);
  AjouterTable(FXiRelationProgressionProfesseur);
  FXiRelationRemplacantMatiere = new TXiRelationRemplacantMatiere(FXiMatiere, FXiProfesseur);
  AjouterTable(FXiRelationRemplacantMatiere);
  FXiRelationRessourceEleve = new TXiRelationRessourceEleve(FXiClasse, FXiEleve, FXiGroupe, FXiPartieDeClasse);
  AjouterTable(FXiRelationRessourceEleve);
  FXiRelationSessionDeStageRessource = new TXiRelationSessionDeStageRessource(FXiClasse, FXiGroupe, FXiSessionDeStage);
  AjouterTable(FXiRelationSessionDeStageRessource);
  FXiRelationSessionRencontreProfSalle =
      new TXiRelationSessionRencontreProfSalle(FXiProfesseur, FXiSalle, FXiSessionRencontre);
  AjouterTable(FXiRelationSessionRencontreProfSalle);
  FXiRelationSpecialiteEtablissement = new TXiRelationSpecialiteEtablissement(FXiEtablissement, FXiSpecialite);
  AjouterTable(FXiRelationSpecialiteEtablissement);
  FXiRelationTravailAFaireEleve = new TXiRelationTravailAFaireEleve(FXiEleve, FXiTravailAFaire);
  AjouterTable(FXiRelationTravailAFaireEleve);
  FXiRencontre = new TXiRencontre(FXiClasse, FXiEleve, FXiProfesseur, FXiSessionRencontre);
  AjouterTable(FXiRencontre);
  FXiDisponibiliteRencontre =
      new TXiDisponibiliteRencontre(FXiProfesseur, FXiRencontre, FXiResponsable, FXiSessionRencontre);
  AjouterTable(FXiDisponibiliteRencontre);
  FXiRelationRencontreMatiere = new TXiRelationRencontreMatiere(FXiMatiere, FXiRencontre);
  AjouterTable(FXiRelationRencontreMatiere);
  FXiRelationRencontreResponsable = new TXiRelationRencontreResponsable(FXiRencontre, FXiResponsable);
  AjouterTable(FXiRelationRencontreResponsable);
  FXiReportPunition = new TXiReportPunition(FXiLieuDossier, FXiPersonnel, FXiProfesseur);
  AjouterTable(FXiReportPunition);
  FXiSaisiePrecision =
      new TXiSaisiePrecision(FXiAlternance, FXiMatiere, FXiPartition, FXiPonderation, FXiRelationCoursRessource);
  AjouterTable(FXiSaisiePrecision);
  FXiService = new TXiService(FParametresConfiguration, FXiClasse, FXiGroupe, FXiMatiere, FXiProfesseur, FXiSousMatiere,
                              FXiSurMatiere);
  AjouterTable(FXiService);
  FXiAppreciation = new TXiAppreciation(FXiClasse, FXiEleve, FXiPeriodeNotation, FXiService);
  AjouterTable(FXiAppreciation);
  FXiAppreciationAnnuelle = new TXiAppreciationAnnuelle(FXiEleve, FXiMetaMatiere, FXiNiveau, FXiService);
  AjouterTable(FXiAppreciationAnnuelle);
  FXiDevoir = new TXiDevoir(FXiService);
  AjouterTable(FXiDevoir);
  FXiEvaluation = new TXiEvaluation(FXiClasse, FXiGroupe, FXiMatiere, FXiPersonnel, FXiProfesseur, FXiService);
  AjouterTable(FXiEvaluation);
  FXiRelationDevoirService = new TXiRelationDevoirService(FXiDevoir, FXiService, FXiPeriodeNotation);
  AjouterTable(FXiRelationDevoirService);
  FXiNoteDEleve = new TXiNoteDEleve(FXiDevoir, FXiEleve);
  AjouterTable(FXiNoteDEleve);
  FXiRelationElevePilierDeCompetence = new TXiRelationElevePilierDeCompetence(
      FXiEleve, FXiNiveauDAcquisition, FXiPalier, FXiPilierDeCompetence, FXiService);
  AjouterTable(FXiRelationElevePilierDeCompetence);
  FXiInfosBrevetEleve = new TXiInfosBrevetEleve(FXiAvisChefDEtablissement, FXiEleve, FXiNiveauDAcquisition, FXiPalier,
                                                FXiRelationElevePilierDeCompetence);
  AjouterTable(FXiInfosBrevetEleve);
  FXiRelationEleveCompetence =
      new TXiRelationEleveCompetence(FXiCompetence, FXiEleve, FXiNiveauDAcquisition, FXiPersonnel, FXiProfesseur,
                                     FXiProfesseurHistorique, FXiRelationElevePilierDeCompetence);
  AjouterTable(FXiRelationEleveCompetence);
  FXiRelationEleveElementPilier = new TXiRelationEleveElementPilier(
      FXiElementPilierDeCompetence, FXiEleve, FXiNiveauDAcquisition, FXiRelationElevePilierDeCompetence);
  AjouterTable(FXiRelationEleveElementPilier);
  FXiRelationEleveSousItem =
      new TXiRelationEleveSousItem(FXiEleve, FXiNiveauDAcquisition, FXiPersonnel, FXiProfesseur,
                                   FXiProfesseurHistorique, FXiRelationElevePilierDeCompetence, FXiSousItem);
  AjouterTable(FXiRelationEleveSousItem);
  FXiRelationEvaluationSousItem =
      new TXiRelationEvaluationSousItem(FXiCompetence, FXiEvaluation, FXiEvaluationHistorique, FXiSousItem);
  AjouterTable(FXiRelationEvaluationSousItem);
  FXiRelationEvaluationEleve =
      new TXiRelationEvaluationEleve(FXiEleve, FXiNiveauDAcquisition, FXiRelationEvaluationSousItem);
  AjouterTable(FXiRelationEvaluationEleve);
  FXiRelationPeriodeNotationService = new TXiRelationPeriodeNotationService(FXiPeriodeNotation, FXiService);
  AjouterTable(FXiRelationPeriodeNotationService);
  FXiECTSEleve = new TXiECTSEleve(FXiEleve, FXiRelationPeriodeNotationService);
  AjouterTable(FXiECTSEleve);
  FXiRelationEleveService = new TXiRelationEleveService(FXiEleve, FXiRelationPeriodeNotationService);
  AjouterTable(FXiRelationEleveService);
  FXiServiceGEP = new TXiServiceGEP(FXiDisciplineGEP, FXiEtablissementBase, FXiGroupeGEP, FXiMatiereGEP, FXiModaliteGEP,
                                    FXiProfesseurGEP);
  AjouterTable(FXiServiceGEP);
  FXiRelationCoursServiceGEP = new TXiRelationCoursServiceGEP(FXiCours, FXiServiceGEP);
  AjouterTable(FXiRelationCoursServiceGEP);
  FXiSimulation = new TXiSimulation(FXiProfesseur);
  AjouterTable(FXiSimulation);
  FXiCoefficientGeneral =
      new TXiCoefficientGeneral(FXiClasse, FXiSimulation, FXiPeriodeNotation, FXiMatiere, FXiJeuCoefficient);
  AjouterTable(FXiCoefficientGeneral);
  FXiRelationClasseSimulation = new TXiRelationClasseSimulation(FXiClasse, FXiSimulation);
  AjouterTable(FXiRelationClasseSimulation);
  FXiSMSType = new TXiSMSType();
  AjouterTable(FXiSMSType);
  FXiAbsenceRepas = new TXiAbsenceRepas(FXiEleve, FXiLettreType, FXiSMSType);
  AjouterTable(FXiAbsenceRepas);
  FXiCommunication = new TXiCommunication(FXiEleve, FXiLettreEnvoyee, FXiMedia, FXiPersonnel, FXiSMSType);
  AjouterTable(FXiCommunication);
  FXiMotifAbsenceEleve = new TXiMotifAbsenceEleve(FXiLettreType, FXiSMSType);
  AjouterTable(FXiMotifAbsenceEleve);
  FXiAbsenceEleve = new TXiAbsenceEleve(FXiEleve, FXiLettreType, FXiMotifAbsenceEleve, FXiProfesseur, FXiSMSType);
  AjouterTable(FXiAbsenceEleve);
  FXiAbsenceInternat = new TXiAbsenceInternat(FXiEleve, FXiLettreType, FXiMotifAbsenceEleve, FXiSMSType);
  AjouterTable(FXiAbsenceInternat);
  FXiMotifRetard = new TXiMotifRetard(FXiLettreType, FXiSMSType);
  AjouterTable(FXiMotifRetard);
  FXiAbsenceFormatGEP = new TXiAbsenceFormatGEP(FXiEleve, FXiMotifAbsenceEleve, FXiMotifRetard);
  AjouterTable(FXiAbsenceFormatGEP);
  FXiNaturePunition = new TXiNaturePunition(FXiLettreType, FXiSMSType);
  AjouterTable(FXiNaturePunition);
  FXiNatureSanction = new TXiNatureSanction(FXiLettreType, FXiSMSType);
  AjouterTable(FXiNatureSanction);
  FXiPunition = new TXiPunition(FXiEleve, FXiLettreType, FXiMatiere, FXiNaturePunition, FXiObjetDossier, FXiPersonnel,
                                FXiProfesseur, FXiSMSType);
  AjouterTable(FXiPunition);
  FXiProgrammationPunition =
      new TXiProgrammationPunition(FXiLieuDossier, FXiPersonnel, FXiProfesseur, FXiPunition, FXiReportPunition);
  AjouterTable(FXiProgrammationPunition);
  FXiRetard = new TXiRetard(FXiEleve, FXiLettreType, FXiMotifRetard, FXiProfesseur, FXiSMSType);
  AjouterTable(FXiRetard);
  FXiSanction = new TXiSanction(FXiEleve, FXiLettreType, FXiNatureSanction, FXiObjetDossier, FXiPersonnel, FXiSMSType);
  AjouterTable(FXiSanction);
  FXiElementDossier = new TXiElementDossier(FXiAbsenceEleve, FXiCommunication, FXiDispense, FXiDossier, FXiPunition,
                                            FXiRetard, FXiSanction);
  AjouterTable(FXiElementDossier);
  FXiSMSEnvoye = new TXiSMSEnvoye(FXiSMSType);
  AjouterTable(FXiSMSEnvoye);
  FXiStage = new TXiStage(FXiEleve, FXiEntreprise, FXiOffreDeStage, FXiSessionDeStage, FXiSujetDeStage);
  AjouterTable(FXiStage);
  FXiDatesStage = new TXiDatesStage(FXiStage);
  AjouterTable(FXiDatesStage);
  FXiRelationStageMaitreDeStage = new TXiRelationStageMaitreDeStage(FXiMaitreDeStage, FXiStage);
  AjouterTable(FXiRelationStageMaitreDeStage);
  FXiRelationStageProfesseur = new TXiRelationStageProfesseur(FXiProfesseur, FXiStage);
  AjouterTable(FXiRelationStageProfesseur);
  FXiStatsUtilisateurInternet = new TXiStatsUtilisateurInternet(FXiEleve, FXiInspecteurPedagogique, FXiMaitreDeStage,
                                                                FXiPersonnel, FXiProfesseur, FXiResponsable);
  AjouterTable(FXiStatsUtilisateurInternet);
  FXiSuiviAbsenceRetard = new TXiSuiviAbsenceRetard(FXiAbsenceEleve, FXiAbsenceInternat, FXiAbsenceRepas, FXiLettreType,
                                                    FXiMedia, FXiPersonnel, FXiRetard, FXiSMSType);
  AjouterTable(FXiSuiviAbsenceRetard);
  FXiSuiviStage =
      new TXiSuiviStage(FXiLettreType, FXiLieuDossier, FXiMaitreDeStage, FXiObjetDossier, FXiSMSType, FXiStage);
  AjouterTable(FXiSuiviStage);
  FXiViolation = new TXiViolation(FXiClasse, FXiContrainteMatiereClasse, FXiPartieDeClasse, FXiProfesseur, FXiSalle);
  AjouterTable(FXiViolation);
  FXiRelationViolationCours = new TXiRelationViolationCours(FXiCours, FXiViolation);
  AjouterTable(FXiRelationViolationCours);
  FXiVisaCahierDeTexte = new TXiVisaCahierDeTexte(FXiCahierDeTexte, FXiInspecteurPedagogique, FXiPersonnel);
  AjouterTable(FXiVisaCahierDeTexte);
}
