#include "services/registry/ProxiesServicesLocaux.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/ServicesBase.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "platform/Ressources.h"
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
#include "services/s16-structure/ImplServiceTrv_ParametresAnnee.h"
#include "services/s16-structure/ImplServiceTrv_ParametresCascades.h"
#include "services/s16-structure/ImplServiceTrv_ParametresConfiguration.h"
#include "services/s16-structure/ImplServiceTrv_ParametresGrille.h"
#include "services/s16-structure/ImplServiceTrv_ParametresImportQel.h"
#include "services/s16-structure/ImplServiceTrv_ParametresTachesAuto.h"
#include "services/s16-structure/ImplServiceTrv_Photos.h"
#include "services/s16-structure/ImplServiceTrv_Referentiels.h"
#include "services/s16-structure/ImplServiceTrv_StructuresPrevisionnelles.h"
#include "services/s16-structure/ImplServiceTrv_Ville.h"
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

MK_DEFINIR_CLASSE(TProxiesServicesLocauxTrv, TListeProxiesServicesInvocables, nullptr)
MK_DEFINIR_CLASSE(TProxiesServicesLocauxVlm, TProxiesServicesLocauxTrv, nullptr)

// Named apart: the unity batches put other sources' helpers beside these.
namespace RegistreLocal {

const TResourceString rsServiceRecenseDeuxFois{"services.ServiceRecenseDeuxFois",
                                               u"Service recensé deux fois %s (%s, %s)"};

template <class T>
void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  CreerService<T>(AListe, ABase, ANetBase);
}

// The SMS services and the letters sent are made as the common services
// are, with the tables they work on.
void CreerSMSEnvoye(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*) {
  TBaseXiTrv& base = static_cast<TBaseXiTrv&>(*ABase);
  CreerService<TServiceSMSEnvoye>(AListe, base.XiSMSType(), base.XiSMSEnvoye(), ABase);
}

void CreerSMSType(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*) {
  CreerService<TServiceSMSType>(AListe, static_cast<TBaseXiTrv&>(*ABase).XiSMSType(), ABase);
}

// With their documents deleted with them.
void CreerLettreEnvoyee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  CreerService<TServiceLettreEnvoyee>(AListe, ABase, ANetBase, true);
}

// A registry has no main server behind it, so no connection of its own.
void CreerAPICours(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  CreerService<TAPICoursNormal>(AListe, 0u, ANetBase, ABase);
}

// Declared by the import's layer at start (ServicesLocauxRegistre::
// DeclarerCreateurImportTessarin); main thread only, as every registry.
ServicesLocauxRegistre::TCreateurService GCreateurImportTessarin = nullptr;

void CreerImportTessarin(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  if (GCreateurImportTessarin != nullptr) GCreateurImportTessarin(AListe, ABase, ANetBase);
}

bool GUIDAvant(const TGUID& A, const TGUID& B) {
  if (A.D1 != B.D1) return A.D1 < B.D1;
  if (A.D2 != B.D2) return A.D2 < B.D2;
  if (A.D3 != B.D3) return A.D3 < B.D3;
  return std::lexicographical_compare(std::begin(A.D4), std::end(A.D4), std::begin(B.D4), std::end(B.D4));
}

// The proxy is held while the check runs, so that a proxy replaced and
// freed cannot lend its address to the one replacing it.
struct TEnregistrement {
  TGUID Service;
  IPtr<IProxyServiceInvocable> Proxy;
  const char16_t* Classe;
};

}  // namespace RegistreLocal

