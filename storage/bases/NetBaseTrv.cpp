#include "storage/bases/NetBaseTrv.h"

#include "base/BaseXiTrv.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/ErreursClasses.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/people/NetTableTrv_AHE.h"
#include "storage/school-life/NetTableTrv_AbsenceEleve.h"
#include "storage/administrative-import/NetTableTrv_AbsenceFormatGEP.h"
#include "storage/school-life/NetTableTrv_AbsenceInternat.h"
#include "storage/school-life/NetTableTrv_AbsenceRepas.h"
#include "storage/school-life/NetTableTrv_AbsenceRessource.h"
#include "storage/school-life/NetTableTrv_ActeMedical.h"
#include "storage/school-life/NetTableTrv_ActeurDossier.h"
#include "storage/people/NetTableTrv_AgentAvantTarvik.h"
#include "storage/forecast/NetTableTrv_AlignementMatierePrevisionnel.h"
#include "storage/forecast/NetTableTrv_AlignementPrevisionnel.h"
#include "storage/timetable/NetTableTrv_Alternance.h"
#include "storage/administrative-import/NetTableTrv_AlternanceGEP.h"
#include "storage/structure/NetTableTrv_AnneePrecedente.h"
#include "storage/timetable/NetTableTrv_AnnulationCours.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "storage/marks/NetTableTrv_AppreciationAnnuelle.h"
#include "storage/marks/NetTableTrv_AppreciationGenerique.h"
#include "storage/people/NetTableTrv_Authentifiant.h"
#include "storage/people/NetTableTrv_AutorisationPersonnel.h"
#include "storage/people/NetTableTrv_AutorisationProfesseur.h"
#include "storage/meetings/NetTableTrv_AutreParticipantConseil.h"
#include "storage/marks/NetTableTrv_AvisChefDEtablissement.h"
#include "storage/forecast/NetTableTrv_AvisOrientation.h"
#include "storage/people/NetTableTrv_BasesProfesseurs.h"
#include "storage/marks/NetTableTrv_Bulletin.h"
#include "storage/lesson-book/NetTableTrv_CahierDeTexte.h"
#include "storage/structure/NetTableTrv_Calendrier.h"
#include "storage/lesson-book/NetTableTrv_CategorieCahierDeTexte.h"
#include "storage/people/NetTableTrv_Civilite.h"
#include "storage/structure/NetTableTrv_Classe.h"
#include "storage/structure/NetTableTrv_ClasseHistorique.h"
#include "storage/forecast/NetTableTrv_ClassePrev.h"
#include "storage/marks/NetTableTrv_CoefficientGeneral.h"
#include "storage/forecast/NetTableTrv_CommentaireOrientation.h"
#include "storage/forecast/NetTableTrv_CommentaireOrientationVlmAvantTarvik.h"
#include "storage/school-life/NetTableTrv_Communication.h"
#include "storage/people/NetTableTrv_CompagnieAssurance.h"
#include "storage/marks/NetTableTrv_Competence.h"
#include "storage/meetings/NetTableTrv_ConseilDeClasse.h"
#include "storage/administrative-import/NetTableTrv_ConstanteGEP.h"
#include "storage/lesson-book/NetTableTrv_ContenuDeCours.h"
#include "storage/timetable/NetTableTrv_ContrainteMatiereClasse.h"
#include "storage/structure/NetTableTrv_ContraintesClasse.h"
#include "storage/people/NetTableTrv_ContraintesProfesseur.h"
#include "storage/structure/NetTableTrv_Contrat.h"
#include "storage/school-life/NetTableTrv_ControleDemiPension.h"
#include "storage/meetings/NetTableTrv_ConvocationConseil.h"
#include "storage/people/NetTableTrv_Coordonnees.h"
#include "storage/people/NetTableTrv_CopieGroupeUtilisateur.h"
#include "storage/people/NetTableTrv_CopieUtilisateur.h"
#include "storage/timetable/NetTableTrv_Correspondance.h"
#include "storage/people/NetTableTrv_CorrespondanceENT.h"
#include "storage/timetable/NetTableTrv_Cours.h"
#include "storage/meetings/NetTableTrv_CoursGenantSession.h"
#include "storage/forecast/NetTableTrv_CoursPrevisionnel.h"
#include "storage/meetings/NetTableTrv_DatesSession.h"
#include "storage/internships/NetTableTrv_DatesStage.h"
#include "storage/structure/NetTableTrv_Departement.h"
#include "storage/marks/NetTableTrv_Devoir.h"
#include "storage/structure/NetTableTrv_Discipline.h"
#include "storage/administrative-import/NetTableTrv_DisciplineGEP.h"
#include "storage/school-life/NetTableTrv_Dispense.h"
#include "storage/timetable/NetTableTrv_Disponibilite.h"
#include "storage/meetings/NetTableTrv_DisponibiliteRencontre.h"
#include "storage/administrative-import/NetTableTrv_DivisionGEP.h"
#include "storage/communication/NetTableTrv_DocJointEtablissement.h"
#include "storage/lesson-book/NetTableTrv_DocumentJoint.h"
#include "storage/internships/NetTableTrv_DomaineProfessionnel.h"
#include "storage/school-life/NetTableTrv_Dossier.h"
#include "storage/people/NetTableTrv_DossierMedical.h"
#include "storage/lesson-book/NetTableTrv_DossierProgression.h"
#include "storage/marks/NetTableTrv_ECTSEleve.h"
#include "storage/school-life/NetTableTrv_ElementDossier.h"
#include "storage/marks/NetTableTrv_ElementPilierDeCompetence.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/administrative-import/NetTableTrv_EleveGEP.h"
#include "storage/people/NetTableTrv_EleveHistorique.h"
#include "storage/communication/NetTableTrv_Entete.h"
#include "storage/internships/NetTableTrv_Entreprise.h"
#include "storage/structure/NetTableTrv_Etablissement.h"
#include "storage/structure/NetTableTrv_EtablissementAccueil.h"
#include "storage/structure/NetTableTrv_EtablissementBase.h"
#include "storage/structure/NetTableTrv_EtablissementQELAvantTarvik.h"
#include "storage/structure/NetTableTrv_EtablissementVSQELAvantTarvik.h"
#include "storage/structure/NetTableTrv_EtablissementVlmAvantTarvik.h"
#include "storage/timetable/NetTableTrv_EtiquetteCours.h"
#include "storage/marks/NetTableTrv_Evaluation.h"
#include "storage/marks/NetTableTrv_EvaluationHistorique.h"
#include "storage/structure/NetTableTrv_ExamenScolaire.h"
#include "storage/structure/NetTableTrv_Famille.h"
#include "storage/structure/NetTableTrv_FamilleGenerique.h"
#include "storage/communication/NetTableTrv_FichierExterne.h"
#include "storage/structure/NetTableTrv_Filiere.h"
#include "storage/internships/NetTableTrv_FonctionEntreprise.h"
#include "storage/people/NetTableTrv_FonctionPersonnel.h"
#include "storage/people/NetTableTrv_FonctionProf.h"
#include "storage/people/NetTableTrv_FonctionVlmAvantTarvik.h"
#include "storage/structure/NetTableTrv_GenreEtablissement.h"
#include "storage/people/NetTableTrv_Grade.h"
#include "storage/structure/NetTableTrv_Groupe.h"
#include "storage/administrative-import/NetTableTrv_GroupeGEP.h"
#include "storage/marks/NetTableTrv_Historique.h"
#include "storage/meetings/NetTableTrv_HoraireSession.h"
#include "storage/meetings/NetTableTrv_IndisponibiliteConseil.h"
#include "storage/meetings/NetTableTrv_IndisponibiliteParticipantConseil.h"
#include "storage/school-life/NetTableTrv_InfoMedicale.h"
#include "storage/structure/NetTableTrv_InformationBase.h"
#include "storage/people/NetTableTrv_InfosAgentAvantTarvik.h"
#include "storage/marks/NetTableTrv_InfosBrevetEleve.h"
#include "storage/timetable/NetTableTrv_InfosDemandeRemplacement.h"
#include "storage/people/NetTableTrv_InfosProfesseurQELAvantTarvik.h"
#include "storage/people/NetTableTrv_InfosProfesseurVlmAvantTarvik.h"
#include "storage/people/NetTableTrv_InspecteurPedagogique.h"
#include "storage/communication/NetTableTrv_InternetAliment.h"
#include "storage/communication/NetTableTrv_InternetCategorie.h"
#include "storage/communication/NetTableTrv_InternetEnumere.h"
#include "storage/communication/NetTableTrv_InternetEvenement.h"
#include "storage/communication/NetTableTrv_InternetInfosDiverses.h"
#include "storage/communication/NetTableTrv_InternetListeReponse.h"
#include "storage/communication/NetTableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "storage/communication/NetTableTrv_InternetRelationActualitePublic.h"
#include "storage/communication/NetTableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "storage/communication/NetTableTrv_InternetRelationEvenementPublic.h"
#include "storage/communication/NetTableTrv_InternetRelationPublicVLMAvant11_0_0.h"
#include "storage/communication/NetTableTrv_InternetRelationRepasAliment.h"
#include "storage/communication/NetTableTrv_InternetRepas.h"
#include "storage/communication/NetTableTrv_InternetReponseQuest.h"
#include "storage/marks/NetTableTrv_JeuCoefficient.h"
#include "storage/timetable/NetTableTrv_JourFerie.h"
#include "storage/forecast/NetTableTrv_LV1.h"
#include "storage/communication/NetTableTrv_LettreEnvoyee.h"
#include "storage/communication/NetTableTrv_LettreType.h"
#include "storage/timetable/NetTableTrv_LibelleCours.h"
#include "storage/people/NetTableTrv_LienParente.h"
#include "storage/school-life/NetTableTrv_LieuDossier.h"
#include "storage/communication/NetTableTrv_LiveEdu.h"
#include "storage/structure/NetTableTrv_MEF.h"
#include "storage/administrative-import/NetTableTrv_MEFGEP.h"
#include "storage/administrative-import/NetTableTrv_MEFStat4GEP.h"
#include "storage/communication/NetTableTrv_MailType.h"
#include "storage/internships/NetTableTrv_MaitreDeStage.h"
#include "storage/structure/NetTableTrv_MaquetteReleve.h"
#include "storage/structure/NetTableTrv_Matiere.h"
#include "storage/administrative-import/NetTableTrv_MatiereGEP.h"
#include "storage/school-life/NetTableTrv_Media.h"
#include "storage/marks/NetTableTrv_Mention.h"
#include "storage/structure/NetTableTrv_MetaMatiere.h"
#include "storage/internships/NetTableTrv_Metier.h"
#include "storage/structure/NetTableTrv_Modalite.h"
#include "storage/structure/NetTableTrv_ModaliteAffectation.h"
#include "storage/administrative-import/NetTableTrv_ModaliteGEP.h"
#include "storage/structure/NetTableTrv_ModaliteService.h"
#include "storage/forecast/NetTableTrv_ModeleOrientation.h"
#include "storage/lesson-book/NetTableTrv_ModeleTravailAFaire.h"
#include "storage/timetable/NetTableTrv_ModificationRessource.h"
#include "storage/school-life/NetTableTrv_MotifAbsenceEleve.h"
#include "storage/school-life/NetTableTrv_MotifAbsenceRessource.h"
#include "storage/people/NetTableTrv_MotifDeSortie.h"
#include "storage/school-life/NetTableTrv_MotifRetard.h"
#include "storage/school-life/NetTableTrv_Nature.h"
#include "storage/school-life/NetTableTrv_NaturePunition.h"
#include "storage/school-life/NetTableTrv_NatureSanction.h"
#include "storage/people/NetTableTrv_NatureSupport.h"
#include "storage/structure/NetTableTrv_Niveau.h"
#include "storage/marks/NetTableTrv_NiveauDAcquisition.h"
#include "storage/marks/NetTableTrv_NoteDEleve.h"
#include "storage/marks/NetTableTrv_NoteExamen.h"
#include "storage/school-life/NetTableTrv_ObjetDossier.h"
#include "storage/internships/NetTableTrv_OffreDeStage.h"
#include "storage/forecast/NetTableTrv_Option.h"
#include "storage/forecast/NetTableTrv_Orientation.h"
#include "storage/forecast/NetTableTrv_OrientationEleve.h"
#include "storage/marks/NetTableTrv_Palier.h"
#include "storage/structure/NetTableTrv_PartieDeClasse.h"
#include "storage/structure/NetTableTrv_Partition.h"
#include "storage/school-life/NetTableTrv_PassageInfirmerie.h"
#include "storage/structure/NetTableTrv_Pays.h"
#include "storage/timetable/NetTableTrv_PeriodeCalendrier.h"
#include "storage/marks/NetTableTrv_PeriodeNotation.h"
#include "storage/people/NetTableTrv_Personnel.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/structure/NetTableTrv_PoleDisciplinaire.h"
#include "storage/timetable/NetTableTrv_Ponderation.h"
#include "storage/people/NetTableTrv_PrecisionDroit.h"
#include "storage/timetable/NetTableTrv_PrefsOptim.h"
#include "storage/meetings/NetTableTrv_PresidentConseilQELAvantTarvik.h"
#include "storage/timetable/NetTableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/people/NetTableTrv_Professeur.h"
#include "storage/administrative-import/NetTableTrv_ProfesseurGEP.h"
#include "storage/people/NetTableTrv_ProfesseurHistorique.h"
#include "storage/forecast/NetTableTrv_ProfesseurPrevisionnel.h"
#include "storage/people/NetTableTrv_Profession.h"
#include "storage/school-life/NetTableTrv_ProgrammationPunition.h"
#include "storage/lesson-book/NetTableTrv_Progression.h"
#include "storage/people/NetTableTrv_Provenance.h"
#include "storage/communication/NetTableTrv_Publication.h"
#include "storage/communication/NetTableTrv_PublicationSurInternet.h"
#include "storage/school-life/NetTableTrv_Punition.h"
#include "storage/administrative-import/NetTableTrv_RapportDImport.h"
#include "storage/people/NetTableTrv_RegimeEleve.h"
#include "storage/people/NetTableTrv_RegimeSortie.h"
#include "storage/school-life/NetTableTrv_RelationAbsenceRessourceProf.h"
#include "storage/timetable/NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/timetable/NetTableTrv_RelationAssouplissementMatiereRessource.h"
#include "storage/lesson-book/NetTableTrv_RelationCahierDeTexteElement.h"
#include "storage/structure/NetTableTrv_RelationClasseEleveVLMAvantTarvik.h"
#include "storage/structure/NetTableTrv_RelationClasseMEF.h"
#include "storage/structure/NetTableTrv_RelationClasseMatiere.h"
#include "storage/marks/NetTableTrv_RelationClassePilierDeCompetence.h"
#include "storage/forecast/NetTableTrv_RelationClassePrevMEF.h"
#include "storage/meetings/NetTableTrv_RelationClasseSessionRencontre.h"
#include "storage/marks/NetTableTrv_RelationClasseSimulation.h"
#include "storage/timetable/NetTableTrv_RelationCours.h"
#include "storage/timetable/NetTableTrv_RelationCoursEtiquette.h"
#include "storage/timetable/NetTableTrv_RelationCoursRessource.h"
#include "storage/timetable/NetTableTrv_RelationCoursServiceGEP.h"
#include "storage/timetable/NetTableTrv_RelationCoursSubstitut.h"
#include "storage/marks/NetTableTrv_RelationDevoirService.h"
#include "storage/forecast/NetTableTrv_RelationDisciplineStructurePRV.h"
#include "storage/administrative-import/NetTableTrv_RelationDivisionMEFGEP.h"
#include "storage/lesson-book/NetTableTrv_RelationDocumentJointTAF.h"
#include "storage/school-life/NetTableTrv_RelationDossierInfoMedical.h"
#include "storage/lesson-book/NetTableTrv_RelationDossierProgression.h"
#include "storage/lesson-book/NetTableTrv_RelationDossierProgressionElement.h"
#include "storage/marks/NetTableTrv_RelationEleveCompetence.h"
#include "storage/marks/NetTableTrv_RelationEleveElementPilier.h"
#include "storage/marks/NetTableTrv_RelationEleveJeuCoefficient.h"
#include "storage/marks/NetTableTrv_RelationElevePilierDeCompetence.h"
#include "storage/people/NetTableTrv_RelationEleveResponsable.h"
#include "storage/marks/NetTableTrv_RelationEleveService.h"
#include "storage/marks/NetTableTrv_RelationEleveSousItem.h"
#include "storage/internships/NetTableTrv_RelationEntrepriseMetier.h"
#include "storage/forecast/NetTableTrv_RelationEtablissementLV1.h"
#include "storage/marks/NetTableTrv_RelationEvaluationEleve.h"
#include "storage/marks/NetTableTrv_RelationEvaluationSousItem.h"
#include "storage/marks/NetTableTrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/timetable/NetTableTrv_RelationFamille.h"
#include "storage/structure/NetTableTrv_RelationGroupeComposante.h"
#include "storage/administrative-import/NetTableTrv_RelationGroupeDivisionGEP.h"
#include "storage/administrative-import/NetTableTrv_RelationGroupeEleveGEP.h"
#include "storage/structure/NetTableTrv_RelationGroupeEleveVLMAvantTarvik.h"
#include "storage/people/NetTableTrv_RelationInspecteurDiscipline.h"
#include "storage/forecast/NetTableTrv_RelationMatiereEleve.h"
#include "storage/administrative-import/NetTableTrv_RelationMatiereEleveGEP.h"
#include "storage/forecast/NetTableTrv_RelationMatiereMEF.h"
#include "storage/administrative-import/NetTableTrv_RelationMatiereMEFGEP.h"
#include "storage/administrative-import/NetTableTrv_RelationMatiereMatiereGEP.h"
#include "storage/forecast/NetTableTrv_RelationMetaMatiereEleve.h"
#include "storage/forecast/NetTableTrv_RelationNiveauMetaMatiere.h"
#include "storage/marks/NetTableTrv_RelationNiveauPeriodeNotation.h"
#include "storage/forecast/NetTableTrv_RelationOptionEtablissement.h"
#include "storage/forecast/NetTableTrv_RelationOrientationEtablissement.h"
#include "storage/forecast/NetTableTrv_RelationOrientationNiveau.h"
#include "storage/marks/NetTableTrv_RelationPalierPilierDeCompetence.h"
#include "storage/structure/NetTableTrv_RelationPartiesDeClasse.h"
#include "storage/marks/NetTableTrv_RelationPeriodeNotationClasse.h"
#include "storage/marks/NetTableTrv_RelationPeriodeNotationEleve.h"
#include "storage/marks/NetTableTrv_RelationPeriodeNotationService.h"
#include "storage/people/NetTableTrv_RelationPersonnelRessource.h"
#include "storage/people/NetTableTrv_RelationProfAHE.h"
#include "storage/people/NetTableTrv_RelationProfMatiere.h"
#include "storage/marks/NetTableTrv_RelationProfMetaMatiere.h"
#include "storage/people/NetTableTrv_RelationProfNiveau.h"
#include "storage/people/NetTableTrv_RelationProfPoleDisciplinaire.h"
#include "storage/forecast/NetTableTrv_RelationProfesseurPrevisionnel.h"
#include "storage/administrative-import/NetTableTrv_RelationProfesseurProfesseurGEP.h"
#include "storage/people/NetTableTrv_RelationProfessionSituation.h"
#include "storage/timetable/NetTableTrv_RelationProfsIncompatibles.h"
#include "storage/lesson-book/NetTableTrv_RelationProgressionProfesseur.h"
#include "storage/forecast/NetTableTrv_RelationRelationsMatiereMEF.h"
#include "storage/people/NetTableTrv_RelationRemplacantMatiere.h"
#include "storage/meetings/NetTableTrv_RelationRencontreMatiere.h"
#include "storage/meetings/NetTableTrv_RelationRencontreResponsable.h"
#include "storage/structure/NetTableTrv_RelationRessourceEleve.h"
#include "storage/timetable/NetTableTrv_RelationSalles.h"
#include "storage/forecast/NetTableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "storage/forecast/NetTableTrv_RelationServicesPrevisionnels.h"
#include "storage/internships/NetTableTrv_RelationSessionDeStageRessource.h"
#include "storage/meetings/NetTableTrv_RelationSessionRencontreProfSalle.h"
#include "storage/forecast/NetTableTrv_RelationSpecialiteEtablissement.h"
#include "storage/forecast/NetTableTrv_RelationSpecialiteOption.h"
#include "storage/internships/NetTableTrv_RelationStageMaitreDeStage.h"
#include "storage/internships/NetTableTrv_RelationStageProfesseur.h"
#include "storage/forecast/NetTableTrv_RelationStructureMatiereMEF.h"
#include "storage/forecast/NetTableTrv_RelationStructureServiceClassePrev.h"
#include "storage/lesson-book/NetTableTrv_RelationTravailAFaireEleve.h"
#include "storage/timetable/NetTableTrv_RelationViolationCours.h"
#include "storage/meetings/NetTableTrv_Rencontre.h"
#include "storage/school-life/NetTableTrv_ReportPunition.h"
#include "storage/people/NetTableTrv_Responsable.h"
#include "storage/people/NetTableTrv_ResponsablesEleveAvantTarvik.h"
#include "storage/school-life/NetTableTrv_Retard.h"
#include "storage/communication/NetTableTrv_SMSEnvoye.h"
#include "storage/communication/NetTableTrv_SMSType.h"
#include "storage/timetable/NetTableTrv_SaisiePrecision.h"
#include "storage/timetable/NetTableTrv_Salle.h"
#include "storage/administrative-import/NetTableTrv_SalleGEP.h"
#include "storage/school-life/NetTableTrv_Sanction.h"
#include "storage/forecast/NetTableTrv_SecteurDActivite.h"
#include "storage/timetable/NetTableTrv_Sequence.h"
#include "storage/school-life/NetTableTrv_SequenceAbsence.h"
#include "storage/timetable/NetTableTrv_SequenceGrille.h"
#include "storage/marks/NetTableTrv_Service.h"
#include "storage/administrative-import/NetTableTrv_ServiceGEP.h"
#include "storage/forecast/NetTableTrv_ServicePrevisionnel.h"
#include "storage/meetings/NetTableTrv_SessionConseil.h"
#include "storage/internships/NetTableTrv_SessionDeStage.h"
#include "storage/meetings/NetTableTrv_SessionRencontre.h"
#include "storage/internships/NetTableTrv_SiegeSocial.h"
#include "storage/marks/NetTableTrv_Simulation.h"
#include "storage/timetable/NetTableTrv_Site.h"
#include "storage/people/NetTableTrv_Situation.h"
#include "storage/structure/NetTableTrv_SousFamille.h"
#include "storage/marks/NetTableTrv_SousItem.h"
#include "storage/structure/NetTableTrv_SousMatiere.h"
#include "storage/forecast/NetTableTrv_Specialite.h"
#include "storage/internships/NetTableTrv_Stage.h"
#include "storage/communication/NetTableTrv_StatsPageInternet.h"
#include "storage/communication/NetTableTrv_StatsUtilisateurInternet.h"
#include "storage/people/NetTableTrv_Statut.h"
#include "storage/people/NetTableTrv_StatutEleve.h"
#include "storage/forecast/NetTableTrv_StructureClassePrev.h"
#include "storage/forecast/NetTableTrv_StructurePRV.h"
#include "storage/school-life/NetTableTrv_SuiviAbsenceRetard.h"
#include "storage/internships/NetTableTrv_SuiviStage.h"
#include "storage/internships/NetTableTrv_SujetDeStage.h"
#include "storage/marks/NetTableTrv_SurMatiere.h"
#include "storage/school-life/NetTableTrv_SymptomeMedical.h"
#include "storage/people/NetTableTrv_TelephoneEleveVlmAvantTarvik.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/timetable/NetTableTrv_TrajetSite.h"
#include "storage/lesson-book/NetTableTrv_TravailAFaire.h"
#include "storage/internships/NetTableTrv_TypeDeStage.h"
#include "storage/structure/NetTableTrv_Ville.h"
#include "storage/timetable/NetTableTrv_Violation.h"
#include "storage/lesson-book/NetTableTrv_VisaCahierDeTexte.h"
#include "storage/structure/NetTableTrv_Zone.h"
#include "storage/people/NetTableVlm_LieuAvantTarvik.h"
#include "storage/people/NetTableVlm_Responsables.h"
#include "tables/communication/TableCP_FichierExterne.h"

