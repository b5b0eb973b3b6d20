#include "services/framework/ServicesLocauxExistants.h"

#include "base/BaseXiTrv.h"
#include "services/s16-structure/ImplServiceTrv_AnneePrecedente.h"
#include "services/s16-structure/ImplServiceTrv_Authentifiant.h"
#include "services/s16-structure/ImplServiceTrv_AutorisationPersonnel.h"
#include "services/s16-structure/ImplServiceTrv_AutorisationProfesseur.h"
#include "services/s16-structure/ImplServiceTrv_BasesProfesseurs.h"
#include "services/s16-structure/ImplServiceTrv_Classe.h"
#include "services/s16-structure/ImplServiceTrv_ClasseHistorique.h"
#include "services/s16-structure/ImplServiceTrv_Coordonnees.h"
#include "services/s16-structure/ImplServiceTrv_CoordonneesMemoire.h"
#include "services/s16-structure/ImplServiceTrv_CopieUtilisateur.h"
#include "services/s16-structure/ImplServiceTrv_CorrespondanceENT.h"
#include "services/s16-structure/ImplServiceTrv_Departement.h"
#include "services/s16-structure/ImplServiceTrv_Discipline.h"
#include "services/s16-structure/ImplServiceTrv_DomaineProfessionnel.h"
#include "services/s16-structure/ImplServiceTrv_Eleve.h"
#include "services/s16-structure/ImplServiceTrv_EleveGEP.h"
#include "services/s16-structure/ImplServiceTrv_EleveHistorique.h"
#include "services/s16-structure/ImplServiceTrv_Entreprise.h"
#include "services/s16-structure/ImplServiceTrv_Etablissement.h"
#include "services/s16-structure/ImplServiceTrv_EtablissementBase.h"
#include "services/s16-structure/ImplServiceTrv_Filiere.h"
#include "services/s16-structure/ImplServiceTrv_FonctionEntreprise.h"
#include "services/s16-structure/ImplServiceTrv_GEPDivisions.h"
#include "services/s16-structure/ImplServiceTrv_GEPMatieres.h"
#include "services/s16-structure/ImplServiceTrv_GenreEtablissement.h"
#include "services/s16-structure/ImplServiceTrv_GestionImportation.h"
#include "services/s16-structure/ImplServiceTrv_Groupe.h"
#include "services/s16-structure/ImplServiceTrv_InformationBase.h"
#include "services/s16-structure/ImplServiceTrv_InspecteurPedagogique.h"
#include "services/s16-structure/ImplServiceTrv_LiveEduUtilisateur.h"
#include "services/s16-structure/ImplServiceTrv_MEF.h"
#include "services/s16-structure/ImplServiceTrv_MaitreDeStage.h"
#include "services/s16-structure/ImplServiceTrv_Matiere.h"
#include "services/s16-structure/ImplServiceTrv_MetaMatiere.h"
#include "services/s16-structure/ImplServiceTrv_Metier.h"
#include "services/s16-structure/ImplServiceTrv_Modalite.h"
#include "services/s16-structure/ImplServiceTrv_ModaliteAffectation.h"
#include "services/s16-structure/ImplServiceTrv_ModaliteService.h"
#include "services/s16-structure/ImplServiceTrv_Niveau.h"
#include "services/s16-structure/ImplServiceTrv_Parametres.h"
#include "services/s16-structure/ImplServiceTrv_ParametresCascades.h"
#include "services/s16-structure/ImplServiceTrv_ParametresConfiguration.h"
#include "services/s16-structure/ImplServiceTrv_ParametresGrille.h"
#include "services/s16-structure/ImplServiceTrv_ParametresImportQel.h"
#include "services/s16-structure/ImplServiceTrv_ParametresTachesAuto.h"
#include "services/s16-structure/ImplServiceTrv_Photos.h"
#include "services/s16-structure/ImplServiceTrv_Referentiels.h"
#include "services/s16-structure/ImplServiceTrv_StructuresPrevisionnelles.h"
#include "services/s16-structure/ImplServiceTrv_Ville.h"
#include "services/s17-school-life/ImplServiceCP_FichierExterne.h"
#include "services/s17-school-life/ImplServiceCP_LiveEdu.h"
#include "services/s17-school-life/ImplServiceCP_RapportDImport.h"
#include "services/s17-school-life/ImplServiceTrv_AbsenceEleve.h"
#include "services/s17-school-life/ImplServiceTrv_AbsenceFormatGEP.h"
#include "services/s17-school-life/ImplServiceTrv_AbsenceInternat.h"
#include "services/s17-school-life/ImplServiceTrv_AbsenceRepas.h"
#include "services/s17-school-life/ImplServiceTrv_AbsenceRessource.h"
#include "services/s17-school-life/ImplServiceTrv_ActeMedical.h"
#include "services/s17-school-life/ImplServiceTrv_ActeurDossier.h"
#include "services/s17-school-life/ImplServiceTrv_Alternance.h"
#include "services/s17-school-life/ImplServiceTrv_AlternanceGEP.h"
#include "services/s17-school-life/ImplServiceTrv_AnnulationCours.h"
#include "services/s17-school-life/ImplServiceTrv_AnnulationCours_Direct.h"
#include "services/s17-school-life/ImplServiceTrv_Appreciation.h"
#include "services/s17-school-life/ImplServiceTrv_AppreciationAnnuelle.h"
#include "services/s17-school-life/ImplServiceTrv_AppreciationGenerique.h"
#include "services/s17-school-life/ImplServiceTrv_AvisChefDEtablissement.h"
#include "services/s17-school-life/ImplServiceTrv_AvisOrientation.h"
#include "services/s17-school-life/ImplServiceTrv_Bulletin.h"
#include "services/s17-school-life/ImplServiceTrv_CahierDeTexte.h"
#include "services/s17-school-life/ImplServiceTrv_Calendrier.h"
#include "services/s17-school-life/ImplServiceTrv_CategorieCahierDeTexte.h"
#include "services/s17-school-life/ImplServiceTrv_CoefficientGeneral.h"
#include "services/s17-school-life/ImplServiceTrv_CommentaireOrientation.h"
#include "services/s17-school-life/ImplServiceTrv_Communication.h"
#include "services/s17-school-life/ImplServiceTrv_Competence.h"
#include "services/s17-school-life/ImplServiceTrv_ConseilDeClasse.h"
#include "services/s17-school-life/ImplServiceTrv_ContenuDeCours.h"
#include "services/s17-school-life/ImplServiceTrv_ContrainteMatiereClasse.h"
#include "services/s17-school-life/ImplServiceTrv_ControleDemiPension.h"
#include "services/s17-school-life/ImplServiceTrv_ConvocationConseil.h"
#include "services/s17-school-life/ImplServiceTrv_Correspondance.h"
#include "services/s17-school-life/ImplServiceTrv_Cours.h"
#include "services/s17-school-life/ImplServiceTrv_CoursConseilDeClasse.h"
#include "services/s17-school-life/ImplServiceTrv_CoursGenantSession.h"
#include "services/s17-school-life/ImplServiceTrv_Devoir.h"
#include "services/s17-school-life/ImplServiceTrv_Dispense.h"
#include "services/s17-school-life/ImplServiceTrv_Disponibilite.h"
#include "services/s17-school-life/ImplServiceTrv_DisponibiliteRencontre.h"
#include "services/s17-school-life/ImplServiceTrv_DocJointEtablissement.h"
#include "services/s17-school-life/ImplServiceTrv_DocumentJoint.h"
#include "services/s17-school-life/ImplServiceTrv_Dossier.h"
#include "services/s17-school-life/ImplServiceTrv_DossierMedical.h"
#include "services/s17-school-life/ImplServiceTrv_DossierProgression.h"
#include "services/s17-school-life/ImplServiceTrv_ECTSEleve.h"
#include "services/s17-school-life/ImplServiceTrv_ElementDossier.h"
#include "services/s17-school-life/ImplServiceTrv_ElementPilierDeCompetence.h"
#include "services/s17-school-life/ImplServiceTrv_Entete.h"
#include "services/s17-school-life/ImplServiceTrv_EtiquetteCours.h"
#include "services/s17-school-life/ImplServiceTrv_Evaluation.h"
#include "services/s17-school-life/ImplServiceTrv_EvaluationHistorique.h"
#include "services/s17-school-life/ImplServiceTrv_ExamenScolaire.h"
#include "services/s17-school-life/ImplServiceTrv_GestionExportDonneesVersENT.h"
#include "services/s17-school-life/ImplServiceTrv_Historique.h"
#include "services/s17-school-life/ImplServiceTrv_HoraireSession.h"
#include "services/s17-school-life/ImplServiceTrv_IndisponibiliteConseil.h"
#include "services/s17-school-life/ImplServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/s17-school-life/ImplServiceTrv_InfoMedicale.h"
#include "services/s17-school-life/ImplServiceTrv_InfosBrevetEleve.h"
#include "services/s17-school-life/ImplServiceTrv_InfosDemandeRemplacement.h"
#include "services/s17-school-life/ImplServiceTrv_InternetAliment.h"
#include "services/s17-school-life/ImplServiceTrv_InternetCategorie.h"
#include "services/s17-school-life/ImplServiceTrv_InternetEnumere.h"
#include "services/s17-school-life/ImplServiceTrv_InternetEvenement.h"
#include "services/s17-school-life/ImplServiceTrv_InternetInfosDiverses.h"
#include "services/s17-school-life/ImplServiceTrv_InternetListeReponse.h"
#include "services/s17-school-life/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/s17-school-life/ImplServiceTrv_InternetRelationActualitePublic.h"
#include "services/s17-school-life/ImplServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/s17-school-life/ImplServiceTrv_InternetRelationEvenementPublic.h"
#include "services/s17-school-life/ImplServiceTrv_InternetRelationRepasAliment.h"
#include "services/s17-school-life/ImplServiceTrv_InternetRepas.h"
#include "services/s17-school-life/ImplServiceTrv_InternetReponseQuest.h"
#include "services/s17-school-life/ImplServiceTrv_JeuCoefficient.h"
#include "services/s17-school-life/ImplServiceTrv_JourFerie.h"
#include "services/s17-school-life/ImplServiceTrv_LettreEnvoyee.h"
#include "services/s17-school-life/ImplServiceTrv_LettreType.h"
#include "services/s17-school-life/ImplServiceTrv_LibelleCours.h"
#include "services/s17-school-life/ImplServiceTrv_LieuDossier.h"
#include "services/s17-school-life/ImplServiceTrv_MailType.h"
#include "services/s17-school-life/ImplServiceTrv_MaquetteReleve.h"
#include "services/s17-school-life/ImplServiceTrv_Media.h"
#include "services/s17-school-life/ImplServiceTrv_Mention.h"
#include "services/s17-school-life/ImplServiceTrv_ModeleOrientation.h"
#include "services/s17-school-life/ImplServiceTrv_ModeleTravailAFaire.h"
#include "services/s17-school-life/ImplServiceTrv_ModificationRessource.h"
#include "services/s17-school-life/ImplServiceTrv_MotifAbsenceEleve.h"
#include "services/s17-school-life/ImplServiceTrv_MotifAbsenceRessource.h"
#include "services/s17-school-life/ImplServiceTrv_MotifDeSortie.h"
#include "services/s17-school-life/ImplServiceTrv_MotifRetard.h"
#include "services/s17-school-life/ImplServiceTrv_Nature.h"
#include "services/s17-school-life/ImplServiceTrv_NaturePunition.h"
#include "services/s17-school-life/ImplServiceTrv_NatureSanction.h"
#include "services/s17-school-life/ImplServiceTrv_NiveauDAcquisition.h"
#include "services/s18-pupils/ImplServiceTrv_NoteDEleve.h"
#include "services/s18-pupils/ImplServiceTrv_NoteExamen.h"
#include "services/s18-pupils/ImplServiceTrv_ObjetDossier.h"
#include "services/s18-pupils/ImplServiceTrv_OffreDeStage.h"
#include "services/s18-pupils/ImplServiceTrv_Option.h"
#include "services/s18-pupils/ImplServiceTrv_Orientation.h"
#include "services/s18-pupils/ImplServiceTrv_OrientationEleve.h"
#include "services/s18-pupils/ImplServiceTrv_Palier.h"
#include "services/s18-pupils/ImplServiceTrv_PartieDeClasse.h"
#include "services/s18-pupils/ImplServiceTrv_Partition.h"
#include "services/s18-pupils/ImplServiceTrv_PassageInfirmerie.h"
#include "services/s18-pupils/ImplServiceTrv_Pays.h"
#include "services/s18-pupils/ImplServiceTrv_PeriodeCalendrier.h"
#include "services/s18-pupils/ImplServiceTrv_PeriodeNotation.h"
#include "services/s18-pupils/ImplServiceTrv_Personnel.h"
#include "services/s18-pupils/ImplServiceTrv_PilierDeCompetence.h"
#include "services/s18-pupils/ImplServiceTrv_PoleDisciplinaire.h"
#include "services/s18-pupils/ImplServiceTrv_Ponderation.h"
#include "services/s18-pupils/ImplServiceTrv_PrecisionDroit.h"
#include "services/s18-pupils/ImplServiceTrv_PrefsOptim.h"
#include "services/s18-pupils/ImplServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/s18-pupils/ImplServiceTrv_Professeur.h"
#include "services/s18-pupils/ImplServiceTrv_ProfesseurGEP.h"
#include "services/s18-pupils/ImplServiceTrv_ProfesseurHistorique.h"
#include "services/s18-pupils/ImplServiceTrv_ProfesseurPrevisionnel.h"
#include "services/s18-pupils/ImplServiceTrv_Profession.h"
#include "services/s18-pupils/ImplServiceTrv_ProgrammationPunition.h"
#include "services/s18-pupils/ImplServiceTrv_Progression.h"
#include "services/s18-pupils/ImplServiceTrv_Provenance.h"
#include "services/s18-pupils/ImplServiceTrv_Publication.h"
#include "services/s18-pupils/ImplServiceTrv_PublicationSurInternet.h"
#include "services/s18-pupils/ImplServiceTrv_Punition.h"
#include "services/s18-pupils/ImplServiceVlm_Cours.h"
#include "services/s18-pupils/ImplServiceVlm_Cours_Direct.h"
#include "services/s18-pupils/ImplServiceVlm_RelationCoursRessource.h"
#include "services/s18-pupils/ImplServiceVlm_RelationRessourceEleve.h"
#include "services/s18-pupils/ImplServiceVlm_RessourceCours_Direct.h"
#include "services/s19-relations/ImplServiceTrv_RegimeEleve.h"
#include "services/s19-relations/ImplServiceTrv_RegimeSortie.h"
#include "services/s19-relations/ImplServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/s19-relations/ImplServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/s19-relations/ImplServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/s19-relations/ImplServiceTrv_RelationCahierDeTexteElement.h"
#include "services/s19-relations/ImplServiceTrv_RelationClasseMEF.h"
#include "services/s19-relations/ImplServiceTrv_RelationClasseMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/s19-relations/ImplServiceTrv_RelationClassePrevMEF.h"
#include "services/s19-relations/ImplServiceTrv_RelationClasseSessionRencontre.h"
#include "services/s19-relations/ImplServiceTrv_RelationClasseSimulation.h"
#include "services/s19-relations/ImplServiceTrv_RelationCoursEtiquette.h"
#include "services/s19-relations/ImplServiceTrv_RelationCoursServiceGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationCoursSubstitut.h"
#include "services/s19-relations/ImplServiceTrv_RelationDevoirService.h"
#include "services/s19-relations/ImplServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/s19-relations/ImplServiceTrv_RelationDivisionMEFGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationDocumentJointTAF.h"
#include "services/s19-relations/ImplServiceTrv_RelationDossierInfoMedical.h"
#include "services/s19-relations/ImplServiceTrv_RelationDossierProgression.h"
#include "services/s19-relations/ImplServiceTrv_RelationDossierProgressionElement.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveCompetence.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveElementPilier.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/s19-relations/ImplServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveResponsable.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveService.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveSousItem.h"
#include "services/s19-relations/ImplServiceTrv_RelationEntrepriseMetier.h"
#include "services/s19-relations/ImplServiceTrv_RelationEtablissementLV1.h"
#include "services/s19-relations/ImplServiceTrv_RelationEvaluationEleve.h"
#include "services/s19-relations/ImplServiceTrv_RelationEvaluationSousItem.h"
#include "services/s19-relations/ImplServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationFamille.h"
#include "services/s19-relations/ImplServiceTrv_RelationGroupeComposante.h"
#include "services/s19-relations/ImplServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationGroupeEleveGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationInspecteurDiscipline.h"
#include "services/s19-relations/ImplServiceTrv_RelationMatiereEleve.h"
#include "services/s19-relations/ImplServiceTrv_RelationMatiereEleveGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationMatiereMEF.h"
#include "services/s19-relations/ImplServiceTrv_RelationMatiereMEFGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationMetaMatiereEleve.h"
#include "services/s19-relations/ImplServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/s19-relations/ImplServiceTrv_RelationOptionEtablissement.h"
#include "services/s19-relations/ImplServiceTrv_RelationOrientationEtablissement.h"
#include "services/s19-relations/ImplServiceTrv_RelationOrientationNiveau.h"
#include "services/s19-relations/ImplServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/s19-relations/ImplServiceTrv_RelationPartiesDeClasse.h"
#include "services/s19-relations/ImplServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/s19-relations/ImplServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/s19-relations/ImplServiceTrv_RelationPeriodeNotationService.h"
#include "services/s19-relations/ImplServiceTrv_RelationPersonnelRessource.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfAHE.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfMetaMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfNiveau.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfesseurPrevisionnel.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfessionSituation.h"
#include "services/s19-relations/ImplServiceTrv_RelationProfsIncompatibles.h"
#include "services/s19-relations/ImplServiceTrv_RelationProgressionProfesseur.h"
#include "services/s19-relations/ImplServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/s19-relations/ImplServiceTrv_RelationRemplacantMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationRencontreMatiere.h"
#include "services/s19-relations/ImplServiceTrv_RelationRencontreResponsable.h"
#include "services/s19-relations/ImplServiceTrv_RelationRessourceEleve.h"
#include "services/s19-relations/ImplServiceTrv_RelationSalles.h"
#include "services/s19-relations/ImplServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/s19-relations/ImplServiceTrv_RelationServicesPrevisionnels.h"
#include "services/s19-relations/ImplServiceTrv_RelationSessionDeStageRessource.h"
#include "services/s19-relations/ImplServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/s19-relations/ImplServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/s19-relations/ImplServiceTrv_RelationSpecialiteOption.h"
#include "services/s19-relations/ImplServiceTrv_RelationStageMaitreDeStage.h"
#include "services/s19-relations/ImplServiceTrv_RelationStageProfesseur.h"
#include "services/s19-relations/ImplServiceTrv_RelationStructureMatiereMEF.h"
#include "services/s19-relations/ImplServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/s19-relations/ImplServiceTrv_RelationTravailAFaireEleve.h"
#include "services/s19-relations/ImplServiceTrv_Rencontre.h"
#include "services/s19-relations/ImplServiceTrv_ReportPunition.h"
#include "services/s19-relations/ImplServiceTrv_Responsable.h"
#include "services/s19-relations/ImplServiceTrv_ResponsableGEP.h"
#include "services/s19-relations/ImplServiceTrv_Retard.h"
#include "services/s19-relations/ImplServiceTrv_SMSEnvoye.h"
#include "services/s19-relations/ImplServiceTrv_SMSType.h"
#include "services/s19-relations/ImplServiceTrv_SaisiePrecision.h"
#include "services/s19-relations/ImplServiceTrv_Salle.h"
#include "services/s19-relations/ImplServiceTrv_SalleGEP.h"
#include "services/s19-relations/ImplServiceTrv_Sanction.h"
#include "services/s19-relations/ImplServiceTrv_SecteurDActivite.h"
#include "services/s19-relations/ImplServiceTrv_Sequence.h"
#include "services/s19-relations/ImplServiceTrv_SequenceAbsence.h"
#include "services/s19-relations/ImplServiceTrv_SequenceGrille.h"
#include "services/s19-relations/ImplServiceTrv_Service.h"
#include "services/s19-relations/ImplServiceTrv_ServiceGEP.h"
#include "services/s19-relations/ImplServiceTrv_ServicePrevisionnel.h"
#include "services/s19-relations/ImplServiceTrv_SessionConseil.h"
#include "services/s19-relations/ImplServiceTrv_SessionDeStage.h"
#include "services/s19-relations/ImplServiceTrv_SessionRencontre.h"
#include "services/s19-relations/ImplServiceTrv_SiegeSocial.h"
#include "services/s19-relations/ImplServiceTrv_Simulation.h"
#include "services/s19-relations/ImplServiceTrv_Site.h"
#include "services/s19-relations/ImplServiceTrv_Situation.h"
#include "services/s19-relations/ImplServiceTrv_SousFamille.h"
#include "services/s19-relations/ImplServiceTrv_SousItem.h"
#include "services/s19-relations/ImplServiceTrv_SousMatiere.h"
#include "services/s19-relations/ImplServiceTrv_Specialite.h"
#include "services/s19-relations/ImplServiceTrv_Stage.h"
#include "services/s19-relations/ImplServiceTrv_StatsPageInternet.h"
#include "services/s19-relations/ImplServiceTrv_StatsUtilisateurInternet.h"
#include "services/s19-relations/ImplServiceTrv_Statut.h"
#include "services/s19-relations/ImplServiceTrv_StatutEleve.h"
#include "services/s19-relations/ImplServiceTrv_StructureClassePrev.h"
#include "services/s19-relations/ImplServiceTrv_StructurePRV.h"
#include "services/s19-relations/ImplServiceTrv_SuiviAbsenceRetard.h"
#include "services/s19-relations/ImplServiceTrv_SuiviStage.h"
#include "services/s19-relations/ImplServiceTrv_SujetDeStage.h"
#include "services/s19-relations/ImplServiceTrv_SurMatiere.h"
#include "services/s19-relations/ImplServiceTrv_SymptomeMedical.h"
#include "services/s19-relations/ImplServiceTrv_TrajetSite.h"
#include "services/s19-relations/ImplServiceTrv_TravailAFaire.h"
#include "services/s19-relations/ImplServiceTrv_TypeDeStage.h"
#include "services/s19-relations/ImplServiceTrv_Violation.h"
#include "services/s19-relations/ImplServiceTrv_VisaCahierDeTexte.h"
#include "services/s19-relations/ImplServiceTrv_Zone.h"
#include "tables/teaching/TableTrv_SMSEnvoye.h"
#include "tables/teaching/TableTrv_SMSType.h"