namespace ServicesLocauxRegistre {

const std::vector<TServiceRecense>& ServicesTrv() {
  // The settings, the services shared by every product, the photos, then
  // the table services.
  static const std::vector<TServiceRecense> services = {
      {u"TServiceGestionImportation", &RegistreLocal::Creer<TServiceGestionImportation>},
      {u"TServiceParametresGrille", &RegistreLocal::Creer<TServiceParametresGrille>},
      {u"TServiceParametresAnnee", &RegistreLocal::Creer<TServiceParametresAnnee>},
      {u"TServiceParametresPrevisionnel", &RegistreLocal::Creer<TServiceParametresPrevisionnel>},
      {u"TServiceParametresContact", &RegistreLocal::Creer<TServiceParametresContact>},
      {u"TServiceParametresRessources", &RegistreLocal::Creer<TServiceParametresRessources>},
      {u"TServiceParametresLibelle", &RegistreLocal::Creer<TServiceParametresLibelle>},
      {u"TServiceParametresDEP", &RegistreLocal::Creer<TServiceParametresDEP>},
      {u"TServiceParametresNotation", &RegistreLocal::Creer<TServiceParametresNotation>},
      {u"TServiceParametresConfiguration", &RegistreLocal::Creer<TServiceParametresConfiguration>},
      {u"TServiceParametresTachesAuto", &RegistreLocal::Creer<TServiceParametresTachesAuto>},
      {u"TServiceParametresBrevet", &RegistreLocal::Creer<TServiceParametresBrevet>},
      {u"TServiceParametresExportNotanet", &RegistreLocal::Creer<TServiceParametresExportNotanet>},
      {u"TServiceParametresPropriete", &RegistreLocal::Creer<TServiceParametresPropriete>},
      {u"TServiceParametresAbsenceEleve", &RegistreLocal::Creer<TServiceParametresAbsenceEleve>},
      {u"TServiceParametresCalculateur", &RegistreLocal::Creer<TServiceParametresCalculateur>},
      {u"TServiceParametresGEP", &RegistreLocal::Creer<TServiceParametresGEP>},
      {u"TServiceParametresStatistiques", &RegistreLocal::Creer<TServiceParametresStatistiques>},
      {u"TServiceParametresIdentite", &RegistreLocal::Creer<TServiceParametresIdentite>},
      {u"TServiceParametresImpression", &RegistreLocal::Creer<TServiceParametresImpression>},
      {u"TServiceParametresImportQel", &RegistreLocal::Creer<TServiceParametresImportQel>},
      {u"TServiceMailType", &RegistreLocal::Creer<TServiceMailType>},
      {u"TServiceLettreEnvoyee", &RegistreLocal::CreerLettreEnvoyee},
      {u"TServiceLettreType", &RegistreLocal::Creer<TServiceLettreType>},
      {u"TServiceRapportDImport", &RegistreLocal::Creer<TServiceRapportDImport>},
      {u"TServiceSMSEnvoye", &RegistreLocal::CreerSMSEnvoye},
      {u"TServiceSMSType", &RegistreLocal::CreerSMSType},
      {u"TServiceEntete", &RegistreLocal::Creer<TServiceEntete>},
      {u"TServiceLiveEdu", &RegistreLocal::Creer<TServiceLiveEdu>},
      {u"TServicePhotos", &RegistreLocal::Creer<TServicePhotos>},
      {u"TServiceAbsenceEleve", &RegistreLocal::Creer<TServiceAbsenceEleve>},
      {u"TServiceAbsenceFormatGEP", &RegistreLocal::Creer<TServiceAbsenceFormatGEP>},
      {u"TServiceAbsenceInternat", &RegistreLocal::Creer<TServiceAbsenceInternat>},
      {u"TServiceAbsenceRepas", &RegistreLocal::Creer<TServiceAbsenceRepas>},
      {u"TServiceAbsenceRessource", &RegistreLocal::Creer<TServiceAbsenceRessource>},
      {u"TServiceActeMedical", &RegistreLocal::Creer<TServiceActeMedical>},
      {u"TServiceActeurDossier", &RegistreLocal::Creer<TServiceActeurDossier>},
      {u"TServiceAHE", &RegistreLocal::Creer<TServiceAHE>},
      {u"TServiceAlignementMatierePrevisionnel", &RegistreLocal::Creer<TServiceAlignementMatierePrevisionnel>},
      {u"TServiceAlignementPrevisionnel", &RegistreLocal::Creer<TServiceAlignementPrevisionnel>},
      {u"TServiceAlternance", &RegistreLocal::Creer<TServiceAlternance>},
      {u"TServiceAlternanceGEP", &RegistreLocal::Creer<TServiceAlternanceGEP>},
      {u"TServiceAnneePrecedente", &RegistreLocal::Creer<TServiceAnneePrecedente>},
      {u"TServiceAnnulationCours", &RegistreLocal::Creer<TServiceAnnulationCours>},
      {u"TServiceAnnulationCoursDirect", &RegistreLocal::Creer<TServiceAnnulationCoursDirect>},
      {u"TServiceAppreciation", &RegistreLocal::Creer<TServiceAppreciation>},
      {u"TServiceAppreciationAnnuelle", &RegistreLocal::Creer<TServiceAppreciationAnnuelle>},
      {u"TServiceAppreciationGenerique", &RegistreLocal::Creer<TServiceAppreciationGenerique>},
      {u"TServiceAuthentifiant", &RegistreLocal::Creer<TServiceAuthentifiant>},
      {u"TServiceAutorisationPersonnel", &RegistreLocal::Creer<TServiceAutorisationPersonnel>},
      {u"TServiceAutorisationProfesseur", &RegistreLocal::Creer<TServiceAutorisationProfesseur>},
      {u"TServiceAvisChefDEtablissement", &RegistreLocal::Creer<TServiceAvisChefDEtablissement>},
      {u"TServiceAvisOrientation", &RegistreLocal::Creer<TServiceAvisOrientation>},
      {u"TServiceBasesProfesseurs", &RegistreLocal::Creer<TServiceBasesProfesseurs>},
      {u"TServiceBulletin", &RegistreLocal::Creer<TServiceBulletin>},
      {u"TServiceCahierDeTexte", &RegistreLocal::Creer<TServiceCahierDeTexte>},
      {u"TServiceCalendrier", &RegistreLocal::Creer<TServiceCalendrier>},
      {u"TServiceCategorieCahierDeTexte", &RegistreLocal::Creer<TServiceCategorieCahierDeTexte>},
      {u"TServiceCivilite", &RegistreLocal::Creer<TServiceCivilite>},
      {u"TServiceClasse", &RegistreLocal::Creer<TServiceClasse>},
      {u"TServiceClasseHistorique", &RegistreLocal::Creer<TServiceClasseHistorique>},
      {u"TServiceClassePrev", &RegistreLocal::Creer<TServiceClassePrev>},
      {u"TServiceCoefficientGeneral", &RegistreLocal::Creer<TServiceCoefficientGeneral>},
      {u"TServiceCommentaireOrientation", &RegistreLocal::Creer<TServiceCommentaireOrientation>},
      {u"TServiceCommunication", &RegistreLocal::Creer<TServiceCommunication>},
      {u"TServiceCompagnieAssurance", &RegistreLocal::Creer<TServiceCompagnieAssurance>},
      {u"TServiceCompetence", &RegistreLocal::Creer<TServiceCompetence>},
      {u"TServiceConseilDeClasse", &RegistreLocal::Creer<TServiceConseilDeClasse>},
      {u"TServiceConstanteGEP", &RegistreLocal::Creer<TServiceConstanteGEP>},
      {u"TServiceContenuDeCours", &RegistreLocal::Creer<TServiceContenuDeCours>},
      {u"TServiceContrainteMatiereClasse", &RegistreLocal::Creer<TServiceContrainteMatiereClasse>},
      {u"TServiceContrat", &RegistreLocal::Creer<TServiceContrat>},
      {u"TServiceControleDemiPension", &RegistreLocal::Creer<TServiceControleDemiPension>},
      {u"TServiceConvocationConseil", &RegistreLocal::Creer<TServiceConvocationConseil>},
      {u"TServiceCoordonnees", &RegistreLocal::Creer<TServiceCoordonnees>},
      {u"TServiceCoordonneesMemoire", &RegistreLocal::Creer<TServiceCoordonneesMemoire>},
      {u"TServiceCopieGroupeUtilisateur", &RegistreLocal::Creer<TServiceCopieGroupeUtilisateur>},
      {u"TServiceCopieUtilisateur", &RegistreLocal::Creer<TServiceCopieUtilisateur>},
      {u"TServiceCorrespondance", &RegistreLocal::Creer<TServiceCorrespondance>},
      {u"TServiceCorrespondanceENT", &RegistreLocal::Creer<TServiceCorrespondanceENT>},
      {u"TServiceCoursConseilDeClasse", &RegistreLocal::Creer<TServiceCoursConseilDeClasse>},
      {u"TServiceCoursGenantSession", &RegistreLocal::Creer<TServiceCoursGenantSession>},
      {u"TServiceCoursPrevisionnel", &RegistreLocal::Creer<TServiceCoursPrevisionnel>},
      {u"TServiceDepartement", &RegistreLocal::Creer<TServiceDepartement>},
      {u"TServiceDevoir", &RegistreLocal::Creer<TServiceDevoir>},
      {u"TServiceDiscipline", &RegistreLocal::Creer<TServiceDiscipline>},
      {u"TServiceDisciplineGEP", &RegistreLocal::Creer<TServiceDisciplineGEP>},
      {u"TServiceDispense", &RegistreLocal::Creer<TServiceDispense>},
      {u"TServiceDisponibilite", &RegistreLocal::Creer<TServiceDisponibilite>},
      {u"TServiceDisponibiliteRencontre", &RegistreLocal::Creer<TServiceDisponibiliteRencontre>},
      {u"TServiceDivisionGEP", &RegistreLocal::Creer<TServiceDivisionGEP>},
      {u"TServiceDocJointEtablissement", &RegistreLocal::Creer<TServiceDocJointEtablissement>},
      {u"TServiceDocumentJoint", &RegistreLocal::Creer<TServiceDocumentJoint>},
      {u"TServiceDomaineProfessionnel", &RegistreLocal::Creer<TServiceDomaineProfessionnel>},
      {u"TServiceDossier", &RegistreLocal::Creer<TServiceDossier>},
      {u"TServiceDossierMedical", &RegistreLocal::Creer<TServiceDossierMedical>},
      {u"TServiceDossierProgression", &RegistreLocal::Creer<TServiceDossierProgression>},
      {u"TServiceECTSEleve", &RegistreLocal::Creer<TServiceECTSEleve>},
      {u"TServiceElementDossier", &RegistreLocal::Creer<TServiceElementDossier>},
      {u"TServiceElementPilierDeCompetence", &RegistreLocal::Creer<TServiceElementPilierDeCompetence>},
      {u"TServiceEleve", &RegistreLocal::Creer<TServiceEleve>},
      {u"TServiceEleveGEP", &RegistreLocal::Creer<TServiceEleveGEP>},
      {u"TServiceEleveGEPDirect", &RegistreLocal::Creer<TServiceEleveGEPDirect>},
      {u"TServiceEleveHistorique", &RegistreLocal::Creer<TServiceEleveHistorique>},
      {u"TServiceEntreprise", &RegistreLocal::Creer<TServiceEntreprise>},
      {u"TServiceEtablissement", &RegistreLocal::Creer<TServiceEtablissement>},
      {u"TServiceEtablissementBase", &RegistreLocal::Creer<TServiceEtablissementBase>},
      {u"TServiceEtiquetteCours", &RegistreLocal::Creer<TServiceEtiquetteCours>},
      {u"TServiceEvaluation", &RegistreLocal::Creer<TServiceEvaluation>},
      {u"TServiceEvaluationHistorique", &RegistreLocal::Creer<TServiceEvaluationHistorique>},
      {u"TServiceExamenScolaire", &RegistreLocal::Creer<TServiceExamenScolaire>},
      {u"TServiceFamille", &RegistreLocal::Creer<TServiceFamille>},
      {u"TServiceFamilleGenerique", &RegistreLocal::Creer<TServiceFamilleGenerique>},
      {u"TServiceFiliere", &RegistreLocal::Creer<TServiceFiliere>},
      {u"TServiceFonctionEntreprise", &RegistreLocal::Creer<TServiceFonctionEntreprise>},
      {u"TServiceFonctionPersonnel", &RegistreLocal::Creer<TServiceFonctionPersonnel>},
      {u"TServiceFonctionProf", &RegistreLocal::Creer<TServiceFonctionProf>},
      {u"TServiceGenreEtablissement", &RegistreLocal::Creer<TServiceGenreEtablissement>},
      {u"TServiceGestionExportDonneesVersENT", &RegistreLocal::Creer<TServiceGestionExportDonneesVersENT>},
      {u"TServiceGrade", &RegistreLocal::Creer<TServiceGrade>},
      {u"TServiceGroupe", &RegistreLocal::Creer<TServiceGroupe>},
      {u"TServiceGroupeGEP", &RegistreLocal::Creer<TServiceGroupeGEP>},
      {u"TServiceHistorique", &RegistreLocal::Creer<TServiceHistorique>},
      {u"TServiceHoraireSession", &RegistreLocal::Creer<TServiceHoraireSession>},
      {u"TServiceIndisponibiliteConseil", &RegistreLocal::Creer<TServiceIndisponibiliteConseil>},
      {u"TServiceIndisponibiliteParticipantConseil", &RegistreLocal::Creer<TServiceIndisponibiliteParticipantConseil>},
      {u"TServiceInfoMedicale", &RegistreLocal::Creer<TServiceInfoMedicale>},
      {u"TServiceInformationBase", &RegistreLocal::Creer<TServiceInformationBase>},
      {u"TServiceInfosBrevetEleve", &RegistreLocal::Creer<TServiceInfosBrevetEleve>},
      {u"TServiceInfosDemandeRemplacement", &RegistreLocal::Creer<TServiceInfosDemandeRemplacement>},
      {u"TServiceInspecteurPedagogique", &RegistreLocal::Creer<TServiceInspecteurPedagogique>},
      {u"TServiceInternetAliment", &RegistreLocal::Creer<TServiceInternetAliment>},
      {u"TServiceInternetCategorie", &RegistreLocal::Creer<TServiceInternetCategorie>},
      {u"TServiceInternetEnumere", &RegistreLocal::Creer<TServiceInternetEnumere>},
      {u"TServiceInternetEvenement", &RegistreLocal::Creer<TServiceInternetEvenement>},
      {u"TServiceInternetInfosDiverses", &RegistreLocal::Creer<TServiceInternetInfosDiverses>},
      {u"TServiceInternetListeReponse", &RegistreLocal::Creer<TServiceInternetListeReponse>},
      {u"TServiceInternetRelationActualiteDocJointEtablissement",
       &RegistreLocal::Creer<TServiceInternetRelationActualiteDocJointEtablissement>},
      {u"TServiceInternetRelationActualitePublic", &RegistreLocal::Creer<TServiceInternetRelationActualitePublic>},
      {u"TServiceInternetRelationEvenementDocJointEtablissement",
       &RegistreLocal::Creer<TServiceInternetRelationEvenementDocJointEtablissement>},
      {u"TServiceInternetRelationEvenementPublic", &RegistreLocal::Creer<TServiceInternetRelationEvenementPublic>},
      {u"TServiceInternetRelationRepasAliment", &RegistreLocal::Creer<TServiceInternetRelationRepasAliment>},
      {u"TServiceInternetRepas", &RegistreLocal::Creer<TServiceInternetRepas>},
      {u"TServiceInternetReponseQuest", &RegistreLocal::Creer<TServiceInternetReponseQuest>},
      {u"TServiceJeuCoefficient", &RegistreLocal::Creer<TServiceJeuCoefficient>},
      {u"TServiceJourFerie", &RegistreLocal::Creer<TServiceJourFerie>},
      {u"TServiceLibelleCours", &RegistreLocal::Creer<TServiceLibelleCours>},
      {u"TServiceLienParente", &RegistreLocal::Creer<TServiceLienParente>},
      {u"TServiceLieuDossier", &RegistreLocal::Creer<TServiceLieuDossier>},
      {u"TServiceLiveEduUtilisateur", &RegistreLocal::Creer<TServiceLiveEduUtilisateur>},
      {u"TServiceLV1", &RegistreLocal::Creer<TServiceLV1>},
      {u"TServiceMaitreDeStage", &RegistreLocal::Creer<TServiceMaitreDeStage>},
      {u"TServiceMaquetteReleve", &RegistreLocal::Creer<TServiceMaquetteReleve>},
      {u"TServiceMatiere", &RegistreLocal::Creer<TServiceMatiere>},
      {u"TServiceMatiereGEP", &RegistreLocal::Creer<TServiceMatiereGEP>},
      {u"TServiceMedia", &RegistreLocal::Creer<TServiceMedia>},
      {u"TServiceMEF", &RegistreLocal::Creer<TServiceMEF>},
      {u"TServiceMEFGEP", &RegistreLocal::Creer<TServiceMEFGEP>},
      {u"TServiceMEFStat4GEP", &RegistreLocal::Creer<TServiceMEFStat4GEP>},
      {u"TServiceMention", &RegistreLocal::Creer<TServiceMention>},
      {u"TServiceMetaMatiere", &RegistreLocal::Creer<TServiceMetaMatiere>},
      {u"TServiceMetier", &RegistreLocal::Creer<TServiceMetier>},
      {u"TServiceModalite", &RegistreLocal::Creer<TServiceModalite>},
      {u"TServiceModaliteAffectation", &RegistreLocal::Creer<TServiceModaliteAffectation>},
      {u"TServiceModaliteGEP", &RegistreLocal::Creer<TServiceModaliteGEP>},
      {u"TServiceModaliteService", &RegistreLocal::Creer<TServiceModaliteService>},
      {u"TServiceModeleOrientation", &RegistreLocal::Creer<TServiceModeleOrientation>},
      {u"TServiceModeleTravailAFaire", &RegistreLocal::Creer<TServiceModeleTravailAFaire>},
      {u"TServiceModificationRessource", &RegistreLocal::Creer<TServiceModificationRessource>},
      {u"TServiceMotifAbsenceEleve", &RegistreLocal::Creer<TServiceMotifAbsenceEleve>},
      {u"TServiceMotifAbsenceRessource", &RegistreLocal::Creer<TServiceMotifAbsenceRessource>},
      {u"TServiceMotifDeSortie", &RegistreLocal::Creer<TServiceMotifDeSortie>},
      {u"TServiceMotifRetard", &RegistreLocal::Creer<TServiceMotifRetard>},
      {u"TServiceNature", &RegistreLocal::Creer<TServiceNature>},
      {u"TServiceNaturePunition", &RegistreLocal::Creer<TServiceNaturePunition>},
      {u"TServiceNatureSanction", &RegistreLocal::Creer<TServiceNatureSanction>},
      {u"TServiceNatureSupport", &RegistreLocal::Creer<TServiceNatureSupport>},
      {u"TServiceNiveau", &RegistreLocal::Creer<TServiceNiveau>},
      {u"TServiceNiveauDAcquisition", &RegistreLocal::Creer<TServiceNiveauDAcquisition>},
      {u"TServiceNoteDEleve", &RegistreLocal::Creer<TServiceNoteDEleve>},
      {u"TServiceNoteExamen", &RegistreLocal::Creer<TServiceNoteExamen>},
      {u"TServiceObjetDossier", &RegistreLocal::Creer<TServiceObjetDossier>},
      {u"TServiceOffreDeStage", &RegistreLocal::Creer<TServiceOffreDeStage>},
      {u"TServiceOption", &RegistreLocal::Creer<TServiceOption>},
      {u"TServiceOrientation", &RegistreLocal::Creer<TServiceOrientation>},
      {u"TServiceOrientationEleve", &RegistreLocal::Creer<TServiceOrientationEleve>},
      {u"TServicePalier", &RegistreLocal::Creer<TServicePalier>},
      {u"TServicePartieDeClasse", &RegistreLocal::Creer<TServicePartieDeClasse>},
      {u"TServicePartition", &RegistreLocal::Creer<TServicePartition>},
      {u"TServicePassageInfirmerie", &RegistreLocal::Creer<TServicePassageInfirmerie>},
      {u"TServicePays", &RegistreLocal::Creer<TServicePays>},
      {u"TServicePeriodeCalendrier", &RegistreLocal::Creer<TServicePeriodeCalendrier>},
      {u"TServicePeriodeNotation", &RegistreLocal::Creer<TServicePeriodeNotation>},
      {u"TServicePersonnel", &RegistreLocal::Creer<TServicePersonnel>},
      {u"TServicePilierDeCompetence", &RegistreLocal::Creer<TServicePilierDeCompetence>},
      {u"TServicePoleDisciplinaire", &RegistreLocal::Creer<TServicePoleDisciplinaire>},
      {u"TServicePonderation", &RegistreLocal::Creer<TServicePonderation>},
      {u"TServicePrecisionDroit", &RegistreLocal::Creer<TServicePrecisionDroit>},
      {u"TServicePrefsOptim", &RegistreLocal::Creer<TServicePrefsOptim>},
      {u"TServicePrioriteRessourceGroupeDeSalles", &RegistreLocal::Creer<TServicePrioriteRessourceGroupeDeSalles>},
      {u"TServiceProfesseur", &RegistreLocal::Creer<TServiceProfesseur>},
      {u"TServiceProfesseurGEP", &RegistreLocal::Creer<TServiceProfesseurGEP>},
      {u"TServiceProfesseurHistorique", &RegistreLocal::Creer<TServiceProfesseurHistorique>},
      {u"TServiceProfesseurPrevisionnel", &RegistreLocal::Creer<TServiceProfesseurPrevisionnel>},
      {u"TServiceProfession", &RegistreLocal::Creer<TServiceProfession>},
      {u"TServiceProgrammationPunition", &RegistreLocal::Creer<TServiceProgrammationPunition>},
      {u"TServiceProgression", &RegistreLocal::Creer<TServiceProgression>},
      {u"TServiceProvenance", &RegistreLocal::Creer<TServiceProvenance>},
      {u"TServicePublication", &RegistreLocal::Creer<TServicePublication>},
      {u"TServicePublicationSurInternet", &RegistreLocal::Creer<TServicePublicationSurInternet>},
      {u"TServicePunition", &RegistreLocal::Creer<TServicePunition>},
      {u"TServiceRegimeEleve", &RegistreLocal::Creer<TServiceRegimeEleve>},
      {u"TServiceRegimeSortie", &RegistreLocal::Creer<TServiceRegimeSortie>},
      {u"TServiceRelationAbsenceRessourceProf", &RegistreLocal::Creer<TServiceRelationAbsenceRessourceProf>},
      {u"TServiceRelationAlternancePeriodeCalendrierCalendrier",
       &RegistreLocal::Creer<TServiceRelationAlternancePeriodeCalendrierCalendrier>},
      {u"TServiceRelationAssouplissementMatiereRessource",
       &RegistreLocal::Creer<TServiceRelationAssouplissementMatiereRessource>},
      {u"TServiceRelationCahierDeTexteElement", &RegistreLocal::Creer<TServiceRelationCahierDeTexteElement>},
      {u"TServiceRelationClasseMatiere", &RegistreLocal::Creer<TServiceRelationClasseMatiere>},
      {u"TServiceRelationClasseMEF", &RegistreLocal::Creer<TServiceRelationClasseMEF>},
      {u"TServiceRelationClassePilierDeCompetence", &RegistreLocal::Creer<TServiceRelationClassePilierDeCompetence>},
      {u"TServiceRelationClassePrevMEF", &RegistreLocal::Creer<TServiceRelationClassePrevMEF>},
      {u"TServiceRelationClasseSessionRencontre", &RegistreLocal::Creer<TServiceRelationClasseSessionRencontre>},
      {u"TServiceRelationClasseSimulation", &RegistreLocal::Creer<TServiceRelationClasseSimulation>},
      {u"TServiceRelationCoursEtiquette", &RegistreLocal::Creer<TServiceRelationCoursEtiquette>},
      {u"TServiceRelationCoursServiceGEP", &RegistreLocal::Creer<TServiceRelationCoursServiceGEP>},
      {u"TServiceRelationCoursSubstitut", &RegistreLocal::Creer<TServiceRelationCoursSubstitut>},
      {u"TServiceRelationDevoirService", &RegistreLocal::Creer<TServiceRelationDevoirService>},
      {u"TServiceRelationDisciplineStructurePRV", &RegistreLocal::Creer<TServiceRelationDisciplineStructurePRV>},
      {u"TServiceRelationDivisionMEFGEP", &RegistreLocal::Creer<TServiceRelationDivisionMEFGEP>},
      {u"TServiceRelationDocumentJointTAF", &RegistreLocal::Creer<TServiceRelationDocumentJointTAF>},
      {u"TServiceRelationDossierInfoMedical", &RegistreLocal::Creer<TServiceRelationDossierInfoMedical>},
      {u"TServiceRelationDossierProgression", &RegistreLocal::Creer<TServiceRelationDossierProgression>},
      {u"TServiceRelationDossierProgressionElement", &RegistreLocal::Creer<TServiceRelationDossierProgressionElement>},
      {u"TServiceRelationEleveCompetence", &RegistreLocal::Creer<TServiceRelationEleveCompetence>},
      {u"TServiceRelationEleveElementPilier", &RegistreLocal::Creer<TServiceRelationEleveElementPilier>},
      {u"TServiceRelationEleveGEPResponsableGEP", &RegistreLocal::Creer<TServiceRelationEleveGEPResponsableGEP>},
      {u"TServiceRelationEleveJeuCoefficient", &RegistreLocal::Creer<TServiceRelationEleveJeuCoefficient>},
      {u"TServiceRelationElevePilierDeCompetence", &RegistreLocal::Creer<TServiceRelationElevePilierDeCompetence>},
      {u"TServiceRelationEleveResponsable", &RegistreLocal::Creer<TServiceRelationEleveResponsable>},
      {u"TServiceRelationEleveService", &RegistreLocal::Creer<TServiceRelationEleveService>},
      {u"TServiceRelationEleveSousItem", &RegistreLocal::Creer<TServiceRelationEleveSousItem>},
      {u"TServiceRelationEntrepriseMetier", &RegistreLocal::Creer<TServiceRelationEntrepriseMetier>},
      {u"TServiceRelationEtablissementLV1", &RegistreLocal::Creer<TServiceRelationEtablissementLV1>},
      {u"TServiceRelationEvaluationEleve", &RegistreLocal::Creer<TServiceRelationEvaluationEleve>},
      {u"TServiceRelationEvaluationSousItem", &RegistreLocal::Creer<TServiceRelationEvaluationSousItem>},
      {u"TServiceRelationExamenScolaireMetaMatiere", &RegistreLocal::Creer<TServiceRelationExamenScolaireMetaMatiere>},
      {u"TServiceRelationFamille", &RegistreLocal::Creer<TServiceRelationFamille>},
      {u"TServiceRelationGroupeComposante", &RegistreLocal::Creer<TServiceRelationGroupeComposante>},
      {u"TServiceRelationGroupeDivisionGEP", &RegistreLocal::Creer<TServiceRelationGroupeDivisionGEP>},
      {u"TServiceRelationGroupeEleveGEP", &RegistreLocal::Creer<TServiceRelationGroupeEleveGEP>},
      {u"TServiceRelationInspecteurDiscipline", &RegistreLocal::Creer<TServiceRelationInspecteurDiscipline>},
      {u"TServiceRelationMatiereEleve", &RegistreLocal::Creer<TServiceRelationMatiereEleve>},
      {u"TServiceRelationMatiereEleveGEP", &RegistreLocal::Creer<TServiceRelationMatiereEleveGEP>},
      {u"TServiceRelationMatiereMatiereGEP", &RegistreLocal::Creer<TServiceRelationMatiereMatiereGEP>},
      {u"TServiceRelationMatiereMEF", &RegistreLocal::Creer<TServiceRelationMatiereMEF>},
      {u"TServiceRelationMatiereMEFGEP", &RegistreLocal::Creer<TServiceRelationMatiereMEFGEP>},
      {u"TServiceRelationMetaMatiereEleve", &RegistreLocal::Creer<TServiceRelationMetaMatiereEleve>},
      {u"TServiceRelationNiveauMetaMatiere", &RegistreLocal::Creer<TServiceRelationNiveauMetaMatiere>},
      {u"TServiceRelationNiveauPeriodeNotation", &RegistreLocal::Creer<TServiceRelationNiveauPeriodeNotation>},
      {u"TServiceRelationOptionEtablissement", &RegistreLocal::Creer<TServiceRelationOptionEtablissement>},
      {u"TServiceRelationOrientationEtablissement", &RegistreLocal::Creer<TServiceRelationOrientationEtablissement>},
      {u"TServiceRelationOrientationNiveau", &RegistreLocal::Creer<TServiceRelationOrientationNiveau>},
      {u"TServiceRelationPalierPilierDeCompetence", &RegistreLocal::Creer<TServiceRelationPalierPilierDeCompetence>},
      {u"TServiceRelationPartiesDeClasse", &RegistreLocal::Creer<TServiceRelationPartiesDeClasse>},
      {u"TServiceRelationPeriodeNotationClasse", &RegistreLocal::Creer<TServiceRelationPeriodeNotationClasse>},
      {u"TServiceRelationPeriodeNotationEleve", &RegistreLocal::Creer<TServiceRelationPeriodeNotationEleve>},
      {u"TServiceRelationPeriodeNotationService", &RegistreLocal::Creer<TServiceRelationPeriodeNotationService>},
      {u"TServiceRelationPersonnelRessource", &RegistreLocal::Creer<TServiceRelationPersonnelRessource>},
      {u"TServiceRelationProfAHE", &RegistreLocal::Creer<TServiceRelationProfAHE>},
      {u"TServiceRelationProfesseurPrevisionnel", &RegistreLocal::Creer<TServiceRelationProfesseurPrevisionnel>},
      {u"TServiceRelationProfesseurProfesseurGEP", &RegistreLocal::Creer<TServiceRelationProfesseurProfesseurGEP>},
      {u"TServiceRelationProfessionSituation", &RegistreLocal::Creer<TServiceRelationProfessionSituation>},
      {u"TServiceRelationProfMatiere", &RegistreLocal::Creer<TServiceRelationProfMatiere>},
      {u"TServiceRelationProfMetaMatiere", &RegistreLocal::Creer<TServiceRelationProfMetaMatiere>},
      {u"TServiceRelationProfNiveau", &RegistreLocal::Creer<TServiceRelationProfNiveau>},
      {u"TServiceRelationProfPoleDisciplinaire", &RegistreLocal::Creer<TServiceRelationProfPoleDisciplinaire>},
      {u"TServiceRelationProfsIncompatibles", &RegistreLocal::Creer<TServiceRelationProfsIncompatibles>},
      {u"TServiceRelationProgressionProfesseur", &RegistreLocal::Creer<TServiceRelationProgressionProfesseur>},
      {u"TServiceRelationRelationsMatiereMEF", &RegistreLocal::Creer<TServiceRelationRelationsMatiereMEF>},
      {u"TServiceRelationRemplacantMatiere", &RegistreLocal::Creer<TServiceRelationRemplacantMatiere>},
      {u"TServiceRelationRencontreMatiere", &RegistreLocal::Creer<TServiceRelationRencontreMatiere>},
      {u"TServiceRelationRencontreResponsable", &RegistreLocal::Creer<TServiceRelationRencontreResponsable>},
      {u"TServiceRelationRessourceEleveTrv", &RegistreLocal::Creer<TServiceRelationRessourceEleveTrv>},
      {u"TServiceRelationSalles", &RegistreLocal::Creer<TServiceRelationSalles>},
      {u"TServiceRelationServicePrevisionnelMatiereMEF",
       &RegistreLocal::Creer<TServiceRelationServicePrevisionnelMatiereMEF>},
      {u"TServiceRelationServicesPrevisionnels", &RegistreLocal::Creer<TServiceRelationServicesPrevisionnels>},
      {u"TServiceRelationSessionDeStageRessource", &RegistreLocal::Creer<TServiceRelationSessionDeStageRessource>},
      {u"TServiceRelationSessionRencontreProfSalle", &RegistreLocal::Creer<TServiceRelationSessionRencontreProfSalle>},
      {u"TServiceRelationSpecialiteEtablissement", &RegistreLocal::Creer<TServiceRelationSpecialiteEtablissement>},
      {u"TServiceRelationSpecialiteOption", &RegistreLocal::Creer<TServiceRelationSpecialiteOption>},
      {u"TServiceRelationStageMaitreDeStage", &RegistreLocal::Creer<TServiceRelationStageMaitreDeStage>},
      {u"TServiceRelationStageProfesseur", &RegistreLocal::Creer<TServiceRelationStageProfesseur>},
      {u"TServiceRelationStructureMatiereMEF", &RegistreLocal::Creer<TServiceRelationStructureMatiereMEF>},
      {u"TServiceRelationStructureServiceClassePrev",
       &RegistreLocal::Creer<TServiceRelationStructureServiceClassePrev>},
      {u"TServiceRelationTravailAFaireEleve", &RegistreLocal::Creer<TServiceRelationTravailAFaireEleve>},
      {u"TServiceRencontre", &RegistreLocal::Creer<TServiceRencontre>},
      {u"TServiceReportPunition", &RegistreLocal::Creer<TServiceReportPunition>},
      {u"TServiceResponsable", &RegistreLocal::Creer<TServiceResponsable>},
      {u"TServiceResponsableGEP", &RegistreLocal::Creer<TServiceResponsableGEP>},
      {u"TServiceRetard", &RegistreLocal::Creer<TServiceRetard>},
      {u"TServiceSaisiePrecision", &RegistreLocal::Creer<TServiceSaisiePrecision>},
      {u"TServiceSalle", &RegistreLocal::Creer<TServiceSalle>},
      {u"TServiceSalleGEP", &RegistreLocal::Creer<TServiceSalleGEP>},
      {u"TServiceSanction", &RegistreLocal::Creer<TServiceSanction>},
      {u"TServiceSecteurDActivite", &RegistreLocal::Creer<TServiceSecteurDActivite>},
      {u"TServiceSequence", &RegistreLocal::Creer<TServiceSequence>},
      {u"TServiceSequenceAbsence", &RegistreLocal::Creer<TServiceSequenceAbsence>},
      {u"TServiceSequenceGrille", &RegistreLocal::Creer<TServiceSequenceGrille>},
      {u"TServiceService", &RegistreLocal::Creer<TServiceService>},
      {u"TServiceServiceGEP", &RegistreLocal::Creer<TServiceServiceGEP>},
      {u"TServiceServicePrevisionnel", &RegistreLocal::Creer<TServiceServicePrevisionnel>},
      {u"TServiceSessionConseil", &RegistreLocal::Creer<TServiceSessionConseil>},
      {u"TServiceSessionDeStage", &RegistreLocal::Creer<TServiceSessionDeStage>},
      {u"TServiceSessionRencontre", &RegistreLocal::Creer<TServiceSessionRencontre>},
      {u"TServiceSiegeSocial", &RegistreLocal::Creer<TServiceSiegeSocial>},
      {u"TServiceSimulation", &RegistreLocal::Creer<TServiceSimulation>},
      {u"TServiceSite", &RegistreLocal::Creer<TServiceSite>},
      {u"TServiceSituation", &RegistreLocal::Creer<TServiceSituation>},
      {u"TServiceSousFamille", &RegistreLocal::Creer<TServiceSousFamille>},
      {u"TServiceSousItem", &RegistreLocal::Creer<TServiceSousItem>},
      {u"TServiceSousMatiere", &RegistreLocal::Creer<TServiceSousMatiere>},
      {u"TServiceSpecialite", &RegistreLocal::Creer<TServiceSpecialite>},
      {u"TServiceStage", &RegistreLocal::Creer<TServiceStage>},
      {u"TServiceStatsPageInternet", &RegistreLocal::Creer<TServiceStatsPageInternet>},
      {u"TServiceStatsUtilisateurInternet", &RegistreLocal::Creer<TServiceStatsUtilisateurInternet>},
      {u"TServiceStatut", &RegistreLocal::Creer<TServiceStatut>},
      {u"TServiceStatutEleve", &RegistreLocal::Creer<TServiceStatutEleve>},
      {u"TServiceStructureClassePrev", &RegistreLocal::Creer<TServiceStructureClassePrev>},
      {u"TServiceStructurePRV", &RegistreLocal::Creer<TServiceStructurePRV>},
      {u"TServiceSuiviAbsenceRetard", &RegistreLocal::Creer<TServiceSuiviAbsenceRetard>},
      {u"TServiceSuiviStage", &RegistreLocal::Creer<TServiceSuiviStage>},
      {u"TServiceSujetDeStage", &RegistreLocal::Creer<TServiceSujetDeStage>},
      {u"TServiceSurMatiere", &RegistreLocal::Creer<TServiceSurMatiere>},
      {u"TServiceSymptomeMedical", &RegistreLocal::Creer<TServiceSymptomeMedical>},
      {u"TServiceTrajetSite", &RegistreLocal::Creer<TServiceTrajetSite>},
      {u"TServiceTravailAFaire", &RegistreLocal::Creer<TServiceTravailAFaire>},
      {u"TServiceTypeDeStage", &RegistreLocal::Creer<TServiceTypeDeStage>},
      {u"TServiceVille", &RegistreLocal::Creer<TServiceVille>},
      {u"TServiceViolation", &RegistreLocal::Creer<TServiceViolation>},
      {u"TServiceVisaCahierDeTexte", &RegistreLocal::Creer<TServiceVisaCahierDeTexte>},
      {u"TServiceZone", &RegistreLocal::Creer<TServiceZone>},
  };
  return services;
}

const std::vector<TServiceRecense>& ServicesVlm() {
  static const std::vector<TServiceRecense> services = {
      {u"TServiceCoursVlm", &RegistreLocal::Creer<TServiceCoursVlm>},
      {u"TServiceRelationCoursRessource", &RegistreLocal::Creer<TServiceRelationCoursRessource>},
      {u"TServiceRelationRessourceEleve", &RegistreLocal::Creer<TServiceRelationRessourceEleve>},
      {u"TServiceCoursDirect", &RegistreLocal::Creer<TServiceCoursDirect>},
      {u"TServiceRessourceCoursDirect", &RegistreLocal::Creer<TServiceRessourceCoursDirect>},
      {u"TAPICoursNormal", &RegistreLocal::CreerAPICours},
      {u"TServiceImportTessarin", &RegistreLocal::CreerImportTessarin},
  };
  return services;
}

void DeclarerCreateurImportTessarin(TCreateurService ACreer) { RegistreLocal::GCreateurImportTessarin = ACreer; }

const std::vector<TServiceRecense>& ServicesTrvEtVlm() {
  static const std::vector<TServiceRecense> services = [] {
    std::vector<TServiceRecense> tous = ServicesTrv();
    tous.insert(tous.end(), ServicesVlm().begin(), ServicesVlm().end());
    return tous;
  }();
  return services;
}

void Creer(const std::vector<TServiceRecense>& AServices, TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
           TNetBase* ANetBase, bool APrealablesDuRegistre) {
  using RegistreLocal::TEnregistrement;
  // What the services of the table registered, sorted by GUID: a GUID
  // whose proxy changes under a later service was taken from an earlier
  // one. What the list held before (a stand-in, a main server's proxy) may
  // be replaced.
  const auto trier = [](std::vector<TEnregistrement>& AEnregistrements) {
    std::sort(AEnregistrements.begin(), AEnregistrements.end(), [](const TEnregistrement& A, const TEnregistrement& B) {
      return RegistreLocal::GUIDAvant(A.Service, B.Service);
    });
  };
  const auto chercher = [](std::vector<TEnregistrement>& AEnregistrements, const TGUID& AService) {
    return std::lower_bound(
        AEnregistrements.begin(), AEnregistrements.end(), AService,
        [](const TEnregistrement& E, const TGUID& G) { return RegistreLocal::GUIDAvant(E.Service, G); });
  };
  const auto lire = [&](const char16_t* AClasse) {
    std::vector<TEnregistrement> enregistrements;
    for (const IPtr<IProxyServiceInvocable>& proxy : AListe->TableauProxies(-1)) {
      TGUID service;
      proxy->GetService(service);
      enregistrements.push_back(TEnregistrement{service, proxy, AClasse});
    }
    return enregistrements;
  };
  std::vector<TEnregistrement> prealables = lire(u"TProxiesServicesLocauxTrv");
  trier(prealables);
  std::vector<TEnregistrement> recenses;
  if (APrealablesDuRegistre) std::swap(recenses, prealables);
  // What each service registers, as the list ends up holding it once the
  // service is made (a GUID set twice by one service counts once, as its
  // last proxy): followed as it is set, not read again from the whole list.
  std::vector<std::pair<TGUID, IPtr<IInterface>>> poses;
  AListe->SurProxyPose = [&poses](const TGUID& AService, IInterface* AProxy) {
    for (auto& pose : poses)
      if (pose.first == AService) {
        pose.second = IPtr<IInterface>(AProxy);
        return;
      }
    poses.emplace_back(AService, IPtr<IInterface>(AProxy));
  };
  struct TFinSuivi {
    TListeProxiesServicesInvocables* Liste;
    ~TFinSuivi() { Liste->SurProxyPose = nullptr; }
  } finSuivi{AListe};
  for (const TServiceRecense& service : AServices) {
    poses.clear();
    service.Creer(AListe, ABase, ANetBase);
    for (const auto& [guid, entree] : poses) {
      // As the list's registered proxies are: invocable, with a mask.
      IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(entree.get());
      if (!proxy || proxy->GetTypesClient() == 0) continue;
      TEnregistrement enregistrement{TGUID{}, proxy, service.Classe};
      proxy->GetService(enregistrement.Service);
      const auto recense = chercher(recenses, enregistrement.Service);
      if (recense != recenses.end() && recense->Service == enregistrement.Service) {
        if (recense->Proxy.get() != enregistrement.Proxy.get())
          throw Exception(
              Format(LoadResString(RegistreLocal::rsServiceRecenseDeuxFois),
                     {GUIDToString(enregistrement.Service), Chaine(recense->Classe), Chaine(enregistrement.Classe)}));
        continue;
      }
      const auto prealable = chercher(prealables, enregistrement.Service);
      if (prealable != prealables.end() && prealable->Service == enregistrement.Service &&
          prealable->Proxy.get() == enregistrement.Proxy.get())
        continue;
      recenses.insert(recense, enregistrement);
    }
  }
}

}  // namespace ServicesLocauxRegistre