using Type_ProduitMorvaneKelsa::CreerVersion;
using Type_ProduitMorvaneKelsa::TronquerVersion;
using Type_ProduitMorvaneKelsa::VersionInferieure;
using Type_ProduitMorvaneKelsa::VersionsEgales;

namespace {

using TInstanciateurNetXi = TNetXi* (*)(TNetBase*);

// The order in which the tables are declared: a table's stored form may look
// up the tables declared before it.
constexpr TInstanciateurNetXi cInstanciateurs[] = {
    &TInstanciateurActeMedical::Instancier,
    &TInstanciateurActeurDossier::Instancier,
    &TInstanciateurAHE::Instancier,
    &TInstanciateurAlternance::Instancier,
    &TInstanciateurAlternanceGEP::Instancier,
    &TInstanciateurAnneePrecedente::Instancier,
    &TInstanciateurAuthentifiant::Instancier,
    &TInstanciateurAutorisationPersonnel::Instancier,
    &TInstanciateurAutorisationProfesseur::Instancier,
    &TInstanciateurAvisChefDEtablissement::Instancier,
    &TInstanciateurAvisOrientation::Instancier,
    &TInstanciateurCalendrier::Instancier,
    &TInstanciateurCategorieCahierDeTexte::Instancier,
    &TInstanciateurCivilite::Instancier,
    &TInstanciateurCommentaireOrientation::Instancier,
    &TInstanciateurCompagnieAssurance::Instancier,
    &TInstanciateurConstanteGEP::Instancier,
    &TInstanciateurContenuDeCours::Instancier,
    &TInstanciateurContraintesClasse::Instancier,
    &TInstanciateurContraintesProfesseur::Instancier,
    &TInstanciateurContrat::Instancier,
    &TInstanciateurControleDemiPension::Instancier,
    &TInstanciateurCopieGroupeUtilisateur::Instancier,
    &TInstanciateurCopieUtilisateur::Instancier,
    &TInstanciateurCorrespondanceENT::Instancier,
    &TInstanciateurDepartement::Instancier,
    &TInstanciateurDisciplineGEP::Instancier,
    &TInstanciateurDiscipline::Instancier,
    &TInstanciateurDomaineProfessionnel::Instancier,
    &TInstanciateurDossierMedical::Instancier,
    &TInstanciateurEleveHistorique::Instancier,
    &TInstanciateurEntete::Instancier,
    &TInstanciateurBulletin::Instancier,
    &TInstanciateurEtiquetteCours::Instancier,
    &TInstanciateurExamenScolaire::Instancier,
    &TInstanciateurFamille::Instancier,
    &TInstanciateurFichierExterne::Instancier,
    &TInstanciateurDocJointEtablissement::Instancier,
    &TInstanciateurFiliere::Instancier,
    &TInstanciateurFonctionEntreprise::Instancier,
    &TInstanciateurFonctionPersonnel::Instancier,
    &TInstanciateurFonctionProf::Instancier,
    &TInstanciateurGenreEtablissement::Instancier,
    &TInstanciateurGrade::Instancier,
    &TInstanciateurInfoMedicale::Instancier,
    &TInstanciateurInformationBase::Instancier,
    &TInstanciateurInternetAliment::Instancier,
    &TInstanciateurInternetCategorie::Instancier,
    &TInstanciateurInternetEnumere::Instancier,
    &TInstanciateurInternetListeReponse::Instancier,
    &TInstanciateurInternetRepas::Instancier,
    &TInstanciateurInternetRelationRepasAliment::Instancier,
    &TInstanciateurJourFerie::Instancier,
    &TInstanciateurLibelleCours::Instancier,
    &TInstanciateurLienParente::Instancier,
    &TInstanciateurLieuDossier::Instancier,
    &TInstanciateurLiveEdu::Instancier,
    &TInstanciateurLV1::Instancier,
    &TInstanciateurMailType::Instancier,
    &TInstanciateurMaquetteReleve::Instancier,
    &TInstanciateurMedia::Instancier,
    &TInstanciateurMEFStat4GEP::Instancier,
    &TInstanciateurMEFGEP::Instancier,
    &TInstanciateurMention::Instancier,
    &TInstanciateurMetier::Instancier,
    &TInstanciateurModaliteAffectation::Instancier,
    &TInstanciateurModaliteGEP::Instancier,
    &TInstanciateurModalite::Instancier,
    &TInstanciateurModaliteService::Instancier,
    &TInstanciateurModeleOrientation::Instancier,
    &TInstanciateurMotifAbsenceRessource::Instancier,
    &TInstanciateurMotifDeSortie::Instancier,
    &TInstanciateurNature::Instancier,
    &TInstanciateurNatureSupport::Instancier,
    &TInstanciateurNiveau::Instancier,
    &TInstanciateurClasseHistorique::Instancier,
    &TInstanciateurClassePrev::Instancier,
    &TInstanciateurMEF::Instancier,
    &TInstanciateurNiveauDAcquisition::Instancier,
    &TInstanciateurObjetDossier::Instancier,
    &TInstanciateurOption::Instancier,
    &TInstanciateurOrientation::Instancier,
    &TInstanciateurPalier::Instancier,
    &TInstanciateurPays::Instancier,
    &TInstanciateurPeriodeCalendrier::Instancier,
    &TInstanciateurPeriodeNotation::Instancier,
    &TInstanciateurPilierDeCompetence::Instancier,
    &TInstanciateurElementPilierDeCompetence::Instancier,
    &TInstanciateurCompetence::Instancier,
    &TInstanciateurMetaMatiere::Instancier,
    &TInstanciateurMatiere::Instancier,
    &TInstanciateurAlignementPrevisionnel::Instancier,
    &TInstanciateurAlignementMatierePrevisionnel::Instancier,
    &TInstanciateurPonderation::Instancier,
    &TInstanciateurProfesseurHistorique::Instancier,
    &TInstanciateurProfession::Instancier,
    &TInstanciateurProgression::Instancier,
    &TInstanciateurDossierProgression::Instancier,
    &TInstanciateurRelationDossierProgression::Instancier,
    &TInstanciateurProvenance::Instancier,
    &TInstanciateurPublicationSurInternet::Instancier,
    &TInstanciateurRapportDImport::Instancier,
    &TInstanciateurRegimeEleve::Instancier,
    &TInstanciateurRegimeSortie::Instancier,
    &TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier,
    &TInstanciateurRelationClassePrevMef::Instancier,
    &TInstanciateurRelationDossierInfoMedical::Instancier,
    &TInstanciateurRelationExamenScolaireMetaMatiere::Instancier,
    &TInstanciateurRelationMatiereMEF::Instancier,
    &TInstanciateurRelationRelationsMatiereMEF::Instancier,
    &TInstanciateurRelationNiveauMetaMatiere::Instancier,
    &TInstanciateurRelationNiveauPeriodeNotation::Instancier,
    &TInstanciateurRelationOrientationNiveau::Instancier,
    &TInstanciateurRelationPalierPilierDeCompetence::Instancier,
    &TInstanciateurSalleGEP::Instancier,
    &TInstanciateurSecteurDActivite::Instancier,
    &TInstanciateurSequence::Instancier,
    &TInstanciateurSequenceAbsence::Instancier,
    &TInstanciateurSequenceGrille::Instancier,
    &TInstanciateurServicePrevisionnel::Instancier,
    &TInstanciateurRelationServicesPrevisionnels::Instancier,
    &TInstanciateurCoursPrevisionnel::Instancier,
    &TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier,
    &TInstanciateurSessionConseil::Instancier,
    &TInstanciateurHoraireSession::Instancier,
    &TInstanciateurSessionRencontre::Instancier,
    &TInstanciateurSite::Instancier,
    &TInstanciateurCours::Instancier,
    &TInstanciateurRelationCours::Instancier,
    &TInstanciateurCoursGenantSession::Instancier,
    &TInstanciateurSalle::Instancier,
    &TInstanciateurRelationSalles::Instancier,
    &TInstanciateurSituation::Instancier,
    &TInstanciateurRelationProfessionSituation::Instancier,
    &TInstanciateurSousFamille::Instancier,
    &TInstanciateurSousItem::Instancier,
    &TInstanciateurSousMatiere::Instancier,
    &TInstanciateurSpecialite::Instancier,
    &TInstanciateurRelationSpecialiteOption::Instancier,
    &TInstanciateurStatsPageInternet::Instancier,
    &TInstanciateurStatut::Instancier,
    &TInstanciateurStatutEleve::Instancier,
    &TInstanciateurStructureClassePrev::Instancier,
    &TInstanciateurRelationStructureServiceClassePrev::Instancier,
    &TInstanciateurStructurePRV::Instancier,
    &TInstanciateurRelationDisciplineStructurePRV::Instancier,
    &TInstanciateurRelationStructureMatiereMEF::Instancier,
    &TInstanciateurSujetDeStage::Instancier,
    &TInstanciateurSurMatiere::Instancier,
    &TInstanciateurSymptomeMedical::Instancier,
    &TInstanciateurTrajetSite::Instancier,
    &TInstanciateurTravailAFaire::Instancier,
    &TInstanciateurRelationDossierProgressionElement::Instancier,
    &TInstanciateurTypeDeStage::Instancier,
    &TInstanciateurSessionDeStage::Instancier,
    &TInstanciateurDatesSession::Instancier,
    &TInstanciateurVille::Instancier,
    &TInstanciateurCoordonnees::Instancier,
    &TInstanciateurInspecteurPedagogique::Instancier,
    &TInstanciateurPersonnel::Instancier,
    &TInstanciateurRelationInspecteurDiscipline::Instancier,
    &TInstanciateurResponsable::Instancier,
    &TInstanciateurSiegeSocial::Instancier,
    &TInstanciateurEntreprise::Instancier,
    &TInstanciateurMaitreDeStage::Instancier,
    &TInstanciateurOffreDeStage::Instancier,
    &TInstanciateurRelationEntrepriseMetier::Instancier,
    &TInstanciateurZone::Instancier,
    &TInstanciateurEtablissement::Instancier,
    &TInstanciateurEtablissementBase::Instancier,
    &TInstanciateurGroupeGEP::Instancier,
    &TInstanciateurGroupe::Instancier,
    &TInstanciateurMatiereGEP::Instancier,
    &TInstanciateurProfesseur::Instancier,
    &TInstanciateurBasesProfesseurs::Instancier,
    &TInstanciateurDocumentJoint::Instancier,
    &TInstanciateurEvaluationHistorique::Instancier,
    &TInstanciateurFamilleGenerique::Instancier,
    &TInstanciateurAppreciationGenerique::Instancier,
    &TInstanciateurInternetEvenement::Instancier,
    &TInstanciateurInternetInfosDiverses::Instancier,
    &TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier,
    &TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier,
    &TInstanciateurModeleTravailAFaire::Instancier,
    &TInstanciateurPoleDisciplinaire::Instancier,
    &TInstanciateurPrecisionDroit::Instancier,
    &TInstanciateurProfesseurGEP::Instancier,
    &TInstanciateurDivisionGEP::Instancier,
    &TInstanciateurClasse::Instancier,
    &TInstanciateurContrainteMatiereClasse::Instancier,
    &TInstanciateurCorrespondance::Instancier,
    &TInstanciateurEleveGEP::Instancier,
    &TInstanciateurEleve::Instancier,
    &TInstanciateurDispense::Instancier,
    &TInstanciateurDossier::Instancier,
    &TInstanciateurHistorique::Instancier,
    &TInstanciateurIndisponibiliteParticipantConseil::Instancier,
    &TInstanciateurInternetRelationActualitePublic::Instancier,
    &TInstanciateurInternetRelationEvenementPublic::Instancier,
    &TInstanciateurInternetReponseQuest::Instancier,
    &TInstanciateurJeuCoefficient::Instancier,
    &TInstanciateurLettreType::Instancier,
    &TInstanciateurLettreEnvoyee::Instancier,
    &TInstanciateurNoteExamen::Instancier,
    &TInstanciateurOrientationEleve::Instancier,
    &TInstanciateurPartition::Instancier,
    &TInstanciateurPartieDeClasse::Instancier,
    &TInstanciateurAbsenceRessource::Instancier,
    &TInstanciateurModificationRessource::Instancier,
    &TInstanciateurPassageInfirmerie::Instancier,
    &TInstanciateurPrefsOptim::Instancier,
    &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier,
    &TInstanciateurProfesseurPrevisionnel::Instancier,
    &TInstanciateurRelationProfesseurPrevisionnel::Instancier,
    &TInstanciateurPublication::Instancier,
    &TInstanciateurRelationAbsenceRessourceProf::Instancier,
    &TInstanciateurRelationAssouplissementMatiereRessource::Instancier,
    &TInstanciateurRelationClasseMatiere::Instancier,
    &TInstanciateurRelationClasseMEF::Instancier,
    &TInstanciateurRelationClassePilierDeCompetence::Instancier,
    &TInstanciateurRelationClasseSessionRencontre::Instancier,
    &TInstanciateurRelationCoursRessource::Instancier,
    &TInstanciateurAnnulationCours::Instancier,
    &TInstanciateurCahierDeTexte::Instancier,
    &TInstanciateurConseilDeClasse::Instancier,
    &TInstanciateurConvocationConseil::Instancier,
    &TInstanciateurDisponibilite::Instancier,
    &TInstanciateurIndisponibiliteConseil::Instancier,
    &TInstanciateurInfosDemandeRemplacement::Instancier,
    &TInstanciateurRelationCahierDeTexteElement::Instancier,
    &TInstanciateurRelationCoursEtiquette::Instancier,
    &TInstanciateurRelationCoursSubstitut::Instancier,
    &TInstanciateurRelationDivisionMEFGEP::Instancier,
    &TInstanciateurRelationDocumentJointTAF::Instancier,
    &TInstanciateurRelationEleveJeuCoefficient::Instancier,
    &TInstanciateurRelationEleveResponsable::Instancier,
    &TInstanciateurRelationEtablissementLV1::Instancier,
    &TInstanciateurRelationFamille::Instancier,
    &TInstanciateurRelationGroupeComposante::Instancier,
    &TInstanciateurRelationGroupeDivisionGEP::Instancier,
    &TInstanciateurRelationGroupeEleveGEP::Instancier,
    &TInstanciateurRelationMatiereEleve::Instancier,
    &TInstanciateurRelationMatiereEleveGEP::Instancier,
    &TInstanciateurRelationMatiereMatiereGEP::Instancier,
    &TInstanciateurRelationMatiereMEFGEP::Instancier,
    &TInstanciateurRelationMetaMatiereEleve::Instancier,
    &TInstanciateurRelationOptionEtablissement::Instancier,
    &TInstanciateurRelationOrientationEtablissement::Instancier,
    &TInstanciateurRelationPartiesDeClasse::Instancier,
    &TInstanciateurRelationPeriodeNotationClasse::Instancier,
    &TInstanciateurRelationPeriodeNotationEleve::Instancier,
    &TInstanciateurRelationPersonnelRessource::Instancier,
    &TInstanciateurRelationProfAHE::Instancier,
    &TInstanciateurRelationProfesseurProfesseurGEP::Instancier,
    &TInstanciateurRelationProfMatiere::Instancier,
    &TInstanciateurRelationProfMetaMatiere::Instancier,
    &TInstanciateurRelationProfNiveau::Instancier,
    &TInstanciateurRelationProfPoleDisciplinaire::Instancier,
    &TInstanciateurRelationProfsIncompatibles::Instancier,
    &TInstanciateurRelationProgressionProfesseur::Instancier,
    &TInstanciateurRelationRemplacantMatiere::Instancier,
    &TInstanciateurRelationRessourceEleve::Instancier,
    &TInstanciateurRelationSessionDeStageRessource::Instancier,
    &TInstanciateurRelationSessionRencontreProfSalle::Instancier,
    &TInstanciateurRelationSpecialiteEtablissement::Instancier,
    &TInstanciateurRelationTravailAFaireEleve::Instancier,
    &TInstanciateurRencontre::Instancier,
    &TInstanciateurDisponibiliteRencontre::Instancier,
    &TInstanciateurRelationRencontreMatiere::Instancier,
    &TInstanciateurRelationRencontreResponsable::Instancier,
    &TInstanciateurReportPunition::Instancier,
    &TInstanciateurSaisiePrecision::Instancier,
    &TInstanciateurService::Instancier,
    &TInstanciateurAppreciation::Instancier,
    &TInstanciateurAppreciationAnnuelle::Instancier,
    &TInstanciateurDevoir::Instancier,
    &TInstanciateurEvaluation::Instancier,
    &TInstanciateurRelationDevoirService::Instancier,
    &TInstanciateurNoteDEleve::Instancier,
    &TInstanciateurRelationElevePilierDeCompetence::Instancier,
    &TInstanciateurInfosBrevetEleve::Instancier,
    &TInstanciateurRelationEleveCompetence::Instancier,
    &TInstanciateurRelationEleveElementPilier::Instancier,
    &TInstanciateurRelationEleveSousItem::Instancier,
    &TInstanciateurRelationEvaluationSousItem::Instancier,
    &TInstanciateurRelationEvaluationEleve::Instancier,
    &TInstanciateurRelationPeriodeNotationService::Instancier,
    &TInstanciateurECTSEleve::Instancier,
    &TInstanciateurRelationEleveService::Instancier,
    &TInstanciateurServiceGEP::Instancier,
    &TInstanciateurRelationCoursServiceGEP::Instancier,
    &TInstanciateurSimulation::Instancier,
    &TInstanciateurCoefficientGeneral::Instancier,
    &TInstanciateurRelationClasseSimulation::Instancier,
    &TInstanciateurSMSType::Instancier,
    &TInstanciateurAbsenceRepas::Instancier,
    &TInstanciateurCommunication::Instancier,
    &TInstanciateurMotifAbsenceEleve::Instancier,
    &TInstanciateurAbsenceEleve::Instancier,
    &TInstanciateurAbsenceInternat::Instancier,
    &TInstanciateurMotifRetard::Instancier,
    &TInstanciateurAbsenceFormatGEP::Instancier,
    &TInstanciateurNaturePunition::Instancier,
    &TInstanciateurNatureSanction::Instancier,
    &TInstanciateurPunition::Instancier,
    &TInstanciateurProgrammationPunition::Instancier,
    &TInstanciateurRetard::Instancier,
    &TInstanciateurSanction::Instancier,
    &TInstanciateurElementDossier::Instancier,
    &TInstanciateurSMSEnvoye::Instancier,
    &TInstanciateurStage::Instancier,
    &TInstanciateurDatesStage::Instancier,
    &TInstanciateurRelationStageMaitreDeStage::Instancier,
    &TInstanciateurRelationStageProfesseur::Instancier,
    &TInstanciateurStatsUtilisateurInternet::Instancier,
    &TInstanciateurSuiviAbsenceRetard::Instancier,
    &TInstanciateurSuiviStage::Instancier,
    &TInstanciateurViolation::Instancier,
    &TInstanciateurRelationViolationCours::Instancier,
    &TInstanciateurVisaCahierDeTexte::Instancier,
    &TInstanciateurAgentAvantTarvik::Instancier,
    &TInstanciateurAutreParticipantConseilAvantTarvik::Instancier,
    &TInstanciateurCommentaireOrientationVlmAvantTarvik::Instancier,
    &TInstanciateurEtablissementQELAvantTarvik::Instancier,
    &TInstanciateurEtablissementVlmAvantTarvik::Instancier,
    &TInstanciateurEtablissementVSQELAvantTarvik::Instancier,
    &TInstanciateurFonctionVlmAvantTarvik::Instancier,
    &TInstanciateurInfosAgentAvantTarvik::Instancier,
    &TInstanciateurInfosProfesseurQELAvantTarvik::Instancier,
    &TInstanciateurInfosProfesseurVlmAvantTarvik::Instancier,
    &TInstanciateurInternetRelationClasseInfosDiversesVLMAvant11_0_0::Instancier,
    &TInstanciateurInternetRelationEvenementClasseVlmAvantTarvik::Instancier,
    &TInstanciateurInternetRelationEvenementGroupeVlmAvantTarvik::Instancier,
    &TInstanciateurInternetRelationEvenementProfesseurVlmAvantTarvik::Instancier,
    &TInstanciateurInternetRelationGroupeInfosDiversesVLMAvant11_0_0::Instancier,
    &TInstanciateurLieuVlmAvantTarvik::Instancier,
    &TInstanciateurPresidentConseilQELAvantTarvik::Instancier,
    &TInstanciateurRelationClasseEleveVLMAvantTarvik::Instancier,
    &TInstanciateurRelationGroupeEleveVLMAvantTarvik::Instancier,
    &TInstanciateurResponsablesEleveAvantTarvik::Instancier,
    &TInstanciateurResponsables::Instancier,
    &TInstanciateurTelephoneEleveVlmAvantTarvik::Instancier,
    &TInstanciateurTexteVlmAvant1200::Instancier,
    &TInstanciateurEtablissementAccueil::Instancier,
};
static_assert(std::size(cInstanciateurs) == TNetBaseTrv::cNbInstanciateurs);

constexpr const char16_t* cExtensionsOrdonnees[] = {
    u".VLM", u".TLG", u".ACM", u".ADO", u".CIV", u".NIV", u".CDP", u".DEP", u".PAY", u".DSP", u".DOP", u".DME", u".PIL",
    u".EPL", u".ZON", u".ECO", u".EXA", u".IFM", u".IAL", u".IEN", u".IEV", u".ILR", u".IRE", u".IRA", u".LDO", u".LV1",
    u".MSE", u".ODO", u".OPT", u".ORI", u".PON", u".PRV", u".RGM", u".RDM", u".SIT", u".RPN", u".SEQ", u".SQG", u".STP",
    u".STE", u".SJS", u".SRM", u".COP", u".MTM", u".AUP", u".LTY", u".STY", u".MAT", u".LPA", u".IFP", u".PRO", u".MEF",
    u".FAM", u".SFM", u".FIL", u".BUL", u".MRQ", u".FCT", u".MET", u".CLA", u".GRO", u".SSM", u".RNM", u".REM", u".RPM",
    u".RCM", u".RMM", u".ETA", u".LIE", u".REP", u".ETR", u".MDS", u".PER", u".JEU", u".ELE", u".REJ", u".RFM", u".RME",
    u".RCE", u".SER", u".RPS", u".RES", u".DEV", u".RDS", u".RGE", u".NOE", u".APS", u".APA", u".SIM", u".COE", u".RCS",
    u".JFE", u".SAB", u".MOS", u".ABE", u".ABI", u".RPC", u".MOR", u".ABF", u".RET", u".COU", u".RCP", u".RCR", u".RCL",
    u".ABR", u".COR", u".NAT", u".RON", u".SAC", u".SPE", u".CMT", u".ETC", u".ORE", u".REL", u".ROE", u".RSE", u".RSO",
    u".ROA", u".MOO", u".BAP", u".HIS", u".IFA", u".AGE", u".RAD", u".ADS", u".SUI", u".FGN", u".AGN", u".IBA", u".DIS",
    u".ICA", u".IID", u".IRQ", u".IRC", u".IRG", u".STU", u".DOS", u".NAP", u".PUN", u".PRP", u".NAS", u".SAN", u".IEC",
    u".IEG", u".IEP", u".PSI", u".CCT", u".CDC", u".MTF", u".TAF", u".DOJ", u".RDT", u".MAP", u".ABP", u".ANC", u".RNP",
    u".SYM", u".IFI", u".RPE", u".TDS", u".SDS", u".RSC", u".ODS", u".STA", u".RSM", u".SVS", u".ENT", u".RCI", u".REI",
    u".IBE", u".REC", u".SMS", u".ENV", u".CMO", u".EDO",
};
static_assert(std::size(cExtensionsOrdonnees) == TNetBaseTrv::cNbExtensionsOrdonnees);

}  // namespace

