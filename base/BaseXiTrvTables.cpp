// The creation of the tables of a school base. Each table receives the
// parameter blocks and the tables it refers to or reads, so it comes after
// all of them; each is registered before the next is created, and this order
// is the order of the base's table list (every walk over the tables follows
// it).
#include "base/BaseXiTrv.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/administrative-import/TableCP_RapportDImport.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/administrative-import/TableTrv_AlternanceGEP.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/administrative-import/TableTrv_ConstanteGEP.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/people/TableTrv_CorrespondanceENT.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_InformationBase.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/people/TableTrv_AHE.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/forecast/TableTrv_AvisOrientation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/meetings/TableTrv_HoraireSession.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/communication/TableTrv_MailType.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_NoteExamen.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"
#include "tables/timetable/TableTrv_Sequence.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"
#include "tables/timetable/TableTrv_SequenceGrille.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/meetings/TableTrv_SessionConseil.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "tables/internships/TableTrv_SiegeSocial.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/structure/TableTrv_SousFamille.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"
#include "tables/timetable/TableTrv_TrajetSite.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/internships/TableTrv_TypeDeStage.h"
#include "tables/timetable/TableTrv_Violation.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

void TBaseXiTrv::CreerTables() {
  // Registers a table as soon as it is created, before the next one.
  const auto enregistrer = [this](auto* ATable) {
    AjouterTable(ATable);
    return ATable;
  };
  FXiActeMedical = enregistrer(new TXiActeMedical());
  FXiActeurDossier = enregistrer(new TXiActeurDossier());
  FXiAHE = enregistrer(new TXiAHE());
  FXiAlternance = enregistrer(new TXiAlternance());
  FXiAlternanceGEP = enregistrer(new TXiAlternanceGEP());
  FXiAnneePrecedente = enregistrer(new TXiAnneePrecedente());
  FXiAuthentifiant = enregistrer(new TXiAuthentifiant());
  FXiAutorisationPersonnel = enregistrer(new TXiAutorisationPersonnel());
  FXiAutorisationProfesseur = enregistrer(new TXiAutorisationProfesseur());
  FXiAvisChefDEtablissement = enregistrer(new TXiAvisChefDEtablissement());
  FXiAvisOrientation = enregistrer(new TXiAvisOrientation());
  FXiCalendrier = enregistrer(new TXiCalendrier());
  FXiCategorieCahierDeTexte = enregistrer(new TXiCategorieCahierDeTexte());
  FXiCivilite = enregistrer(new TXiCivilite());
  FXiCommentaireOrientation = enregistrer(new TXiCommentaireOrientation());
  FXiCompagnieAssurance = enregistrer(new TXiCompagnieAssurance());
  FXiConstanteGEP = enregistrer(new TXiConstanteGEP());
  FXiContenuDeCours = enregistrer(new TXiContenuDeCours(FXiCategorieCahierDeTexte));
  FXiContraintesClasse = enregistrer(new TXiContraintesClasse(FParametresGrille));
  FXiContraintesProfesseur = enregistrer(new TXiContraintesProfesseur(FParametresGrille));
  FXiContrat = enregistrer(new TXiContrat());
  FXiControleDemiPension = enregistrer(new TXiControleDemiPension());
  FXiCopieGroupeUtilisateur = enregistrer(new TXiCopieGroupeUtilisateur());
  FXiCopieUtilisateur = enregistrer(new TXiCopieUtilisateur(FXiCopieGroupeUtilisateur));
  FXiCorrespondanceENT = enregistrer(new TXiCorrespondanceENT());
  FXiDepartement = enregistrer(new TXiDepartement());
  FXiDisciplineGEP = enregistrer(new TXiDisciplineGEP());
  FXiDiscipline = enregistrer(new TXiDiscipline(FXiDisciplineGEP));
  FXiDomaineProfessionnel = enregistrer(new TXiDomaineProfessionnel());
  FXiDossierMedical = enregistrer(new TXiDossierMedical());
  FXiEleveHistorique = enregistrer(new TXiEleveHistorique());
  FXiEntete = enregistrer(new TXiEntete());
  FXiBulletin = enregistrer(new TXiBulletin(FXiEntete));
  FXiEtiquetteCours = enregistrer(new TXiEtiquetteCours());
  FXiExamenScolaire = enregistrer(new TXiExamenScolaire());
  FXiFamille = enregistrer(new TXiFamille());
  FXiFichierExterne = enregistrer(new TXiFichierExterne());
  FXiDocJointEtablissement = enregistrer(new TXiDocJointEtablissement(FXiFichierExterne));
  FXiFiliere = enregistrer(new TXiFiliere());
  FXiFonctionEntreprise = enregistrer(new TXiFonctionEntreprise());
  FXiFonctionPersonnel = enregistrer(new TXiFonctionPersonnel());
  FXiFonctionProf = enregistrer(new TXiFonctionProf());
  FXiGenreEtablissement = enregistrer(new TXiGenreEtablissement());
  FXiGrade = enregistrer(new TXiGrade());
  FXiInfoMedicale = enregistrer(new TXiInfoMedicale());
  FXiInformationBase = enregistrer(new TXiInformationBase());
  FXiInternetAliment = enregistrer(new TXiInternetAliment());
  FXiInternetCategorie = enregistrer(new TXiInternetCategorie(FXiFichierExterne));
  FXiInternetEnumere = enregistrer(new TXiInternetEnumere());
  FXiInternetListeReponse = enregistrer(new TXiInternetListeReponse(FXiInternetEnumere));
  FXiInternetRepas = enregistrer(new TXiInternetRepas());
  FXiInternetRelationRepasAliment =
      enregistrer(new TXiInternetRelationRepasAliment(FXiInternetAliment, FXiInternetRepas));
  FXiJourFerie = enregistrer(new TXiJourFerie());
  FXiLibelleCours = enregistrer(new TXiLibelleCours());
  FXiLienParente = enregistrer(new TXiLienParente());
  FXiLieuDossier = enregistrer(new TXiLieuDossier());
  FXiLiveEdu = enregistrer(new TXiLiveEdu());
  FXiLV1 = enregistrer(new TXiLV1());
  FXiMailType = enregistrer(new TXiMailType());
  FXiMaquetteReleve = enregistrer(new TXiMaquetteReleve(FXiEntete));
  FXiMedia = enregistrer(new TXiMedia());
  FXiMEFStat4GEP = enregistrer(new TXiMEFStat4GEP());
  FXiMEFGEP = enregistrer(new TXiMEFGEP(FXiMEFStat4GEP));
  FXiMention = enregistrer(new TXiMention());
  FXiMetier = enregistrer(new TXiMetier());
  FXiModaliteAffectation = enregistrer(new TXiModaliteAffectation());
  FXiModaliteGEP = enregistrer(new TXiModaliteGEP());
  FXiModalite = enregistrer(new TXiModalite(FXiModaliteGEP));
  FXiModaliteService = enregistrer(new TXiModaliteService());
  FXiModeleOrientation = enregistrer(new TXiModeleOrientation());
  FXiMotifAbsenceRessource = enregistrer(new TXiMotifAbsenceRessource());
  FXiMotifDeSortie = enregistrer(new TXiMotifDeSortie());
  FXiNature = enregistrer(new TXiNature());
  FXiNatureSupport = enregistrer(new TXiNatureSupport());
  FXiNiveau = enregistrer(new TXiNiveau());
  FXiClasseHistorique = enregistrer(new TXiClasseHistorique(FXiNiveau));
  FXiClassePrev = enregistrer(new TXiClassePrev(FXiNiveau));
  FXiMEF = enregistrer(new TXiMEF(FParametresPrevisionnel, FXiMEFGEP, FXiNiveau));
  FXiNiveauDAcquisition = enregistrer(new TXiNiveauDAcquisition());
  FXiObjetDossier = enregistrer(new TXiObjetDossier());
  FXiOption = enregistrer(new TXiOption());
  FXiOrientation = enregistrer(new TXiOrientation());
  FXiPalier = enregistrer(new TXiPalier());
  FXiPays = enregistrer(new TXiPays());
  FXiPeriodeCalendrier = enregistrer(new TXiPeriodeCalendrier());
  FXiPeriodeNotation = enregistrer(new TXiPeriodeNotation(FParametresAnnee));
  FXiPilierDeCompetence = enregistrer(new TXiPilierDeCompetence());
  FXiElementPilierDeCompetence = enregistrer(new TXiElementPilierDeCompetence(FXiPalier, FXiPilierDeCompetence));
  FXiCompetence = enregistrer(new TXiCompetence(FXiElementPilierDeCompetence));
  FXiMetaMatiere = enregistrer(new TXiMetaMatiere(FXiPilierDeCompetence));
  FXiMatiere = enregistrer(new TXiMatiere(FParametresPrevisionnel, FXiMetaMatiere, FXiDiscipline));
  FXiAlignementPrevisionnel = enregistrer(new TXiAlignementPrevisionnel(FXiMatiere));
  FXiAlignementMatierePrevisionnel =
      enregistrer(new TXiAlignementMatierePrevisionnel(FXiAlignementPrevisionnel, FXiMatiere));
  FXiPonderation = enregistrer(new TXiPonderation());
  FXiProfesseurHistorique = enregistrer(new TXiProfesseurHistorique(FXiCivilite));
  FXiProfession = enregistrer(new TXiProfession());
  FXiProgression = enregistrer(new TXiProgression(FXiMatiere, FXiNiveau));
  FXiDossierProgression = enregistrer(new TXiDossierProgression(FXiProgression));
  FXiRelationDossierProgression = enregistrer(new TXiRelationDossierProgression(FXiDossierProgression));
  FXiProvenance = enregistrer(new TXiProvenance());
  FXiPublicationSurInternet = enregistrer(new TXiPublicationSurInternet());
  FXiRapportDImport = enregistrer(new TXiRapportDImport(FXiFichierExterne));
  FXiRegimeEleve = enregistrer(new TXiRegimeEleve());
  FXiRegimeSortie = enregistrer(new TXiRegimeSortie());
  FXiRelationAlternancePeriodeCalendrierCalendrier = enregistrer(
      new TXiRelationAlternancePeriodeCalendrierCalendrier(FXiAlternance, FXiCalendrier, FXiPeriodeCalendrier));
  FXiRelationClassePrevMEF = enregistrer(new TXiRelationClassePrevMEF(FXiClassePrev, FXiMEF));
  FXiRelationDossierInfoMedical = enregistrer(new TXiRelationDossierInfoMedical(FXiDossierMedical, FXiInfoMedicale));
  FXiRelationExamenScolaireMetaMatiere =
      enregistrer(new TXiRelationExamenScolaireMetaMatiere(FXiExamenScolaire, FXiMetaMatiere));
  FXiRelationMatiereMEF = enregistrer(
      new TXiRelationMatiereMEF(FParametresPrevisionnel, FXiDiscipline, FXiMatiere, FXiMEF, FXiPonderation));
  FXiRelationRelationsMatiereMEF = enregistrer(new TXiRelationRelationsMatiereMEF(FXiRelationMatiereMEF));
  FXiRelationNiveauMetaMatiere = enregistrer(new TXiRelationNiveauMetaMatiere(FXiMetaMatiere, FXiNiveau));
  FXiRelationNiveauPeriodeNotation = enregistrer(new TXiRelationNiveauPeriodeNotation(FXiNiveau, FXiPeriodeNotation));
  FXiRelationOrientationNiveau = enregistrer(new TXiRelationOrientationNiveau(FXiNature, FXiNiveau, FXiOrientation));
  FXiRelationPalierPilierDeCompetence =
      enregistrer(new TXiRelationPalierPilierDeCompetence(FXiPalier, FXiPilierDeCompetence));
  FXiSalleGEP = enregistrer(new TXiSalleGEP());
  FXiSecteurDActivite = enregistrer(new TXiSecteurDActivite());
  FXiSequence = enregistrer(new TXiSequence());
  FXiSequenceAbsence = enregistrer(new TXiSequenceAbsence());
  FXiSequenceGrille = enregistrer(new TXiSequenceGrille());
  FXiServicePrevisionnel = enregistrer(new TXiServicePrevisionnel(FXiAlignementMatierePrevisionnel, FXiClassePrev,
                                                                  FXiDiscipline, FXiMatiere, FXiPonderation));
  FXiRelationServicesPrevisionnels = enregistrer(new TXiRelationServicesPrevisionnels(FXiServicePrevisionnel));
  FXiCoursPrevisionnel =
      enregistrer(new TXiCoursPrevisionnel(FXiAlignementPrevisionnel, FXiNiveau, FXiServicePrevisionnel));
  FXiRelationServicePrevisionnelMatiereMEF =
      enregistrer(new TXiRelationServicePrevisionnelMatiereMEF(FXiRelationMatiereMEF, FXiServicePrevisionnel));
  FXiSessionConseil = enregistrer(new TXiSessionConseil(FParametresAnnee, FParametresGrille, FXiPeriodeNotation));
  FXiHoraireSession = enregistrer(new TXiHoraireSession(FXiSessionConseil));
  FXiSessionRencontre = enregistrer(new TXiSessionRencontre(FParametresAnnee, FXiPeriodeCalendrier));
  FXiSite = enregistrer(new TXiSite());
  FXiCours = enregistrer(
      new TXiCours(FXiAlternance, FXiCalendrier, FXiLibelleCours, FXiMatiere, FXiModalite, FXiPonderation, FXiSite));
  FXiRelationCours = enregistrer(new TXiRelationCours(FXiCours));
  FXiCoursGenantSession = enregistrer(new TXiCoursGenantSession(FXiCours, FXiSessionConseil));
  FXiSalle = enregistrer(new TXiSalle(FXiSalleGEP, FXiSite));
  FXiRelationSalles = enregistrer(new TXiRelationSalles(FXiSalle));
  FXiSituation = enregistrer(new TXiSituation());
  FXiRelationProfessionSituation = enregistrer(new TXiRelationProfessionSituation(FXiProfession, FXiSituation));
  FXiResponsableGEP = enregistrer(new TXiResponsableGEP(FXiCivilite, FXiPays, FXiProfession, FXiSituation));
  FXiSousFamille = enregistrer(new TXiSousFamille(FXiFamille));
  FXiSousItem = enregistrer(new TXiSousItem(FXiCompetence));
  FXiSousMatiere = enregistrer(new TXiSousMatiere(FXiMatiere));
  FXiSpecialite = enregistrer(new TXiSpecialite(FXiOrientation, FXiSecteurDActivite));
  FXiRelationSpecialiteOption = enregistrer(new TXiRelationSpecialiteOption(FXiOption, FXiSpecialite));
  FXiStatsPageInternet = enregistrer(new TXiStatsPageInternet());
  FXiStatut = enregistrer(new TXiStatut());
  FXiStatutEleve = enregistrer(new TXiStatutEleve());
  FXiStructureClassePrev = enregistrer(new TXiStructureClassePrev(FXiDiscipline));
  FXiRelationStructureServiceClassePrev =
      enregistrer(new TXiRelationStructureServiceClassePrev(FXiServicePrevisionnel, FXiStructureClassePrev));
  FXiStructurePRV = enregistrer(new TXiStructurePRV(FXiDiscipline, FXiMatiere, FXiNiveau, FXiPonderation));
  FXiRelationDisciplineStructurePRV =
      enregistrer(new TXiRelationDisciplineStructurePRV(FXiDiscipline, FXiStructurePRV));
  FXiRelationStructureMatiereMEF =
      enregistrer(new TXiRelationStructureMatiereMEF(FXiRelationMatiereMEF, FXiStructurePRV));
  FXiSujetDeStage = enregistrer(new TXiSujetDeStage());
  FXiSurMatiere = enregistrer(new TXiSurMatiere());
  FXiSymptomeMedical = enregistrer(new TXiSymptomeMedical());
  FXiTrajetSite = enregistrer(new TXiTrajetSite(FXiSite));
  FXiTravailAFaire = enregistrer(new TXiTravailAFaire());
  FXiRelationDossierProgressionElement =
      enregistrer(new TXiRelationDossierProgressionElement(FXiContenuDeCours, FXiDossierProgression, FXiTravailAFaire));
  FXiTypeDeStage = enregistrer(new TXiTypeDeStage());
  FXiSessionDeStage = enregistrer(new TXiSessionDeStage(FXiTypeDeStage));
  FXiDatesSession = enregistrer(new TXiDatesSession(FXiSessionDeStage));
  FXiVille = enregistrer(new TXiVille(FXiDepartement));
  FXiCoordonnees = enregistrer(new TXiCoordonnees(FParametresContact, FXiDepartement, FXiPays, FXiVille));
  FXiCoordonneesMemoire = enregistrer(new TXiCoordonneesMemoire(FXiDepartement, FXiPays, FXiVille));
  FXiInspecteurPedagogique = enregistrer(new TXiInspecteurPedagogique(FXiAuthentifiant, FXiCivilite, FXiCoordonnees));
  FXiPersonnel = enregistrer(new TXiPersonnel(FXiAuthentifiant, FXiAutorisationPersonnel, FXiCivilite, FXiCoordonnees,
                                              FXiCopieUtilisateur, FXiFonctionPersonnel, FXiLiveEdu));
  FXiRelationInspecteurDiscipline =
      enregistrer(new TXiRelationInspecteurDiscipline(FXiDiscipline, FXiInspecteurPedagogique));
  FXiResponsable = enregistrer(
      new TXiResponsable(FXiAuthentifiant, FXiCivilite, FXiCoordonnees, FXiLiveEdu, FXiProfession, FXiSituation));
  FXiSiegeSocial = enregistrer(new TXiSiegeSocial(FXiCompagnieAssurance, FXiCoordonnees));
  FXiEntreprise = enregistrer(new TXiEntreprise(FXiCivilite, FXiCompagnieAssurance, FXiCoordonnees,
                                                FXiDomaineProfessionnel, FXiFonctionEntreprise, FXiSiegeSocial));
  FXiMaitreDeStage = enregistrer(
      new TXiMaitreDeStage(FXiAuthentifiant, FXiCivilite, FXiCoordonnees, FXiEntreprise, FXiFonctionEntreprise));
  FXiOffreDeStage = enregistrer(new TXiOffreDeStage(FXiEntreprise, FXiSujetDeStage, FXiTypeDeStage));
  FXiRelationEntrepriseMetier = enregistrer(new TXiRelationEntrepriseMetier(FXiEntreprise, FXiMetier));
  FXiZone = enregistrer(new TXiZone());
  FXiEtablissement = enregistrer(new TXiEtablissement(FXiCoordonnees, FXiZone, FXiGenreEtablissement));
  FXiEtablissementBase = enregistrer(new TXiEtablissementBase(FXiEntete, FXiEtablissement));
  FXiGroupeGEP = enregistrer(new TXiGroupeGEP(FXiContrat, FXiEtablissementBase));
  FXiGroupe = enregistrer(new TXiGroupe(FParametresNotation, FXiContrat, FXiGroupeGEP, FXiNiveau));
  FXiMatiereGEP = enregistrer(new TXiMatiereGEP(FXiEtablissementBase));
  FXiProfesseur = enregistrer(new TXiProfesseur(
      FParametresRessources, FXiAuthentifiant, FXiAutorisationProfesseur, FXiCivilite, FXiContraintesProfesseur,
      FXiCoordonnees, FXiDiscipline, FXiEtablissement, FXiFonctionProf, FXiGrade, FXiInspecteurPedagogique, FXiLiveEdu,
      FXiMatiere, FXiModaliteAffectation, FXiModaliteService, FXiNatureSupport, FXiStatut, FXiVille));
  FXiBasesProfesseurs = enregistrer(new TXiBasesProfesseurs(FXiProfesseur));
  FXiDocumentJoint = enregistrer(new TXiDocumentJoint(FXiFichierExterne, FXiProfesseur));
  FXiEvaluationHistorique = enregistrer(
      new TXiEvaluationHistorique(FXiMatiere, FXiNiveau, FXiPersonnel, FXiProfesseur, FXiProfesseurHistorique));
  FXiFamilleGenerique = enregistrer(new TXiFamilleGenerique(FXiProfesseur));
  FXiAppreciationGenerique = enregistrer(new TXiAppreciationGenerique(FXiFamilleGenerique, FXiProfesseur));
  FXiInternetEvenement = enregistrer(new TXiInternetEvenement(FXiInspecteurPedagogique, FXiPersonnel, FXiProfesseur));
  FXiInternetInfosDiverses =
      enregistrer(new TXiInternetInfosDiverses(FXiInternetCategorie, FXiInternetEnumere, FXiPersonnel, FXiProfesseur));
  FXiInternetRelationActualiteDocJointEtablissement = enregistrer(
      new TXiInternetRelationActualiteDocJointEtablissement(FXiDocJointEtablissement, FXiInternetInfosDiverses));
  FXiInternetRelationEvenementDocJointEtablissement = enregistrer(
      new TXiInternetRelationEvenementDocJointEtablissement(FXiDocJointEtablissement, FXiInternetEvenement));
  FXiModeleTravailAFaire = enregistrer(new TXiModeleTravailAFaire(FXiProfesseur));
  FXiPoleDisciplinaire = enregistrer(new TXiPoleDisciplinaire(FXiProfesseur));
  FXiPrecisionDroit = enregistrer(new TXiPrecisionDroit(FXiAutorisationProfesseur, FXiCopieGroupeUtilisateur,
                                                        FXiCopieUtilisateur, FXiCours, FXiProfesseur, FXiSalle));
  FXiProfesseurGEP = enregistrer(new TXiProfesseurGEP(FXiDisciplineGEP, FXiEtablissementBase));
  FXiDivisionGEP = enregistrer(new TXiDivisionGEP(FXiContrat, FXiProfesseurGEP, FXiEtablissementBase));
  FXiClasse = enregistrer(new TXiClasse(FParametresAnnee, FParametresGrille, FParametresNotation, FXiCalendrier,
                                        FXiContraintesClasse, FXiDivisionGEP, FXiEtablissementBase, FXiExamenScolaire,
                                        FXiFiliere, FXiMaquetteReleve, FXiNiveau, FXiProfesseur));
  FXiContrainteMatiereClasse = enregistrer(new TXiContrainteMatiereClasse(FXiClasse, FXiMatiere));
  FXiCorrespondance = enregistrer(new TXiCorrespondance(FXiClasse, FXiGroupe, FXiMatiere, FXiProfesseur));
  FXiEleveGEP = enregistrer(new TXiEleveGEP(FXiCoordonneesMemoire, FXiDivisionGEP, FXiEtablissement,
                                            FXiEtablissementBase, FXiMEFGEP, FXiMotifDeSortie, FXiPays, FXiProvenance,
                                            FXiRegimeEleve, FXiRegimeSortie, FXiStatutEleve, FXiVille));
  FXiEleve = enregistrer(new TXiEleve(
      FXiAuthentifiant, FXiCivilite, FXiCompagnieAssurance, FXiCoordonnees, FXiDivisionGEP, FXiDossierMedical,
      FXiEleveGEP, FXiEtablissement, FXiEtablissementBase, FXiExamenScolaire, FXiLiveEdu, FXiMEF, FXiMotifDeSortie,
      FXiPays, FXiProvenance, FXiRegimeEleve, FXiRegimeSortie, FXiStatutEleve, FXiVille));
  FXiDispense = enregistrer(new TXiDispense(FXiEleve, FXiMatiere));
  FXiDossier = enregistrer(
      new TXiDossier(FXiActeurDossier, FXiEleve, FXiLieuDossier, FXiObjetDossier, FXiPersonnel, FXiProfesseur));
  FXiHistorique =
      enregistrer(new TXiHistorique(FXiClasse, FXiClasseHistorique, FXiEleve, FXiEleveHistorique, FXiEtablissement,
                                    FXiMatiere, FXiMetaMatiere, FXiNiveau, FXiProfesseur, FXiProfesseurHistorique));
  FXiIndisponibiliteParticipantConseil = enregistrer(new TXiIndisponibiliteParticipantConseil(
      FXiEleve, FXiPersonnel, FXiProfesseur, FXiResponsable, FXiSessionConseil));
  FXiInternetRelationActualitePublic = enregistrer(new TXiInternetRelationActualitePublic(
      FXiClasse, FXiEleve, FXiGroupe, FXiInspecteurPedagogique, FXiInternetInfosDiverses, FXiMaitreDeStage,
      FXiPersonnel, FXiProfesseur, FXiResponsable));
  FXiInternetRelationEvenementPublic = enregistrer(new TXiInternetRelationEvenementPublic(
      FXiClasse, FXiGroupe, FXiInspecteurPedagogique, FXiInternetEvenement, FXiPersonnel, FXiProfesseur));
  FXiInternetReponseQuest = enregistrer(new TXiInternetReponseQuest(FXiEleve, FXiInternetInfosDiverses));
  FXiJeuCoefficient = enregistrer(new TXiJeuCoefficient(FXiClasse, FXiPeriodeNotation));
  FXiLettreType = enregistrer(new TXiLettreType(FXiEntete, FXiFichierExterne));
  FXiLettreEnvoyee = enregistrer(new TXiLettreEnvoyee(FXiEntete, FXiFichierExterne, FXiLettreType));
  FXiNoteExamen = enregistrer(new TXiNoteExamen(FXiEleve, FXiMetaMatiere, FXiPeriodeNotation));
  FXiOrientationEleve = enregistrer(
      new TXiOrientationEleve(FXiEleve, FXiEtablissement, FXiOption, FXiOrientation, FXiSpecialite, FXiZone));
  FXiPartition = enregistrer(new TXiPartition(FXiClasse));
  FXiPartieDeClasse = enregistrer(new TXiPartieDeClasse(FXiClasse, FXiDivisionGEP, FXiMatiere, FXiPartition));
  FXiAbsenceRessource =
      enregistrer(new TXiAbsenceRessource(FXiClasse, FXiMotifAbsenceRessource, FXiPartieDeClasse, FXiProfesseur));
  FXiModificationRessource = enregistrer(new TXiModificationRessource(
      FXiClasse, FXiEleve, FXiGroupe, FXiPartieDeClasse, FXiPersonnel, FXiProfesseur, FXiResponsable, FXiSalle));
  FXiPassageInfirmerie = enregistrer(new TXiPassageInfirmerie(FXiActeMedical, FXiEleve, FXiSymptomeMedical));
  FXiPrefsOptim = enregistrer(new TXiPrefsOptim(FXiClasse, FXiProfesseur));
  FXiPrioriteRessourceGroupeDeSalles = enregistrer(
      new TXiPrioriteRessourceGroupeDeSalles(FXiClasse, FXiGroupe, FXiPartieDeClasse, FXiProfesseur, FXiSalle));
  FXiProfesseurPrevisionnel =
      enregistrer(new TXiProfesseurPrevisionnel(FXiAlignementMatierePrevisionnel, FXiDiscipline, FXiProfesseur));
  FXiRelationProfesseurPrevisionnel = enregistrer(new TXiRelationProfesseurPrevisionnel(FXiProfesseurPrevisionnel));
  FXiPublication = enregistrer(new TXiPublication(FXiCalendrier, FXiClasse, FXiEleve, FXiGroupe, FXiPartieDeClasse,
                                                  FXiPersonnel, FXiProfesseur, FXiResponsable, FXiSalle));
  FXiRelationAbsenceRessourceProf =
      enregistrer(new TXiRelationAbsenceRessourceProf(FXiAbsenceRessource, FXiProfesseur));
  FXiRelationAssouplissementMatiereRessource =
      enregistrer(new TXiRelationAssouplissementMatiereRessource(FXiClasse, FXiMatiere));
  FXiRelationClasseMatiere = enregistrer(new TXiRelationClasseMatiere(FXiClasse, FXiMatiere));
  FXiRelationClasseMEF = enregistrer(new TXiRelationClasseMEF(FXiClasse, FXiMEF));
  FXiRelationClassePilierDeCompetence =
      enregistrer(new TXiRelationClassePilierDeCompetence(FXiClasse, FXiPalier, FXiPilierDeCompetence));
  FXiRelationClasseSessionRencontre =
      enregistrer(new TXiRelationClasseSessionRencontre(FXiClasse, FXiSessionRencontre));
  FXiRelationCoursRessource =
      enregistrer(new TXiRelationCoursRessource(FXiAlternance, FXiClasse, FXiCours, FXiGroupe, FXiMatiere,
                                                FXiPartieDeClasse, FXiPonderation, FXiProfesseur, FXiSalle));
  FXiAnnulationCours = enregistrer(new TXiAnnulationCours(FXiAbsenceRessource, FXiCours));
  FXiCahierDeTexte = enregistrer(new TXiCahierDeTexte(FXiCours));
  FXiConseilDeClasse = enregistrer(new TXiConseilDeClasse(FXiCours, FXiSessionConseil));
  FXiConvocationConseil =
      enregistrer(new TXiConvocationConseil(FXiConseilDeClasse, FXiEleve, FXiPersonnel, FXiResponsable));
  FXiDisponibilite = enregistrer(new TXiDisponibilite(FXiClasse, FXiCours, FXiProfesseur, FXiSalle));
  FXiIndisponibiliteConseil = enregistrer(new TXiIndisponibiliteConseil(FXiConseilDeClasse));
  FXiInfosDemandeRemplacement =
      enregistrer(new TXiInfosDemandeRemplacement(FXiAnnulationCours, FXiLettreEnvoyee, FXiProfesseur));
  FXiRelationCahierDeTexteElement = enregistrer(new TXiRelationCahierDeTexteElement(
      FXiCahierDeTexte, FXiContenuDeCours, FXiRelationDossierProgressionElement, FXiTravailAFaire));
  FXiRelationCoursEtiquette = enregistrer(new TXiRelationCoursEtiquette(FXiCours, FXiEtiquetteCours));
  FXiRelationCoursSubstitut = enregistrer(new TXiRelationCoursSubstitut(FXiCours));
  FXiRelationDivisionMEFGEP = enregistrer(new TXiRelationDivisionMEFGEP(FXiDivisionGEP, FXiMEFGEP));
  FXiRelationDocumentJointTAF =
      enregistrer(new TXiRelationDocumentJointTAF(FXiContenuDeCours, FXiDocumentJoint, FXiTravailAFaire));
  FXiRelationEleveGEPResponsableGEP =
      enregistrer(new TXiRelationEleveGEPResponsableGEP(FXiEleveGEP, FXiLienParente, FXiResponsableGEP));
  FXiRelationEleveJeuCoefficient =
      enregistrer(new TXiRelationEleveJeuCoefficient(FXiEleve, FXiJeuCoefficient, FXiPeriodeNotation));
  FXiRelationEleveResponsable = enregistrer(new TXiRelationEleveResponsable(FXiEleve, FXiLienParente, FXiResponsable));
  FXiRelationEtablissementLV1 = enregistrer(new TXiRelationEtablissementLV1(FXiEtablissement, FXiLV1));
  FXiRelationFamille = enregistrer(new TXiRelationFamille(FXiClasse, FXiCours, FXiEleve, FXiFamille, FXiGroupe,
                                                          FXiMatiere, FXiProfesseur, FXiSalle, FXiSousFamille));
  FXiRelationGroupeComposante = enregistrer(new TXiRelationGroupeComposante(FXiClasse, FXiGroupe, FXiPartieDeClasse));
  FXiRelationGroupeDivisionGEP = enregistrer(new TXiRelationGroupeDivisionGEP(FXiDivisionGEP, FXiGroupeGEP));
  FXiRelationGroupeEleveGEP = enregistrer(new TXiRelationGroupeEleveGEP(FXiEleveGEP, FXiGroupeGEP));
  FXiRelationMatiereEleve = enregistrer(new TXiRelationMatiereEleve(FXiEleve, FXiMatiere));
  FXiRelationMatiereEleveGEP = enregistrer(new TXiRelationMatiereEleveGEP(FXiEleveGEP, FXiMatiereGEP));
  FXiRelationMatiereMatiereGEP = enregistrer(new TXiRelationMatiereMatiereGEP(FXiMatiere, FXiMatiereGEP));
  FXiRelationMatiereMEFGEP = enregistrer(new TXiRelationMatiereMEFGEP(FXiMatiereGEP, FXiMEFGEP));
  FXiRelationMetaMatiereEleve = enregistrer(new TXiRelationMetaMatiereEleve(FXiEleve, FXiMatiere, FXiMetaMatiere));
  FXiRelationOptionEtablissement =
      enregistrer(new TXiRelationOptionEtablissement(FXiEtablissement, FXiRelationSpecialiteOption));
  FXiRelationOrientationEtablissement =
      enregistrer(new TXiRelationOrientationEtablissement(FXiEtablissement, FXiOrientation));
  FXiRelationPartiesDeClasse = enregistrer(new TXiRelationPartiesDeClasse(FXiPartieDeClasse));
  FXiRelationPeriodeNotationClasse =
      enregistrer(new TXiRelationPeriodeNotationClasse(FXiBulletin, FXiPeriodeNotation, FXiClasse));
  FXiRelationPeriodeNotationEleve =
      enregistrer(new TXiRelationPeriodeNotationEleve(FXiEleve, FXiMention, FXiPeriodeNotation));
  FXiRelationPersonnelRessource =
      enregistrer(new TXiRelationPersonnelRessource(FXiClasse, FXiGroupe, FXiPartieDeClasse, FXiPersonnel));
  FXiRelationProfAHE = enregistrer(new TXiRelationProfAHE(FXiAHE, FXiProfesseur));
  FXiRelationProfesseurProfesseurGEP =
      enregistrer(new TXiRelationProfesseurProfesseurGEP(FXiProfesseur, FXiProfesseurGEP));
  FXiRelationProfMatiere = enregistrer(new TXiRelationProfMatiere(FXiMatiere, FXiProfesseur));
  FXiRelationProfMetaMatiere = enregistrer(new TXiRelationProfMetaMatiere(FXiMetaMatiere, FXiProfesseur, FXiNiveau));
  FXiRelationProfNiveau = enregistrer(new TXiRelationProfNiveau(FXiNiveau, FXiProfesseur));
  FXiRelationProfPoleDisciplinaire =
      enregistrer(new TXiRelationProfPoleDisciplinaire(FXiPoleDisciplinaire, FXiProfesseur));
  FXiRelationProfsIncompatibles = enregistrer(new TXiRelationProfsIncompatibles(FXiProfesseur));
  FXiRelationProgressionProfesseur = enregistrer(new TXiRelationProgressionProfesseur(FXiProfesseur, FXiProgression));
  FXiRelationRemplacantMatiere = enregistrer(new TXiRelationRemplacantMatiere(FXiMatiere, FXiProfesseur));
  FXiRelationRessourceEleve =
      enregistrer(new TXiRelationRessourceEleve(FXiClasse, FXiEleve, FXiGroupe, FXiPartieDeClasse));
  FXiRelationSessionDeStageRessource =
      enregistrer(new TXiRelationSessionDeStageRessource(FXiClasse, FXiGroupe, FXiSessionDeStage));
  FXiRelationSessionRencontreProfSalle =
      enregistrer(new TXiRelationSessionRencontreProfSalle(FXiProfesseur, FXiSalle, FXiSessionRencontre));
  FXiRelationSpecialiteEtablissement =
      enregistrer(new TXiRelationSpecialiteEtablissement(FXiEtablissement, FXiSpecialite));
  FXiRelationTravailAFaireEleve = enregistrer(new TXiRelationTravailAFaireEleve(FXiEleve, FXiTravailAFaire));
  FXiRencontre = enregistrer(new TXiRencontre(FXiClasse, FXiEleve, FXiProfesseur, FXiSessionRencontre));
  FXiDisponibiliteRencontre =
      enregistrer(new TXiDisponibiliteRencontre(FXiProfesseur, FXiRencontre, FXiResponsable, FXiSessionRencontre));
  FXiRelationRencontreMatiere = enregistrer(new TXiRelationRencontreMatiere(FXiMatiere, FXiRencontre));
  FXiRelationRencontreResponsable = enregistrer(new TXiRelationRencontreResponsable(FXiRencontre, FXiResponsable));
  FXiReportPunition = enregistrer(new TXiReportPunition(FXiLieuDossier, FXiPersonnel, FXiProfesseur));
  FXiSaisiePrecision = enregistrer(
      new TXiSaisiePrecision(FXiAlternance, FXiMatiere, FXiPartition, FXiPonderation, FXiRelationCoursRessource));
  FXiService = enregistrer(new TXiService(FParametresConfiguration, FXiClasse, FXiGroupe, FXiMatiere, FXiProfesseur,
                                          FXiSousMatiere, FXiSurMatiere));
  FXiAppreciation = enregistrer(new TXiAppreciation(FXiClasse, FXiEleve, FXiPeriodeNotation, FXiService));
  FXiAppreciationAnnuelle = enregistrer(new TXiAppreciationAnnuelle(FXiEleve, FXiMetaMatiere, FXiNiveau, FXiService));
  FXiDevoir = enregistrer(new TXiDevoir(FXiService));
  FXiEvaluation =
      enregistrer(new TXiEvaluation(FXiClasse, FXiGroupe, FXiMatiere, FXiPersonnel, FXiProfesseur, FXiService));
  FXiRelationDevoirService = enregistrer(new TXiRelationDevoirService(FXiDevoir, FXiService, FXiPeriodeNotation));
  FXiNoteDEleve = enregistrer(new TXiNoteDEleve(FXiDevoir, FXiEleve));
  FXiRelationElevePilierDeCompetence = enregistrer(new TXiRelationElevePilierDeCompetence(
      FXiEleve, FXiNiveauDAcquisition, FXiPalier, FXiPilierDeCompetence, FXiService));
  FXiInfosBrevetEleve = enregistrer(new TXiInfosBrevetEleve(FXiAvisChefDEtablissement, FXiEleve, FXiNiveauDAcquisition,
                                                            FXiPalier, FXiRelationElevePilierDeCompetence));
  FXiRelationEleveCompetence = enregistrer(
      new TXiRelationEleveCompetence(FXiCompetence, FXiEleve, FXiNiveauDAcquisition, FXiPersonnel, FXiProfesseur,
                                     FXiProfesseurHistorique, FXiRelationElevePilierDeCompetence));
  FXiRelationEleveElementPilier = enregistrer(new TXiRelationEleveElementPilier(
      FXiElementPilierDeCompetence, FXiEleve, FXiNiveauDAcquisition, FXiRelationElevePilierDeCompetence));
  FXiRelationEleveSousItem = enregistrer(new TXiRelationEleveSousItem(FXiEleve, FXiNiveauDAcquisition, FXiPersonnel,
                                                                      FXiProfesseur, FXiProfesseurHistorique,
                                                                      FXiRelationElevePilierDeCompetence, FXiSousItem));
  FXiRelationEvaluationSousItem = enregistrer(
      new TXiRelationEvaluationSousItem(FXiCompetence, FXiEvaluation, FXiEvaluationHistorique, FXiSousItem));
  FXiRelationEvaluationEleve =
      enregistrer(new TXiRelationEvaluationEleve(FXiEleve, FXiNiveauDAcquisition, FXiRelationEvaluationSousItem));
  FXiRelationPeriodeNotationService =
      enregistrer(new TXiRelationPeriodeNotationService(FXiPeriodeNotation, FXiService));
  FXiECTSEleve = enregistrer(new TXiECTSEleve(FXiEleve, FXiRelationPeriodeNotationService));
  FXiRelationEleveService = enregistrer(new TXiRelationEleveService(FXiEleve, FXiRelationPeriodeNotationService));
  FXiServiceGEP = enregistrer(new TXiServiceGEP(FXiDisciplineGEP, FXiEtablissementBase, FXiGroupeGEP, FXiMatiereGEP,
                                                FXiModaliteGEP, FXiProfesseurGEP));
  FXiRelationCoursServiceGEP = enregistrer(new TXiRelationCoursServiceGEP(FXiCours, FXiServiceGEP));
  FXiSimulation = enregistrer(new TXiSimulation(FXiProfesseur));
  FXiCoefficientGeneral = enregistrer(
      new TXiCoefficientGeneral(FXiClasse, FXiSimulation, FXiPeriodeNotation, FXiMatiere, FXiJeuCoefficient));
  FXiRelationClasseSimulation = enregistrer(new TXiRelationClasseSimulation(FXiClasse, FXiSimulation));
  FXiSMSType = enregistrer(new TXiSMSType());
  FXiAbsenceRepas = enregistrer(new TXiAbsenceRepas(FXiEleve, FXiLettreType, FXiSMSType));
  FXiCommunication = enregistrer(new TXiCommunication(FXiEleve, FXiLettreEnvoyee, FXiMedia, FXiPersonnel, FXiSMSType));
  FXiMotifAbsenceEleve = enregistrer(new TXiMotifAbsenceEleve(FXiLettreType, FXiSMSType));
  FXiAbsenceEleve =
      enregistrer(new TXiAbsenceEleve(FXiEleve, FXiLettreType, FXiMotifAbsenceEleve, FXiProfesseur, FXiSMSType));
  FXiAbsenceInternat = enregistrer(new TXiAbsenceInternat(FXiEleve, FXiLettreType, FXiMotifAbsenceEleve, FXiSMSType));
  FXiMotifRetard = enregistrer(new TXiMotifRetard(FXiLettreType, FXiSMSType));
  FXiAbsenceFormatGEP = enregistrer(new TXiAbsenceFormatGEP(FXiEleve, FXiMotifAbsenceEleve, FXiMotifRetard));
  FXiNaturePunition = enregistrer(new TXiNaturePunition(FXiLettreType, FXiSMSType));
  FXiNatureSanction = enregistrer(new TXiNatureSanction(FXiLettreType, FXiSMSType));
  FXiPunition = enregistrer(new TXiPunition(FXiEleve, FXiLettreType, FXiMatiere, FXiNaturePunition, FXiObjetDossier,
                                            FXiPersonnel, FXiProfesseur, FXiSMSType));
  FXiProgrammationPunition = enregistrer(
      new TXiProgrammationPunition(FXiLieuDossier, FXiPersonnel, FXiProfesseur, FXiPunition, FXiReportPunition));
  FXiRetard = enregistrer(new TXiRetard(FXiEleve, FXiLettreType, FXiMotifRetard, FXiProfesseur, FXiSMSType));
  FXiSanction = enregistrer(
      new TXiSanction(FXiEleve, FXiLettreType, FXiNatureSanction, FXiObjetDossier, FXiPersonnel, FXiSMSType));
  FXiElementDossier = enregistrer(new TXiElementDossier(FXiAbsenceEleve, FXiCommunication, FXiDispense, FXiDossier,
                                                        FXiPunition, FXiRetard, FXiSanction));
  FXiSMSEnvoye = enregistrer(new TXiSMSEnvoye(FXiSMSType));
  FXiStage = enregistrer(new TXiStage(FXiEleve, FXiEntreprise, FXiOffreDeStage, FXiSessionDeStage, FXiSujetDeStage));
  FXiDatesStage = enregistrer(new TXiDatesStage(FXiStage));
  FXiRelationStageMaitreDeStage = enregistrer(new TXiRelationStageMaitreDeStage(FXiMaitreDeStage, FXiStage));
  FXiRelationStageProfesseur = enregistrer(new TXiRelationStageProfesseur(FXiProfesseur, FXiStage));
  FXiStatsUtilisateurInternet = enregistrer(new TXiStatsUtilisateurInternet(
      FXiEleve, FXiInspecteurPedagogique, FXiMaitreDeStage, FXiPersonnel, FXiProfesseur, FXiResponsable));
  FXiSuiviAbsenceRetard =
      enregistrer(new TXiSuiviAbsenceRetard(FXiAbsenceEleve, FXiAbsenceInternat, FXiAbsenceRepas, FXiLettreType,
                                            FXiMedia, FXiPersonnel, FXiRetard, FXiSMSType));
  FXiSuiviStage = enregistrer(
      new TXiSuiviStage(FXiLettreType, FXiLieuDossier, FXiMaitreDeStage, FXiObjetDossier, FXiSMSType, FXiStage));
  FXiViolation =
      enregistrer(new TXiViolation(FXiClasse, FXiContrainteMatiereClasse, FXiPartieDeClasse, FXiProfesseur, FXiSalle));
  FXiRelationViolationCours = enregistrer(new TXiRelationViolationCours(FXiCours, FXiViolation));
  FXiVisaCahierDeTexte =
      enregistrer(new TXiVisaCahierDeTexte(FXiCahierDeTexte, FXiInspecteurPedagogique, FXiPersonnel));
}