TProxiesServicesLocauxTrv::TProxiesServicesLocauxTrv(TBaseXiTrv* ABaseXiTrv, TNetBase* ANetBase) {
  ServicesLocauxRegistre::Creer(ServicesLocauxRegistre::ServicesTrv(), this, ABaseXiTrv, ANetBase);
}

TProxiesServicesLocauxVlm::TProxiesServicesLocauxVlm(TBaseXiVlm* ABaseXiVlm, TNetBase* ANetBase)
    : TProxiesServicesLocauxTrv(ABaseXiVlm, ANetBase) {
  // After the school registry's services: taking one of their interfaces
  // is a second registration too.
  ServicesLocauxRegistre::Creer(ServicesLocauxRegistre::ServicesVlm(), this, ABaseXiVlm, ANetBase, true);
}

TFabriqueServicesLocaux::TFabriqueServicesLocaux() : TObjetInterfacable(true) {}

TListeProxiesServicesInvocables* TFabriqueServicesLocaux::CreerProxiesServicesLocaux(TBaseXiVlm* ABaseXi,
                                                                                     TNetBase* ANetBase) {
  return new TProxiesServicesLocauxVlm(ABaseXi, ANetBase);
}

void TFabriqueServicesLocaux::Enregistrer() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueServicesLocaux::IID,
      IPtr<IInterface>(static_cast<IFabriqueServicesLocaux*>(new TFabriqueServicesLocaux())));
}

void TFabriqueServicesLocaux::Retirer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueServicesLocaux::IID);
}

bool TFabriqueServicesLocaux::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueServicesLocaux, IFabriqueServicesLocaux>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