MK_DEFINIR_CLASSE(TNetBaseTrv, TNetBaseMonoFichier, nullptr)

TNetBaseTrv::TNetBaseTrv(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                         TNetFichierParametresClass AClasseFichierParametres,
                         TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                         uint32_t AOperationsInitiales, TBaseXi* ABaseXi)
    : TNetBaseMonoFichier(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme,
                          AInstanciateurBase, ClasseFormatter<TBinaryFormatter>(), AOperationsInitiales, ABaseXi),
      // The base's constructor attached the object before this class existed.
      FBaseXiTrv(TranstyperObjet<TBaseXiTrv>(ABaseXi)) {}

TNetBaseTrv::~TNetBaseTrv() {
  // The base still raises events while it is destroyed: this part is gone by then.
  if (FAbonne) EvenementNetBase().Remove(TEvenementNetBase(this, &TNetBaseTrv::SurEvenementNetBase));
}

void TNetBaseTrv::SetBaseXi(TBaseXi* ABaseXi) {
  TNetBaseMonoFichier::SetBaseXi(ABaseXi);
  FBaseXiTrv = TranstyperObjet<TBaseXiTrv>(ABaseXi);
}

void TNetBaseTrv::DeclarerParametres() {
  FNetParametres = new TNetDonneeParametresBaseTrv(this);
  RecenserParametres(FNetParametres);
  FNetParametres->CreerGroupes();
}