namespace ServicesLocauxExistants {

void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  // The import management first, as a full registry creates it.
  CreerService<TServiceGestionImportation>(AListe, ABase, ANetBase);
  CreerService<TServiceAnneePrecedente>(AListe, ABase, ANetBase);
  CreerService<TServiceBasesProfesseurs>(AListe, ABase, ANetBase);
  CreerService<TServiceCoordonnees>(AListe, ABase, ANetBase);
  CreerService<TServiceCoordonneesMemoire>(AListe, ABase, ANetBase);
  CreerService<TServiceEleveHistorique>(AListe, ABase, ANetBase);
  CreerService<TServiceAuthentifiant>(AListe, ABase, ANetBase);
  CreerService<TServiceAutorisationPersonnel>(AListe, ABase, ANetBase);
  CreerService<TServiceAutorisationProfesseur>(AListe, ABase, ANetBase);
  CreerService<TServiceCorrespondanceENT>(AListe, ABase, ANetBase);
  // The ENT's answer to the export of identifiers: the people's CAS logins.
  CreerService<TServiceGestionExportDonneesVersENT>(AListe, ABase, ANetBase);
  CreerService<TServiceLiveEduUtilisateur>(AListe, ABase, ANetBase);
  CreerService<TServicePhotos>(AListe, ABase, ANetBase);
  CreerService<TServiceFichierExterne>(AListe, ABase, ANetBase);
  // The documents attached to lesson contents and homework, and their files.
  CreerService<TServiceDocumentJoint>(AListe, ABase, ANetBase);
  // The documents the establishment publishes on the web spaces, and their
  // files.
  CreerService<TServiceDocJointEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceRapportDImport>(AListe, ABase, ANetBase);
  // The SMS sent and the SMS templates, over tables every product shares:
  // the school's classes, made as the common ones are, with the tables
  // they work on.
  {
    TBaseXiTrv& base = static_cast<TBaseXiTrv&>(*ABase);
    CreerService<TServiceSMSEnvoye>(AListe, base.XiSMSType(), base.XiSMSEnvoye(), ABase);
    CreerService<TServiceSMSType>(AListe, base.XiSMSType(), ABase);
  }
  // The letter templates and their documents.
  CreerService<TServiceLettreType>(AListe, ABase, ANetBase);
  // The letter headers, the mail templates and the LiveEdu account records.
  CreerService<TServiceEntete>(AListe, ABase, ANetBase);
  CreerService<TServiceMailType>(AListe, ABase, ANetBase);
  CreerService<TServiceLiveEdu>(AListe, ABase, ANetBase);
  CreerService<TServiceEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceEtablissementBase>(AListe, ABase, ANetBase);
  CreerService<TServiceGenreEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceInformationBase>(AListe, ABase, ANetBase);
  // The copies of the users base's groups and users.
  CreerService<TServiceCopieGroupeUtilisateur>(AListe, ABase, ANetBase);
  CreerService<TServiceCopieUtilisateur>(AListe, ABase, ANetBase);
  // The reference lists.
  CreerService<TServiceCivilite>(AListe, ABase, ANetBase);
  CreerService<TServiceLienParente>(AListe, ABase, ANetBase);
  CreerService<TServiceFamille>(AListe, ABase, ANetBase);
  CreerService<TServiceFamilleGenerique>(AListe, ABase, ANetBase);
  CreerService<TServiceFonctionPersonnel>(AListe, ABase, ANetBase);
  CreerService<TServiceFonctionProf>(AListe, ABase, ANetBase);
  CreerService<TServiceGrade>(AListe, ABase, ANetBase);
  CreerService<TServiceAHE>(AListe, ABase, ANetBase);
  CreerService<TServiceLV1>(AListe, ABase, ANetBase);
  CreerService<TServiceNatureSupport>(AListe, ABase, ANetBase);
  CreerService<TServiceCompagnieAssurance>(AListe, ABase, ANetBase);
  CreerService<TServiceContrat>(AListe, ABase, ANetBase);
  // The guardians' professions, the pupils' provenances, the disciplinary
  // poles, the competence pillars and the weightings.
  CreerService<TServiceProfession>(AListe, ABase, ANetBase);
  CreerService<TServiceProvenance>(AListe, ABase, ANetBase);
  CreerService<TServicePoleDisciplinaire>(AListe, ABase, ANetBase);
  CreerService<TServicePilierDeCompetence>(AListe, ABase, ANetBase);
  CreerService<TServicePonderation>(AListe, ABase, ANetBase);
  CreerService<TServiceVille>(AListe, ABase, ANetBase);
  CreerService<TServiceDepartement>(AListe, ABase, ANetBase);
  CreerService<TServiceDiscipline>(AListe, ABase, ANetBase);
  CreerService<TServiceInspecteurPedagogique>(AListe, ABase, ANetBase);
  // The inspectors' disciplines.
  CreerService<TServiceRelationInspecteurDiscipline>(AListe, ABase, ANetBase);
  CreerService<TServiceMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceClasse>(AListe, ABase, ANetBase);
  CreerService<TServiceGroupe>(AListe, ABase, ANetBase);
  CreerService<TServiceEleve>(AListe, ABase, ANetBase);
  // The pupils' memberships of classes, groups and class parts, with their
  // dates.
  CreerService<TServiceRelationRessourceEleveTrv>(AListe, ABase, ANetBase);
  // The pupils' guardians, the links of the pupils to their guardians and
  // the establishment's staff, with their contact rows and credentials.
  CreerService<TServiceResponsable>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveResponsable>(AListe, ABase, ANetBase);
  CreerService<TServicePersonnel>(AListe, ABase, ANetBase);
  // The pupils' options and subject groups, in the order of their class
  // names.
  CreerService<TServiceRelationMatiereEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationMetaMatiereEleve>(AListe, ABase, ANetBase);
  // The classification of classes, pupils, subjects, teachers, groups,
  // rooms and courses into families and sub-families.
  CreerService<TServiceRelationFamille>(AListe, ABase, ANetBase);
  // The sub-families of those families.
  CreerService<TServiceSousFamille>(AListe, ABase, ANetBase);
  // The classes' subjects, MEFs, parents' meeting sessions and
  // simulations, in the order of their class names.
  CreerService<TServiceRelationClasseMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationClasseMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationClasseSessionRencontre>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationClasseSimulation>(AListe, ABase, ANetBase);
  // The class parts and the partitions that cut a class into them, the
  // links between parts of different partitions, and the components of the
  // groups.
  CreerService<TServicePartieDeClasse>(AListe, ABase, ANetBase);
  CreerService<TServicePartition>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationPartiesDeClasse>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationGroupeComposante>(AListe, ABase, ANetBase);
  // The teaching services (a subject taught to a class, a group or one
  // class of a group, with its sub-subject services), the administrative
  // import's and the forecast classes'; the sub-subjects and the groupings
  // of subjects on the report cards.
  CreerService<TServiceService>(AListe, ABase, ANetBase);
  CreerService<TServiceServiceGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceServicePrevisionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceSousMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceSurMatiere>(AListe, ABase, ANetBase);
  // The simulations of general coefficients.
  CreerService<TServiceSimulation>(AListe, ABase, ANetBase);
  // The teachers, the administrative import's teachers and the historical
  // teachers who keep a deleted teacher's history.
  CreerService<TServiceProfesseur>(AListe, ABase, ANetBase);
  CreerService<TServiceProfesseurGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceProfesseurHistorique>(AListe, ABase, ANetBase);
  // The teachers' subjects, their figures per subject group and level,
  // their levels and the subjects they can stand in for, in the order of
  // their class names.
  CreerService<TServiceRelationProfMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfMetaMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfNiveau>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationRemplacantMatiere>(AListe, ABase, ANetBase);
  // The teachers' AHE accounts, disciplinary poles, administrative-import
  // counterparts, incompatible colleagues and shared progressions, in the
  // order of their class names.
  CreerService<TServiceRelationProfAHE>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfPoleDisciplinaire>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfesseurProfesseurGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfsIncompatibles>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProgressionProfesseur>(AListe, ABase, ANetBase);
  // The host companies and the lists that describe them.
  CreerService<TServiceEntreprise>(AListe, ABase, ANetBase);
  CreerService<TServiceMetier>(AListe, ABase, ANetBase);
  CreerService<TServiceDomaineProfessionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceFonctionEntreprise>(AListe, ABase, ANetBase);
  // The companies' trades.
  CreerService<TServiceRelationEntrepriseMetier>(AListe, ABase, ANetBase);
  // The companies' internship masters.
  CreerService<TServiceMaitreDeStage>(AListe, ABase, ANetBase);
  // The internships' masters and teachers, in hierarchical order, and the
  // resources an internship session applies to.
  CreerService<TServiceRelationStageMaitreDeStage>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationStageProfesseur>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationSessionDeStageRessource>(AListe, ABase, ANetBase);
  // The internship sessions, the companies' head offices, the internships,
  // their follow-up events, subjects and kinds, in the order of their class
  // names.
  CreerService<TServiceSessionDeStage>(AListe, ABase, ANetBase);
  CreerService<TServiceSiegeSocial>(AListe, ABase, ANetBase);
  CreerService<TServiceStage>(AListe, ABase, ANetBase);
  CreerService<TServiceSuiviStage>(AListe, ABase, ANetBase);
  CreerService<TServiceSujetDeStage>(AListe, ABase, ANetBase);
  CreerService<TServiceTypeDeStage>(AListe, ABase, ANetBase);
  // The meta-subjects, training modules and modalities.
  CreerService<TServiceMetaMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceModalite>(AListe, ABase, ANetBase);
  CreerService<TServiceModaliteAffectation>(AListe, ABase, ANetBase);
  CreerService<TServiceModaliteService>(AListe, ABase, ANetBase);
  // The levels, streams and former classes.
  CreerService<TServiceNiveau>(AListe, ABase, ANetBase);
  CreerService<TServiceFiliere>(AListe, ABase, ANetBase);
  CreerService<TServiceClasseHistorique>(AListe, ABase, ANetBase);
  // The administrative import's divisions, groups, constants and disciplines.
  CreerService<TServiceConstanteGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceDisciplineGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceDivisionGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceGroupeGEP>(AListe, ABase, ANetBase);
  // Its subjects, MEF codes, their statistics codes and its modalities.
  CreerService<TServiceMatiereGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceMEFGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceMEFStat4GEP>(AListe, ABase, ANetBase);
  CreerService<TServiceModaliteGEP>(AListe, ABase, ANetBase);
  // The links of its pupils' options, of its subjects to the school's and
  // of its subjects to its MEF codes, in the order of their class names.
  CreerService<TServiceRelationMatiereEleveGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationMatiereMEFGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationMatiereMatiereGEP>(AListe, ABase, ANetBase);
  // The administrative import's pupils: their rows, and their editor with
  // the contact records held apart (local only).
  CreerService<TServiceEleveGEPDirect>(AListe, ABase, ANetBase);
  CreerService<TServiceEleveGEP>(AListe, ABase, ANetBase);
  // Its guardians (local only: never announced, a remote call refused).
  CreerService<TServiceResponsableGEP>(AListe, ABase, ANetBase);
  // The administrative import's links: its divisions of a group or class
  // part, its groups' pupils, the courses' imported teaching services, its
  // divisions' MEF codes, and its pupils' guardians (local only).
  CreerService<TServiceRelationGroupeDivisionGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationGroupeEleveGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationCoursServiceGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationDivisionMEFGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveGEPResponsableGEP>(AListe, ABase, ANetBase);
  // The structure of next year's forecast.
  CreerService<TServiceClassePrev>(AListe, ABase, ANetBase);
  CreerService<TServiceCoursPrevisionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceAlignementPrevisionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceAlignementMatierePrevisionnel>(AListe, ABase, ANetBase);
  // The forecast teachers and what the forecast builds from the subject-MEF
  // links: the forecast classes' MEFs, the structures' disciplines, the
  // links and their daughters, the teachers' forecast services, the
  // forecast services' links to the links and between them, the
  // specialities' establishments and options, the structures' links and
  // their forecast class services, in the order of their class names.
  CreerService<TServiceProfesseurPrevisionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationClassePrevMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationDisciplineStructurePRV>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationMatiereMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfesseurPrevisionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationRelationsMatiereMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationServicePrevisionnelMatiereMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationServicesPrevisionnels>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationSpecialiteEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationSpecialiteOption>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationStructureMatiereMEF>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationStructureServiceClassePrev>(AListe, ABase, ANetBase);
  // The orientation offer: the options a pupil may ask for, the
  // orientations and the pupils' orientation rows; the establishments'
  // first languages, options and orientations, and the levels'
  // orientations, in the order of their class names.
  CreerService<TServiceOption>(AListe, ABase, ANetBase);
  CreerService<TServiceOrientation>(AListe, ABase, ANetBase);
  CreerService<TServiceOrientationEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEtablissementLV1>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationOptionEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationOrientationEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationOrientationNiveau>(AListe, ABase, ANetBase);
  // The specialities of the orientations.
  CreerService<TServiceSpecialite>(AListe, ABase, ANetBase);
  // The settings services.
  CreerService<TServiceParametresAbsenceEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresBrevet>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresCalculateur>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresContact>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresDEP>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresExportNotanet>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresIdentite>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresImpression>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresLibelle>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresNotation>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresPrevisionnel>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresPropriete>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresRessources>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresStatistiques>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresGrille>(AListe, ABase, ANetBase);
  // The configuration, automatic-task and timetable-reading settings.
  CreerService<TServiceParametresConfiguration>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresTachesAuto>(AListe, ABase, ANetBase);
  CreerService<TServiceParametresImportQel>(AListe, ABase, ANetBase);
  // The pupils' meal, boarding and exit regimes.
  CreerService<TServiceRegimeEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceRegimeSortie>(AListe, ABase, ANetBase);
  // The timetable publications and the web-publication settings; the
  // room-group priorities, optimiser preferences and precisions of rights.
  CreerService<TServicePublication>(AListe, ABase, ANetBase);
  CreerService<TServicePublicationSurInternet>(AListe, ABase, ANetBase);
  CreerService<TServicePrioriteRessourceGroupeDeSalles>(AListe, ABase, ANetBase);
  CreerService<TServicePrefsOptim>(AListe, ABase, ANetBase);
  CreerService<TServicePrecisionDroit>(AListe, ABase, ANetBase);
  // The rooms, the administrative import's rooms and the member rooms of
  // the room groups.
  CreerService<TServiceSalle>(AListe, ABase, ANetBase);
  CreerService<TServiceSalleGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationSalles>(AListe, ABase, ANetBase);
  // The establishment's sites, the travelling times between them, and the
  // zones of the establishments and orientation wishes.
  CreerService<TServiceSite>(AListe, ABase, ANetBase);
  CreerService<TServiceTrajetSite>(AListe, ABase, ANetBase);
  CreerService<TServiceZone>(AListe, ABase, ANetBase);
  // The resources the staff members are in charge of, and the family
  // situations that go with each profession.
  CreerService<TServiceRelationPersonnelRessource>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationProfessionSituation>(AListe, ABase, ANetBase);
  // The guardians' family situations, the teachers' and the pupils'
  // statuses; the forecast classes' structures and the levels' forecast
  // structures.
  CreerService<TServiceSituation>(AListe, ABase, ANetBase);
  CreerService<TServiceStatut>(AListe, ABase, ANetBase);
  CreerService<TServiceStatutEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceStructureClassePrev>(AListe, ABase, ANetBase);
  CreerService<TServiceStructurePRV>(AListe, ABase, ANetBase);
  // The publics of the web's news items and agenda events, and the
  // documents of the establishment they point to.
  CreerService<TServiceInternetRelationActualitePublic>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetRelationEvenementPublic>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetRelationEvenementDocJointEtablissement>(AListe, ABase, ANetBase);
  // The canteen's menus on the web: the meals, the dishes and the dishes of
  // each meal.
  CreerService<TServiceInternetRepas>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetAliment>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetRelationRepasAliment>(AListe, ABase, ANetBase);
  // The web news items, their lists of choices and the pupils' answers.
  CreerService<TServiceInternetInfosDiverses>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetEnumere>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetListeReponse>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetReponseQuest>(AListe, ABase, ANetBase);
  // The usage counts of the web spaces' tabs and the days their users
  // connected.
  CreerService<TServiceStatsPageInternet>(AListe, ABase, ANetBase);
  CreerService<TServiceStatsUtilisateurInternet>(AListe, ABase, ANetBase);
  // The sequences, business sectors and precision entries.
  CreerService<TServiceSequence>(AListe, ABase, ANetBase);
  CreerService<TServiceSequenceAbsence>(AListe, ABase, ANetBase);
  CreerService<TServiceSequenceGrille>(AListe, ABase, ANetBase);
  CreerService<TServiceSecteurDActivite>(AListe, ABase, ANetBase);
  CreerService<TServiceSaisiePrecision>(AListe, ABase, ANetBase);
  // The course cancellations, the replacement requests and the resources'
  // modification dates.
  CreerService<TServiceAnnulationCours>(AListe, ABase, ANetBase);
  CreerService<TServiceAnnulationCoursDirect>(AListe, ABase, ANetBase);
  // The class councils, their courses and convocations.
  CreerService<TServiceCoursConseilDeClasse>(AListe, ABase, ANetBase);
  CreerService<TServiceConvocationConseil>(AListe, ABase, ANetBase);
  CreerService<TServiceConseilDeClasse>(AListe, ABase, ANetBase);
  CreerService<TServiceInfosDemandeRemplacement>(AListe, ABase, ANetBase);
  CreerService<TServiceModificationRessource>(AListe, ABase, ANetBase);
  // The availabilities of the resources and courses.
  CreerService<TServiceDisponibilite>(AListe, ABase, ANetBase);
  // The calendars, the holidays and school breaks.
  CreerService<TServiceCalendrier>(AListe, ABase, ANetBase);
  CreerService<TServiceJourFerie>(AListe, ABase, ANetBase);
  // The alternations (the school's and the administrative import's), the
  // course labels and the course titles.
  CreerService<TServiceAlternance>(AListe, ABase, ANetBase);
  CreerService<TServiceAlternanceGEP>(AListe, ABase, ANetBase);
  CreerService<TServiceEtiquetteCours>(AListe, ABase, ANetBase);
  CreerService<TServiceLibelleCours>(AListe, ABase, ANetBase);
  // The calendar periods, which keep the alternations and calendars they
  // are linked to in step, and the small link services, in the order of
  // their class names.
  CreerService<TServicePeriodeCalendrier>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationAbsenceRessourceProf>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationAssouplissementMatiereRessource>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationDossierInfoMedical>(AListe, ABase, ANetBase);
  // The labels the courses carry week by week, and their substitute
  // courses.
  CreerService<TServiceRelationCoursEtiquette>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationCoursSubstitut>(AListe, ABase, ANetBase);
  // The class-council sessions, whose changes of dates and daily span move
  // their councils, council courses and unavailabilities.
  CreerService<TServiceSessionConseil>(AListe, ABase, ANetBase);
  // The courses that hinder the council sessions.
  CreerService<TServiceCoursGenantSession>(AListe, ABase, ANetBase);
  // The clock times of the council sessions' places and the subject
  // constraints of the classes.
  CreerService<TServiceHoraireSession>(AListe, ABase, ANetBase);
  CreerService<TServiceContrainteMatiereClasse>(AListe, ABase, ANetBase);
  // The timetable's constraint violations and the courses that take part
  // in each.
  CreerService<TServiceViolation>(AListe, ABase, ANetBase);
  // The pupils' absences.
  CreerService<TServiceAbsenceEleve>(AListe, ABase, ANetBase);
  // The canteen: the pupils' meal absences and the daily control counts.
  CreerService<TServiceAbsenceRepas>(AListe, ABase, ANetBase);
  CreerService<TServiceControleDemiPension>(AListe, ABase, ANetBase);
  // The boarding absences and the absences in the administrative form.
  CreerService<TServiceAbsenceInternat>(AListe, ABase, ANetBase);
  CreerService<TServiceAbsenceFormatGEP>(AListe, ABase, ANetBase);
  // The follow-ups of the absences and latenesses: letters and SMS sent,
  // calls, the families' answers.
  CreerService<TServiceSuiviAbsenceRetard>(AListe, ABase, ANetBase);
  // The incident files, their elements, victims, witnesses and places.
  CreerService<TServiceDossier>(AListe, ABase, ANetBase);
  CreerService<TServiceElementDossier>(AListe, ABase, ANetBase);
  CreerService<TServiceActeurDossier>(AListe, ABase, ANetBase);
  CreerService<TServiceLieuDossier>(AListe, ABase, ANetBase);
  // The absences of teachers, classes and rooms.
  CreerService<TServiceAbsenceRessource>(AListe, ABase, ANetBase);
  // The medical files, the medical information and the medical acts.
  CreerService<TServiceDossierMedical>(AListe, ABase, ANetBase);
  CreerService<TServiceInfoMedicale>(AListe, ABase, ANetBase);
  CreerService<TServiceActeMedical>(AListe, ABase, ANetBase);
  // The symptoms of the infirmary visits.
  CreerService<TServiceSymptomeMedical>(AListe, ABase, ANetBase);
  // The objects of the school-life files, the companies' internship
  // offers, the stages of the competence frame, the pupils' visits to the
  // infirmary and the countries, in the order of their class names.
  CreerService<TServiceObjetDossier>(AListe, ABase, ANetBase);
  CreerService<TServiceOffreDeStage>(AListe, ABase, ANetBase);
  CreerService<TServicePalier>(AListe, ABase, ANetBase);
  CreerService<TServicePassageInfirmerie>(AListe, ABase, ANetBase);
  CreerService<TServicePays>(AListe, ABase, ANetBase);
  // The folders of the progressions and the official programmes.
  CreerService<TServiceDossierProgression>(AListe, ABase, ANetBase);
  // The teaching progressions.
  CreerService<TServiceProgression>(AListe, ABase, ANetBase);
  // The folder tree of the progressions and the elements of their folders.
  CreerService<TServiceRelationDossierProgression>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationDossierProgressionElement>(AListe, ABase, ANetBase);
  // The exemptions, the communications with the families and their media,
  // and the timetabling product's correspondences.
  CreerService<TServiceDispense>(AListe, ABase, ANetBase);
  CreerService<TServiceCommunication>(AListe, ABase, ANetBase);
  CreerService<TServiceMedia>(AListe, ABase, ANetBase);
  CreerService<TServiceCorrespondance>(AListe, ABase, ANetBase);
  // The letters sent, with their documents (deleted with them).
  CreerService<TServiceLettreEnvoyee>(AListe, ABase, ANetBase, true);
  // The web spaces' news categories with their pictures, and the agenda's
  // events.
  CreerService<TServiceInternetCategorie>(AListe, ABase, ANetBase);
  CreerService<TServiceInternetEvenement>(AListe, ABase, ANetBase);
  // The reasons and natures that qualify the school-life events.
  CreerService<TServiceMotifAbsenceEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceMotifAbsenceRessource>(AListe, ABase, ANetBase);
  CreerService<TServiceMotifDeSortie>(AListe, ABase, ANetBase);
  CreerService<TServiceMotifRetard>(AListe, ABase, ANetBase);
  CreerService<TServiceNature>(AListe, ABase, ANetBase);
  CreerService<TServiceNaturePunition>(AListe, ABase, ANetBase);
  CreerService<TServiceNatureSanction>(AListe, ABase, ANetBase);
  // School discipline: the punishments and their scheduled executions, the
  // postponements, the late arrivals and the sanctions, in the order of
  // their class names.
  CreerService<TServiceProgrammationPunition>(AListe, ABase, ANetBase);
  CreerService<TServicePunition>(AListe, ABase, ANetBase);
  CreerService<TServiceReportPunition>(AListe, ABase, ANetBase);
  CreerService<TServiceRetard>(AListe, ABase, ANetBase);
  CreerService<TServiceSanction>(AListe, ABase, ANetBase);
  // The coefficient sets and the general coefficients.
  CreerService<TServiceJeuCoefficient>(AListe, ABase, ANetBase);
  CreerService<TServiceCoefficientGeneral>(AListe, ABase, ANetBase);
  // The assessments, their means and the teachers' running sums.
  CreerService<TServiceDevoir>(AListe, ABase, ANetBase);
  // The grading periods, the pupils' marks and exam marks, and the links of
  // the periods, marks and coefficient sets: the assessments' services, the
  // pupils' coefficient sets and services, the levels', classes', pupils'
  // and services' periods, in the order of their class names.
  CreerService<TServicePeriodeNotation>(AListe, ABase, ANetBase);
  CreerService<TServiceNoteDEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceNoteExamen>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationDevoirService>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveJeuCoefficient>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveService>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationNiveauPeriodeNotation>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationPeriodeNotationClasse>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationPeriodeNotationEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationPeriodeNotationService>(AListe, ABase, ANetBase);
  // The competence evaluations (this year's and former years'), the
  // competences and the pillar elements.
  CreerService<TServiceEvaluation>(AListe, ABase, ANetBase);
  CreerService<TServiceEvaluationHistorique>(AListe, ABase, ANetBase);
  // The pupils' results of former years.
  CreerService<TServiceHistorique>(AListe, ABase, ANetBase);
  // The lesson contents.
  CreerService<TServiceContenuDeCours>(AListe, ABase, ANetBase);
  // Where councils and their participants cannot be placed in a council
  // session; the unavailability maps of parents' meeting participants.
  CreerService<TServiceIndisponibiliteConseil>(AListe, ABase, ANetBase);
  CreerService<TServiceIndisponibiliteParticipantConseil>(AListe, ABase, ANetBase);
  CreerService<TServiceDisponibiliteRencontre>(AListe, ABase, ANetBase);
  // The parents' meetings, their subjects and guardians, and the teachers'
  // rooms of a meeting session; placing the meetings in time is left to a
  // calculator, which the program does not supply.
  CreerService<TServiceRencontre>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationRencontreMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationRencontreResponsable>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationSessionRencontreProfSalle>(AListe, ABase, ANetBase);
  // The parents' meeting sessions, whose deletion takes their meetings,
  // availabilities, classes and teachers' rooms.
  CreerService<TServiceSessionRencontre>(AListe, ABase, ANetBase);
  CreerService<TServiceCompetence>(AListe, ABase, ANetBase);
  CreerService<TServiceElementPilierDeCompetence>(AListe, ABase, ANetBase);
  // The competences' ordered sub-items.
  CreerService<TServiceSousItem>(AListe, ABase, ANetBase);
  // The competence links: the classes' pillars, the pupils' competences,
  // pillar elements, pillars and sub-items, the pupils' levels on the
  // evaluations' items, those items, and the pillars of the levels, in the
  // order of their class names.
  CreerService<TServiceRelationClassePilierDeCompetence>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveCompetence>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveElementPilier>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationElevePilierDeCompetence>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEleveSousItem>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEvaluationEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationEvaluationSousItem>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationPalierPilierDeCompetence>(AListe, ABase, ANetBase);
  // The acquisition levels, the exams, the pupils' certificate data and
  // their ECTS credits.
  CreerService<TServiceNiveauDAcquisition>(AListe, ABase, ANetBase);
  CreerService<TServiceExamenScolaire>(AListe, ABase, ANetBase);
  // The exams' and the levels' subject groups.
  CreerService<TServiceRelationExamenScolaireMetaMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationNiveauMetaMatiere>(AListe, ABase, ANetBase);
  CreerService<TServiceInfosBrevetEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceECTSEleve>(AListe, ABase, ANetBase);
  // The report-card layouts and the council's mentions.
  CreerService<TServiceBulletin>(AListe, ABase, ANetBase);
  CreerService<TServiceMention>(AListe, ABase, ANetBase);
  // The lesson book: its categories, homework templates and entries.
  CreerService<TServiceCategorieCahierDeTexte>(AListe, ABase, ANetBase);
  CreerService<TServiceModeleTravailAFaire>(AListe, ABase, ANetBase);
  CreerService<TServiceCahierDeTexte>(AListe, ABase, ANetBase);
  // The homework of the entries and of the progression folders, and the
  // visas put on the entries.
  CreerService<TServiceTravailAFaire>(AListe, ABase, ANetBase);
  CreerService<TServiceVisaCahierDeTexte>(AListe, ABase, ANetBase);
  // The elements of the lesson-book entries, in order, and the documents
  // attached to the lesson contents and homework.
  CreerService<TServiceRelationCahierDeTexteElement>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationDocumentJointTAF>(AListe, ABase, ANetBase);
  // The pupils a homework is given to, with the date each did it.
  CreerService<TServiceRelationTravailAFaireEleve>(AListe, ABase, ANetBase);
  // The marks statements' templates.
  CreerService<TServiceMaquetteReleve>(AListe, ABase, ANetBase);
  // The appreciations (per period, per year, ready-made) and the
  // orientation reference records.
  CreerService<TServiceAppreciation>(AListe, ABase, ANetBase);
  CreerService<TServiceAppreciationAnnuelle>(AListe, ABase, ANetBase);
  CreerService<TServiceAppreciationGenerique>(AListe, ABase, ANetBase);
  CreerService<TServiceAvisChefDEtablissement>(AListe, ABase, ANetBase);
  CreerService<TServiceAvisOrientation>(AListe, ABase, ANetBase);
  CreerService<TServiceCommentaireOrientation>(AListe, ABase, ANetBase);
  CreerService<TServiceModeleOrientation>(AListe, ABase, ANetBase);
  // The course rules: creation, deletion, duplication, changes over weeks,
  // splitting and compaction, which the course API forwards to.
  CreerService<TServiceCoursDirect>(AListe, ABase, ANetBase);
  // The product's own writes of a course's weeks, place, duration and
  // register weeks, and the shift of every course with the school year.
  CreerService<TServiceCoursVlm>(AListe, ABase, ANetBase);
  // The product's course-resource links (from a course, a resource and its
  // genre, a room also by its name), its assignments of pupils to classes
  // and groups over dates (registered only while nothing is under its
  // interface, so that a main server's proxy keeps serving) and its direct
  // course-resource links over the low-level course operations.
  CreerService<TServiceRelationCoursRessource>(AListe, ABase, ANetBase);
  CreerService<TServiceRelationRessourceEleve>(AListe, ABase, ANetBase);
  CreerService<TServiceRessourceCoursDirect>(AListe, ABase, ANetBase);
  // The course API over the local course services: no main server, so no
  // connection of its own.
  CreerService<TAPICoursNormal>(AListe, 0u, ANetBase, ABase);
}

}  // namespace ServicesLocauxExistants