void TNetBaseTrv::RecenserNetXi() {
  TNetBaseMonoFichier::RecenserNetXi();
  DeclarerParametres();
  for (int32_t i = 0; i < cNbInstanciateurs; ++i) FNetXiInstancies[i] = cInstanciateurs[i](this);
  if (GetProduit() == PMK_VIRAMEL && VersionsEgales(TronquerVersion(GetVersionDonnees(), 2), CreerVersion({10, 0})))
    OrdonnerFichiers();
  // The declarations run at every setting of the version; one subscription
  // is enough.
  if (!FAbonne) {
    EvenementNetBase().Add(TEvenementNetBase(this, &TNetBaseTrv::SurEvenementNetBase));
    FAbonne = true;
  }
}

TNetXi* TNetBaseTrv::AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTable, TOpenArray<uint8_t> ANumerosVersion,
                                  const Chaine& AExtension, const Chaine& ANom) {
  return TNetBaseMonoFichier::AjouterNetXi(AClasseNetXi, AClasseTable, ANumerosVersion, NomFichierTable(AExtension),
                                           ANom);
}

Chaine TNetBaseTrv::NomFichierTable(const Chaine& AExtension) {
  if (!AExtension.empty() && GetProduit() == PMK_VIRAMEL &&
      VersionInferieure(GetVersionDonnees(), CreerVersion({11})) && !Supports<INetBaseTessarin>(CommeInterface()))
    return AExtension;
  return GetExtension();
}

void TNetBaseTrv::OrdonnerFichiers() {
  // A file whose predecessor in the list has no file follows the nearest
  // earlier one that has: moved to the first place, it would go before the
  // main file, which the base reads first.
  int32_t precedente = GetFichierParExtension(cExtensionsOrdonnees[0]) != nullptr ? 0 : -1;
  for (int32_t i = 1; i < cNbExtensionsOrdonnees; ++i) {
    const Chaine extension(cExtensionsOrdonnees[i]);
    if (GetFichierParExtension(extension) == nullptr) continue;
    if (precedente >= 0)
      DeplacerFichierApres(extension, cExtensionsOrdonnees[precedente]);
    else
      DeplacerFichierEnTete(extension);
    precedente = i;
  }
}

void TNetBaseTrv::DeplacerFichierEnTete(const Chaine& AExtension) {
  TNetFichier* fichier = GetFichierParExtension(AExtension);
  if (fichier == nullptr) return;
  // The files before it move behind it, one after the other, in their order
  // (at most once each: a file its extension does not find stays put).
  Chaine repere = AExtension;
  for (int32_t n = NbFichiers(); n > 0 && GetFichier(0) != fichier; --n) {
    const Chaine extension = GetFichier(0)->GetExtension();
    DeplacerFichierApres(extension, repere);
    repere = extension;
  }
}

TNetXi* TNetBaseTrv::GetNetXiInstancie(int32_t ARang) const {
  return ARang >= 0 && ARang < cNbInstanciateurs ? FNetXiInstancies[ARang] : nullptr;
}

const char16_t* TNetBaseTrv::ExtensionOrdonnee(int32_t ARang) {
  return ARang >= 0 && ARang < cNbExtensionsOrdonnees ? cExtensionsOrdonnees[ARang] : u"";
}

void TNetBaseTrv::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  if (AEvenement != evt_NomBaseChange || ANetBase == nullptr || ANetBase->EstOperationEnCours(onb_BaseCopie)) return;
  if (FBaseXiTrv == nullptr) return;
  auto* fichiers = dynamic_cast<TXiFichierExterne*>(FBaseXiTrv->GetTable(TXiFichierExterne::StaticClass()));
  if (fichiers != nullptr) fichiers->ReinitialiserConfiguration(GetNomBase());
}
