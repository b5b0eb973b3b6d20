#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "platform/Texte.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Calculateur.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_DEP.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_GEP.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/settings/ParametresTrv_Site.h"
#include "tables/settings/ParametresTrv_Statistiques.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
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
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/timetable/Type_CorrespondanceRessourceQeL.h"
#include "tables/administrative-import/Type_GenreAbsence.h"
#include "tables/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "tables/administrative-import/Type_GenreGroupeServiceGEP.h"
#include "tables/administrative-import/Type_GenreRelationRessourceGEP.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/communication/Type_InternetPublic.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/people/Type_PrecisionDroit.h"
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
#include "tables/timetable/Type_GenreArticleDispo.h"
#include "tables/marks/Type_GenreClasseHistorique.h"
#include "tables/lesson-book/Type_GenreClasseurEdition.h"
#include "tables/meetings/Type_GenreConvocationConseil.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"
#include "tables/school-life/Type_GenreElementDossier.h"
#include "tables/marks/Type_GenreEleveHistorique.h"
#include "tables/marks/Type_GenreEvaluation.h"
#include "tables/types/Type_GenreFamille.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/communication/Type_GenreIndividuMessage.h"
#include "tables/marks/Type_GenreProfesseurHistorique.h"
#include "tables/meetings/Type_GenreRencontre.h"
#include "tables/people/Type_GenreRessourcePhoto.h"
#include "tables/marks/Type_GenreService.h"
#include "tables/meetings/Type_ParticipantConseil.h"
#include "tables/types/Type_RessourceEx.h"

namespace BaseXiTrvTest {
namespace {

// The product's base object supplies the query factories; they are not
// called while the queries are not created by the base.
class TBaseXiTrvTest : public TBaseXiTrv {
 public:
  using TBaseXiTrv::TBaseXiTrv;

  std::vector<TClass> ClassesTablesAPurger() {
    std::vector<TClass> classes;
    GetClassesTablesAPurger(classes);
    return classes;
  }

 protected:
  TRequetesEleve* CreerRequetesEleve(TXiRelationRessourceEleve*, TXiRelationGroupeComposante*, TXiClasse*, TXiEleve*,
                                     TXiPartieDeClasse*, TXiGroupe*, TXiEtablissementBase*,
                                     TXiRelationPersonnelRessource*, TParametresAnnee*,
                                     TRequetesPartiesDeClasse*) override {
    return nullptr;
  }
  TRequetesGroupe* CreerRequetesGroupe(TParametresAnnee*, TXiClasse*, TXiGroupe*, TXiNiveau*, TXiPartieDeClasse*,
                                       TXiRelationGroupeComposante*, TXiRelationPersonnelRessource*,
                                       TRequetesEleve*) override {
    return nullptr;
  }
};

// One base for the whole file: building 323 tables is not free.
TBaseXiTrvTest& Base() {
  static std::unique_ptr<TBaseXiTrvTest> base(TBaseXi::Creer<TBaseXiTrvTest>(0));
  return *base;
}

std::string Nom(TClass AClasse) { return VersUtf8(AClasse->Nom); }

struct CasTable {
  const char16_t* Nom;
  TClass Classe;
  TXiClientServeur_* (*Accesseur)(const TBaseXiTrv&);
};

// The creation order of the school base.
const CasTable kTables[] = {
    {u"TXiActeMedical", TXiActeMedical::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiActeMedical(); }},
    {u"TXiActeurDossier", TXiActeurDossier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiActeurDossier(); }},
    {u"TXiAHE", TXiAHE::StaticClass(), [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAHE(); }},
    {u"TXiAlternance", TXiAlternance::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAlternance(); }},
    {u"TXiAlternanceGEP", TXiAlternanceGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAlternanceGEP(); }},
    {u"TXiAnneePrecedente", TXiAnneePrecedente::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAnneePrecedente(); }},
    {u"TXiAuthentifiant", TXiAuthentifiant::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAuthentifiant(); }},
    {u"TXiAutorisationPersonnel", TXiAutorisationPersonnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAutorisationPersonnel(); }},
    {u"TXiAutorisationProfesseur", TXiAutorisationProfesseur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAutorisationProfesseur(); }},
    {u"TXiAvisChefDEtablissement", TXiAvisChefDEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAvisChefDEtablissement(); }},
    {u"TXiAvisOrientation", TXiAvisOrientation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAvisOrientation(); }},
    {u"TXiCalendrier", TXiCalendrier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCalendrier(); }},
    {u"TXiCategorieCahierDeTexte", TXiCategorieCahierDeTexte::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCategorieCahierDeTexte(); }},
    {u"TXiCivilite", TXiCivilite::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCivilite(); }},
    {u"TXiCommentaireOrientation", TXiCommentaireOrientation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCommentaireOrientation(); }},
    {u"TXiCompagnieAssurance", TXiCompagnieAssurance::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCompagnieAssurance(); }},
    {u"TXiConstanteGEP", TXiConstanteGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiConstanteGEP(); }},
    {u"TXiContenuDeCours", TXiContenuDeCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiContenuDeCours(); }},
    {u"TXiContraintesClasse", TXiContraintesClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiContraintesClasse(); }},
    {u"TXiContraintesProfesseur", TXiContraintesProfesseur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiContraintesProfesseur(); }},
    {u"TXiContrat", TXiContrat::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiContrat(); }},
    {u"TXiControleDemiPension", TXiControleDemiPension::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiControleDemiPension(); }},
    {u"TXiCopieGroupeUtilisateur", TXiCopieGroupeUtilisateur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCopieGroupeUtilisateur(); }},
    {u"TXiCopieUtilisateur", TXiCopieUtilisateur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCopieUtilisateur(); }},
    {u"TXiCorrespondanceENT", TXiCorrespondanceENT::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCorrespondanceENT(); }},
    {u"TXiDepartement", TXiDepartement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDepartement(); }},
    {u"TXiDisciplineGEP", TXiDisciplineGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDisciplineGEP(); }},
    {u"TXiDiscipline", TXiDiscipline::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDiscipline(); }},
    {u"TXiDomaineProfessionnel", TXiDomaineProfessionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDomaineProfessionnel(); }},
    {u"TXiDossierMedical", TXiDossierMedical::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDossierMedical(); }},
    {u"TXiEleveHistorique", TXiEleveHistorique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEleveHistorique(); }},
    {u"TXiEntete", TXiEntete::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEntete(); }},
    {u"TXiBulletin", TXiBulletin::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiBulletin(); }},
    {u"TXiEtiquetteCours", TXiEtiquetteCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEtiquetteCours(); }},
    {u"TXiExamenScolaire", TXiExamenScolaire::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiExamenScolaire(); }},
    {u"TXiFamille", TXiFamille::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFamille(); }},
    {u"TXiFichierExterne", TXiFichierExterne::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFichierExterne(); }},
    {u"TXiDocJointEtablissement", TXiDocJointEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDocJointEtablissement(); }},
    {u"TXiFiliere", TXiFiliere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFiliere(); }},
    {u"TXiFonctionEntreprise", TXiFonctionEntreprise::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFonctionEntreprise(); }},
    {u"TXiFonctionPersonnel", TXiFonctionPersonnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFonctionPersonnel(); }},
    {u"TXiFonctionProf", TXiFonctionProf::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFonctionProf(); }},
    {u"TXiGenreEtablissement", TXiGenreEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiGenreEtablissement(); }},
    {u"TXiGrade", TXiGrade::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiGrade(); }},
    {u"TXiInfoMedicale", TXiInfoMedicale::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInfoMedicale(); }},
    {u"TXiInformationBase", TXiInformationBase::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInformationBase(); }},
    {u"TXiInternetAliment", TXiInternetAliment::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetAliment(); }},
    {u"TXiInternetCategorie", TXiInternetCategorie::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetCategorie(); }},
    {u"TXiInternetEnumere", TXiInternetEnumere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetEnumere(); }},
    {u"TXiInternetListeReponse", TXiInternetListeReponse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetListeReponse(); }},
    {u"TXiInternetRepas", TXiInternetRepas::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetRepas(); }},
    {u"TXiInternetRelationRepasAliment", TXiInternetRelationRepasAliment::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetRelationRepasAliment(); }},
    {u"TXiJourFerie", TXiJourFerie::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiJourFerie(); }},
    {u"TXiLibelleCours", TXiLibelleCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLibelleCours(); }},
    {u"TXiLienParente", TXiLienParente::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLienParente(); }},
    {u"TXiLieuDossier", TXiLieuDossier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLieuDossier(); }},
    {u"TXiLiveEdu", TXiLiveEdu::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLiveEdu(); }},
    {u"TXiLV1", TXiLV1::StaticClass(), [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLV1(); }},
    {u"TXiMailType", TXiMailType::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMailType(); }},
    {u"TXiMaquetteReleve", TXiMaquetteReleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMaquetteReleve(); }},
    {u"TXiMedia", TXiMedia::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMedia(); }},
    {u"TXiMEFStat4GEP", TXiMEFStat4GEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMEFStat4GEP(); }},
    {u"TXiMEFGEP", TXiMEFGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMEFGEP(); }},
    {u"TXiMention", TXiMention::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMention(); }},
    {u"TXiMetier", TXiMetier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMetier(); }},
    {u"TXiModaliteAffectation", TXiModaliteAffectation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModaliteAffectation(); }},
    {u"TXiModaliteGEP", TXiModaliteGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModaliteGEP(); }},
    {u"TXiModalite", TXiModalite::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModalite(); }},
    {u"TXiModaliteService", TXiModaliteService::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModaliteService(); }},
    {u"TXiModeleOrientation", TXiModeleOrientation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModeleOrientation(); }},
    {u"TXiMotifAbsenceRessource", TXiMotifAbsenceRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMotifAbsenceRessource(); }},
    {u"TXiMotifDeSortie", TXiMotifDeSortie::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMotifDeSortie(); }},
    {u"TXiNature", TXiNature::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNature(); }},
    {u"TXiNatureSupport", TXiNatureSupport::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNatureSupport(); }},
    {u"TXiNiveau", TXiNiveau::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNiveau(); }},
    {u"TXiClasseHistorique", TXiClasseHistorique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiClasseHistorique(); }},
    {u"TXiClassePrev", TXiClassePrev::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiClassePrev(); }},
    {u"TXiMEF", TXiMEF::StaticClass(), [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMEF(); }},
    {u"TXiNiveauDAcquisition", TXiNiveauDAcquisition::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNiveauDAcquisition(); }},
    {u"TXiObjetDossier", TXiObjetDossier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiObjetDossier(); }},
    {u"TXiOption", TXiOption::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiOption(); }},
    {u"TXiOrientation", TXiOrientation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiOrientation(); }},
    {u"TXiPalier", TXiPalier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPalier(); }},
    {u"TXiPays", TXiPays::StaticClass(), [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPays(); }},
    {u"TXiPeriodeCalendrier", TXiPeriodeCalendrier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPeriodeCalendrier(); }},
    {u"TXiPeriodeNotation", TXiPeriodeNotation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPeriodeNotation(); }},
    {u"TXiPilierDeCompetence", TXiPilierDeCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPilierDeCompetence(); }},
    {u"TXiElementPilierDeCompetence", TXiElementPilierDeCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiElementPilierDeCompetence(); }},
    {u"TXiCompetence", TXiCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCompetence(); }},
    {u"TXiMetaMatiere", TXiMetaMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMetaMatiere(); }},
    {u"TXiMatiere", TXiMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMatiere(); }},
    {u"TXiAlignementPrevisionnel", TXiAlignementPrevisionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAlignementPrevisionnel(); }},
    {u"TXiAlignementMatierePrevisionnel", TXiAlignementMatierePrevisionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAlignementMatierePrevisionnel(); }},
    {u"TXiPonderation", TXiPonderation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPonderation(); }},
    {u"TXiProfesseurHistorique", TXiProfesseurHistorique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProfesseurHistorique(); }},
    {u"TXiProfession", TXiProfession::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProfession(); }},
    {u"TXiProgression", TXiProgression::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProgression(); }},
    {u"TXiDossierProgression", TXiDossierProgression::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDossierProgression(); }},
    {u"TXiRelationDossierProgression", TXiRelationDossierProgression::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDossierProgression(); }},
    {u"TXiProvenance", TXiProvenance::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProvenance(); }},
    {u"TXiPublicationSurInternet", TXiPublicationSurInternet::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPublicationSurInternet(); }},
    {u"TXiRapportDImport", TXiRapportDImport::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRapportDImport(); }},
    {u"TXiRegimeEleve", TXiRegimeEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRegimeEleve(); }},
    {u"TXiRegimeSortie", TXiRegimeSortie::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRegimeSortie(); }},
    {u"TXiRelationAlternancePeriodeCalendrierCalendrier",
     TXiRelationAlternancePeriodeCalendrierCalendrier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* {
       return ABase.XiRelationAlternancePeriodeCalendrierCalendrier();
     }},
    {u"TXiRelationClassePrevMEF", TXiRelationClassePrevMEF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationClassePrevMEF(); }},
    {u"TXiRelationDossierInfoMedical", TXiRelationDossierInfoMedical::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDossierInfoMedical(); }},
    {u"TXiRelationExamenScolaireMetaMatiere", TXiRelationExamenScolaireMetaMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationExamenScolaireMetaMatiere(); }},
    {u"TXiRelationMatiereMEF", TXiRelationMatiereMEF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationMatiereMEF(); }},
    {u"TXiRelationRelationsMatiereMEF", TXiRelationRelationsMatiereMEF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationRelationsMatiereMEF(); }},
    {u"TXiRelationNiveauMetaMatiere", TXiRelationNiveauMetaMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationNiveauMetaMatiere(); }},
    {u"TXiRelationNiveauPeriodeNotation", TXiRelationNiveauPeriodeNotation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationNiveauPeriodeNotation(); }},
    {u"TXiRelationOrientationNiveau", TXiRelationOrientationNiveau::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationOrientationNiveau(); }},
    {u"TXiRelationPalierPilierDeCompetence", TXiRelationPalierPilierDeCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationPalierPilierDeCompetence(); }},
    {u"TXiSalleGEP", TXiSalleGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSalleGEP(); }},
    {u"TXiSecteurDActivite", TXiSecteurDActivite::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSecteurDActivite(); }},
    {u"TXiSequence", TXiSequence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSequence(); }},
    {u"TXiSequenceAbsence", TXiSequenceAbsence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSequenceAbsence(); }},
    {u"TXiSequenceGrille", TXiSequenceGrille::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSequenceGrille(); }},
    {u"TXiServicePrevisionnel", TXiServicePrevisionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiServicePrevisionnel(); }},
    {u"TXiRelationServicesPrevisionnels", TXiRelationServicesPrevisionnels::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationServicesPrevisionnels(); }},
    {u"TXiCoursPrevisionnel", TXiCoursPrevisionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCoursPrevisionnel(); }},
    {u"TXiRelationServicePrevisionnelMatiereMEF", TXiRelationServicePrevisionnelMatiereMEF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationServicePrevisionnelMatiereMEF(); }},
    {u"TXiSessionConseil", TXiSessionConseil::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSessionConseil(); }},
    {u"TXiHoraireSession", TXiHoraireSession::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiHoraireSession(); }},
    {u"TXiSessionRencontre", TXiSessionRencontre::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSessionRencontre(); }},
    {u"TXiSite", TXiSite::StaticClass(), [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSite(); }},
    {u"TXiCours", TXiCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCours(); }},
    {u"TXiRelationCours", TXiRelationCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationCours(); }},
    {u"TXiCoursGenantSession", TXiCoursGenantSession::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCoursGenantSession(); }},
    {u"TXiSalle", TXiSalle::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSalle(); }},
    {u"TXiRelationSalles", TXiRelationSalles::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationSalles(); }},
    {u"TXiSituation", TXiSituation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSituation(); }},
    {u"TXiRelationProfessionSituation", TXiRelationProfessionSituation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfessionSituation(); }},
    {u"TXiResponsableGEP", TXiResponsableGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiResponsableGEP(); }},
    {u"TXiSousFamille", TXiSousFamille::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSousFamille(); }},
    {u"TXiSousItem", TXiSousItem::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSousItem(); }},
    {u"TXiSousMatiere", TXiSousMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSousMatiere(); }},
    {u"TXiSpecialite", TXiSpecialite::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSpecialite(); }},
    {u"TXiRelationSpecialiteOption", TXiRelationSpecialiteOption::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationSpecialiteOption(); }},
    {u"TXiStatsPageInternet", TXiStatsPageInternet::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStatsPageInternet(); }},
    {u"TXiStatut", TXiStatut::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStatut(); }},
    {u"TXiStatutEleve", TXiStatutEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStatutEleve(); }},
    {u"TXiStructureClassePrev", TXiStructureClassePrev::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStructureClassePrev(); }},
    {u"TXiRelationStructureServiceClassePrev", TXiRelationStructureServiceClassePrev::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationStructureServiceClassePrev(); }},
    {u"TXiStructurePRV", TXiStructurePRV::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStructurePRV(); }},
    {u"TXiRelationDisciplineStructurePRV", TXiRelationDisciplineStructurePRV::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDisciplineStructurePRV(); }},
    {u"TXiRelationStructureMatiereMEF", TXiRelationStructureMatiereMEF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationStructureMatiereMEF(); }},
    {u"TXiSujetDeStage", TXiSujetDeStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSujetDeStage(); }},
    {u"TXiSurMatiere", TXiSurMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSurMatiere(); }},
    {u"TXiSymptomeMedical", TXiSymptomeMedical::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSymptomeMedical(); }},
    {u"TXiTrajetSite", TXiTrajetSite::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiTrajetSite(); }},
    {u"TXiTravailAFaire", TXiTravailAFaire::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiTravailAFaire(); }},
    {u"TXiRelationDossierProgressionElement", TXiRelationDossierProgressionElement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDossierProgressionElement(); }},
    {u"TXiTypeDeStage", TXiTypeDeStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiTypeDeStage(); }},
    {u"TXiSessionDeStage", TXiSessionDeStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSessionDeStage(); }},
    {u"TXiDatesSession", TXiDatesSession::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDatesSession(); }},
    {u"TXiVille", TXiVille::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiVille(); }},
    {u"TXiCoordonnees", TXiCoordonnees::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCoordonnees(); }},
    {u"TXiCoordonneesMemoire", TXiCoordonneesMemoire::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCoordonneesMemoire(); }},
    {u"TXiInspecteurPedagogique", TXiInspecteurPedagogique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInspecteurPedagogique(); }},
    {u"TXiPersonnel", TXiPersonnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPersonnel(); }},
    {u"TXiRelationInspecteurDiscipline", TXiRelationInspecteurDiscipline::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationInspecteurDiscipline(); }},
    {u"TXiResponsable", TXiResponsable::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiResponsable(); }},
    {u"TXiSiegeSocial", TXiSiegeSocial::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSiegeSocial(); }},
    {u"TXiEntreprise", TXiEntreprise::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEntreprise(); }},
    {u"TXiMaitreDeStage", TXiMaitreDeStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMaitreDeStage(); }},
    {u"TXiOffreDeStage", TXiOffreDeStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiOffreDeStage(); }},
    {u"TXiRelationEntrepriseMetier", TXiRelationEntrepriseMetier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEntrepriseMetier(); }},
    {u"TXiZone", TXiZone::StaticClass(), [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiZone(); }},
    {u"TXiEtablissement", TXiEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEtablissement(); }},
    {u"TXiEtablissementBase", TXiEtablissementBase::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEtablissementBase(); }},
    {u"TXiGroupeGEP", TXiGroupeGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiGroupeGEP(); }},
    {u"TXiGroupe", TXiGroupe::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiGroupe(); }},
    {u"TXiMatiereGEP", TXiMatiereGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMatiereGEP(); }},
    {u"TXiProfesseur", TXiProfesseur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProfesseur(); }},
    {u"TXiBasesProfesseurs", TXiBasesProfesseurs::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiBasesProfesseurs(); }},
    {u"TXiDocumentJoint", TXiDocumentJoint::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDocumentJoint(); }},
    {u"TXiEvaluationHistorique", TXiEvaluationHistorique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEvaluationHistorique(); }},
    {u"TXiFamilleGenerique", TXiFamilleGenerique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiFamilleGenerique(); }},
    {u"TXiAppreciationGenerique", TXiAppreciationGenerique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAppreciationGenerique(); }},
    {u"TXiInternetEvenement", TXiInternetEvenement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetEvenement(); }},
    {u"TXiInternetInfosDiverses", TXiInternetInfosDiverses::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetInfosDiverses(); }},
    {u"TXiInternetRelationActualiteDocJointEtablissement",
     TXiInternetRelationActualiteDocJointEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* {
       return ABase.XiInternetRelationActualiteDocJointEtablissement();
     }},
    {u"TXiInternetRelationEvenementDocJointEtablissement",
     TXiInternetRelationEvenementDocJointEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* {
       return ABase.XiInternetRelationEvenementDocJointEtablissement();
     }},
    {u"TXiModeleTravailAFaire", TXiModeleTravailAFaire::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModeleTravailAFaire(); }},
    {u"TXiPoleDisciplinaire", TXiPoleDisciplinaire::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPoleDisciplinaire(); }},
    {u"TXiPrecisionDroit", TXiPrecisionDroit::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPrecisionDroit(); }},
    {u"TXiProfesseurGEP", TXiProfesseurGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProfesseurGEP(); }},
    {u"TXiDivisionGEP", TXiDivisionGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDivisionGEP(); }},
    {u"TXiClasse", TXiClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiClasse(); }},
    {u"TXiContrainteMatiereClasse", TXiContrainteMatiereClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiContrainteMatiereClasse(); }},
    {u"TXiCorrespondance", TXiCorrespondance::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCorrespondance(); }},
    {u"TXiEleveGEP", TXiEleveGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEleveGEP(); }},
    {u"TXiEleve", TXiEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEleve(); }},
    {u"TXiDispense", TXiDispense::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDispense(); }},
    {u"TXiDossier", TXiDossier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDossier(); }},
    {u"TXiHistorique", TXiHistorique::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiHistorique(); }},
    {u"TXiIndisponibiliteParticipantConseil", TXiIndisponibiliteParticipantConseil::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiIndisponibiliteParticipantConseil(); }},
    {u"TXiInternetRelationActualitePublic", TXiInternetRelationActualitePublic::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetRelationActualitePublic(); }},
    {u"TXiInternetRelationEvenementPublic", TXiInternetRelationEvenementPublic::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetRelationEvenementPublic(); }},
    {u"TXiInternetReponseQuest", TXiInternetReponseQuest::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInternetReponseQuest(); }},
    {u"TXiJeuCoefficient", TXiJeuCoefficient::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiJeuCoefficient(); }},
    {u"TXiLettreType", TXiLettreType::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLettreType(); }},
    {u"TXiLettreEnvoyee", TXiLettreEnvoyee::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiLettreEnvoyee(); }},
    {u"TXiNoteExamen", TXiNoteExamen::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNoteExamen(); }},
    {u"TXiOrientationEleve", TXiOrientationEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiOrientationEleve(); }},
    {u"TXiPartition", TXiPartition::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPartition(); }},
    {u"TXiPartieDeClasse", TXiPartieDeClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPartieDeClasse(); }},
    {u"TXiAbsenceRessource", TXiAbsenceRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAbsenceRessource(); }},
    {u"TXiModificationRessource", TXiModificationRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiModificationRessource(); }},
    {u"TXiPassageInfirmerie", TXiPassageInfirmerie::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPassageInfirmerie(); }},
    {u"TXiPrefsOptim", TXiPrefsOptim::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPrefsOptim(); }},
    {u"TXiPrioriteRessourceGroupeDeSalles", TXiPrioriteRessourceGroupeDeSalles::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPrioriteRessourceGroupeDeSalles(); }},
    {u"TXiProfesseurPrevisionnel", TXiProfesseurPrevisionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProfesseurPrevisionnel(); }},
    {u"TXiRelationProfesseurPrevisionnel", TXiRelationProfesseurPrevisionnel::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfesseurPrevisionnel(); }},
    {u"TXiPublication", TXiPublication::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPublication(); }},
    {u"TXiRelationAbsenceRessourceProf", TXiRelationAbsenceRessourceProf::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationAbsenceRessourceProf(); }},
    {u"TXiRelationAssouplissementMatiereRessource", TXiRelationAssouplissementMatiereRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationAssouplissementMatiereRessource(); }},
    {u"TXiRelationClasseMatiere", TXiRelationClasseMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationClasseMatiere(); }},
    {u"TXiRelationClasseMEF", TXiRelationClasseMEF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationClasseMEF(); }},
    {u"TXiRelationClassePilierDeCompetence", TXiRelationClassePilierDeCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationClassePilierDeCompetence(); }},
    {u"TXiRelationClasseSessionRencontre", TXiRelationClasseSessionRencontre::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationClasseSessionRencontre(); }},
    {u"TXiRelationCoursRessource", TXiRelationCoursRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationCoursRessource(); }},
    {u"TXiAnnulationCours", TXiAnnulationCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAnnulationCours(); }},
    {u"TXiCahierDeTexte", TXiCahierDeTexte::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCahierDeTexte(); }},
    {u"TXiConseilDeClasse", TXiConseilDeClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiConseilDeClasse(); }},
    {u"TXiConvocationConseil", TXiConvocationConseil::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiConvocationConseil(); }},
    {u"TXiDisponibilite", TXiDisponibilite::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDisponibilite(); }},
    {u"TXiIndisponibiliteConseil", TXiIndisponibiliteConseil::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiIndisponibiliteConseil(); }},
    {u"TXiInfosDemandeRemplacement", TXiInfosDemandeRemplacement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInfosDemandeRemplacement(); }},
    {u"TXiRelationCahierDeTexteElement", TXiRelationCahierDeTexteElement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationCahierDeTexteElement(); }},
    {u"TXiRelationCoursEtiquette", TXiRelationCoursEtiquette::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationCoursEtiquette(); }},
    {u"TXiRelationCoursSubstitut", TXiRelationCoursSubstitut::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationCoursSubstitut(); }},
    {u"TXiRelationDivisionMEFGEP", TXiRelationDivisionMEFGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDivisionMEFGEP(); }},
    {u"TXiRelationDocumentJointTAF", TXiRelationDocumentJointTAF::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDocumentJointTAF(); }},
    {u"TXiRelationEleveGEPResponsableGEP", TXiRelationEleveGEPResponsableGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveGEPResponsableGEP(); }},
    {u"TXiRelationEleveJeuCoefficient", TXiRelationEleveJeuCoefficient::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveJeuCoefficient(); }},
    {u"TXiRelationEleveResponsable", TXiRelationEleveResponsable::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveResponsable(); }},
    {u"TXiRelationEtablissementLV1", TXiRelationEtablissementLV1::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEtablissementLV1(); }},
    {u"TXiRelationFamille", TXiRelationFamille::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationFamille(); }},
    {u"TXiRelationGroupeComposante", TXiRelationGroupeComposante::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationGroupeComposante(); }},
    {u"TXiRelationGroupeDivisionGEP", TXiRelationGroupeDivisionGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationGroupeDivisionGEP(); }},
    {u"TXiRelationGroupeEleveGEP", TXiRelationGroupeEleveGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationGroupeEleveGEP(); }},
    {u"TXiRelationMatiereEleve", TXiRelationMatiereEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationMatiereEleve(); }},
    {u"TXiRelationMatiereEleveGEP", TXiRelationMatiereEleveGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationMatiereEleveGEP(); }},
    {u"TXiRelationMatiereMatiereGEP", TXiRelationMatiereMatiereGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationMatiereMatiereGEP(); }},
    {u"TXiRelationMatiereMEFGEP", TXiRelationMatiereMEFGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationMatiereMEFGEP(); }},
    {u"TXiRelationMetaMatiereEleve", TXiRelationMetaMatiereEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationMetaMatiereEleve(); }},
    {u"TXiRelationOptionEtablissement", TXiRelationOptionEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationOptionEtablissement(); }},
    {u"TXiRelationOrientationEtablissement", TXiRelationOrientationEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationOrientationEtablissement(); }},
    {u"TXiRelationPartiesDeClasse", TXiRelationPartiesDeClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationPartiesDeClasse(); }},
    {u"TXiRelationPeriodeNotationClasse", TXiRelationPeriodeNotationClasse::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationPeriodeNotationClasse(); }},
    {u"TXiRelationPeriodeNotationEleve", TXiRelationPeriodeNotationEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationPeriodeNotationEleve(); }},
    {u"TXiRelationPersonnelRessource", TXiRelationPersonnelRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationPersonnelRessource(); }},
    {u"TXiRelationProfAHE", TXiRelationProfAHE::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfAHE(); }},
    {u"TXiRelationProfesseurProfesseurGEP", TXiRelationProfesseurProfesseurGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfesseurProfesseurGEP(); }},
    {u"TXiRelationProfMatiere", TXiRelationProfMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfMatiere(); }},
    {u"TXiRelationProfMetaMatiere", TXiRelationProfMetaMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfMetaMatiere(); }},
    {u"TXiRelationProfNiveau", TXiRelationProfNiveau::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfNiveau(); }},
    {u"TXiRelationProfPoleDisciplinaire", TXiRelationProfPoleDisciplinaire::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfPoleDisciplinaire(); }},
    {u"TXiRelationProfsIncompatibles", TXiRelationProfsIncompatibles::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProfsIncompatibles(); }},
    {u"TXiRelationProgressionProfesseur", TXiRelationProgressionProfesseur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationProgressionProfesseur(); }},
    {u"TXiRelationRemplacantMatiere", TXiRelationRemplacantMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationRemplacantMatiere(); }},
    {u"TXiRelationRessourceEleve", TXiRelationRessourceEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationRessourceEleve(); }},
    {u"TXiRelationSessionDeStageRessource", TXiRelationSessionDeStageRessource::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationSessionDeStageRessource(); }},
    {u"TXiRelationSessionRencontreProfSalle", TXiRelationSessionRencontreProfSalle::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationSessionRencontreProfSalle(); }},
    {u"TXiRelationSpecialiteEtablissement", TXiRelationSpecialiteEtablissement::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationSpecialiteEtablissement(); }},
    {u"TXiRelationTravailAFaireEleve", TXiRelationTravailAFaireEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationTravailAFaireEleve(); }},
    {u"TXiRencontre", TXiRencontre::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRencontre(); }},
    {u"TXiDisponibiliteRencontre", TXiDisponibiliteRencontre::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDisponibiliteRencontre(); }},
    {u"TXiRelationRencontreMatiere", TXiRelationRencontreMatiere::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationRencontreMatiere(); }},
    {u"TXiRelationRencontreResponsable", TXiRelationRencontreResponsable::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationRencontreResponsable(); }},
    {u"TXiReportPunition", TXiReportPunition::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiReportPunition(); }},
    {u"TXiSaisiePrecision", TXiSaisiePrecision::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSaisiePrecision(); }},
    {u"TXiService", TXiService::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiService(); }},
    {u"TXiAppreciation", TXiAppreciation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAppreciation(); }},
    {u"TXiAppreciationAnnuelle", TXiAppreciationAnnuelle::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAppreciationAnnuelle(); }},
    {u"TXiDevoir", TXiDevoir::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDevoir(); }},
    {u"TXiEvaluation", TXiEvaluation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiEvaluation(); }},
    {u"TXiRelationDevoirService", TXiRelationDevoirService::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationDevoirService(); }},
    {u"TXiNoteDEleve", TXiNoteDEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNoteDEleve(); }},
    {u"TXiRelationElevePilierDeCompetence", TXiRelationElevePilierDeCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationElevePilierDeCompetence(); }},
    {u"TXiInfosBrevetEleve", TXiInfosBrevetEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiInfosBrevetEleve(); }},
    {u"TXiRelationEleveCompetence", TXiRelationEleveCompetence::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveCompetence(); }},
    {u"TXiRelationEleveElementPilier", TXiRelationEleveElementPilier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveElementPilier(); }},
    {u"TXiRelationEleveSousItem", TXiRelationEleveSousItem::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveSousItem(); }},
    {u"TXiRelationEvaluationSousItem", TXiRelationEvaluationSousItem::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEvaluationSousItem(); }},
    {u"TXiRelationEvaluationEleve", TXiRelationEvaluationEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEvaluationEleve(); }},
    {u"TXiRelationPeriodeNotationService", TXiRelationPeriodeNotationService::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationPeriodeNotationService(); }},
    {u"TXiECTSEleve", TXiECTSEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiECTSEleve(); }},
    {u"TXiRelationEleveService", TXiRelationEleveService::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationEleveService(); }},
    {u"TXiServiceGEP", TXiServiceGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiServiceGEP(); }},
    {u"TXiRelationCoursServiceGEP", TXiRelationCoursServiceGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationCoursServiceGEP(); }},
    {u"TXiSimulation", TXiSimulation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSimulation(); }},
    {u"TXiCoefficientGeneral", TXiCoefficientGeneral::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCoefficientGeneral(); }},
    {u"TXiRelationClasseSimulation", TXiRelationClasseSimulation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationClasseSimulation(); }},
    {u"TXiSMSType", TXiSMSType::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSMSType(); }},
    {u"TXiAbsenceRepas", TXiAbsenceRepas::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAbsenceRepas(); }},
    {u"TXiCommunication", TXiCommunication::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiCommunication(); }},
    {u"TXiMotifAbsenceEleve", TXiMotifAbsenceEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMotifAbsenceEleve(); }},
    {u"TXiAbsenceEleve", TXiAbsenceEleve::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAbsenceEleve(); }},
    {u"TXiAbsenceInternat", TXiAbsenceInternat::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAbsenceInternat(); }},
    {u"TXiMotifRetard", TXiMotifRetard::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiMotifRetard(); }},
    {u"TXiAbsenceFormatGEP", TXiAbsenceFormatGEP::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiAbsenceFormatGEP(); }},
    {u"TXiNaturePunition", TXiNaturePunition::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNaturePunition(); }},
    {u"TXiNatureSanction", TXiNatureSanction::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiNatureSanction(); }},
    {u"TXiPunition", TXiPunition::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiPunition(); }},
    {u"TXiProgrammationPunition", TXiProgrammationPunition::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiProgrammationPunition(); }},
    {u"TXiRetard", TXiRetard::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRetard(); }},
    {u"TXiSanction", TXiSanction::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSanction(); }},
    {u"TXiElementDossier", TXiElementDossier::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiElementDossier(); }},
    {u"TXiSMSEnvoye", TXiSMSEnvoye::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSMSEnvoye(); }},
    {u"TXiStage", TXiStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStage(); }},
    {u"TXiDatesStage", TXiDatesStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiDatesStage(); }},
    {u"TXiRelationStageMaitreDeStage", TXiRelationStageMaitreDeStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationStageMaitreDeStage(); }},
    {u"TXiRelationStageProfesseur", TXiRelationStageProfesseur::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationStageProfesseur(); }},
    {u"TXiStatsUtilisateurInternet", TXiStatsUtilisateurInternet::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiStatsUtilisateurInternet(); }},
    {u"TXiSuiviAbsenceRetard", TXiSuiviAbsenceRetard::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSuiviAbsenceRetard(); }},
    {u"TXiSuiviStage", TXiSuiviStage::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiSuiviStage(); }},
    {u"TXiViolation", TXiViolation::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiViolation(); }},
    {u"TXiRelationViolationCours", TXiRelationViolationCours::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiRelationViolationCours(); }},
    {u"TXiVisaCahierDeTexte", TXiVisaCahierDeTexte::StaticClass(),
     [](const TBaseXiTrv& ABase) -> TXiClientServeur_* { return ABase.XiVisaCahierDeTexte(); }},
};

struct CasParametres {
  const char16_t* Nom;
  TParametresBase* (*Accesseur)(const TBaseXiTrv&);
};

// The creation order of the parameter blocks.
const CasParametres kParametres[] = {
    {u"TParametresAbsenceEleve",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresAbsenceEleve(); }},
    {u"TParametresBrevet", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresBrevet(); }},
    {u"TParametresContact", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresContact(); }},
    {u"TParametresDEP", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresDEP(); }},
    {u"TParametresExportNotanet",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresExportNotanet(); }},
    {u"TParametresGEP", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresGEP(); }},
    {u"TParametresGrille", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresGrille(); }},
    {u"TParametresAnnee", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresAnnee(); }},
    {u"TParametresCalculateur",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresCalculateur(); }},
    {u"TParametresConfiguration",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresConfiguration(); }},
    {u"TParametresIdentite", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresIdentite(); }},
    {u"TParametresImpression",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresImpression(); }},
    {u"TParametresLibelle", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresLibelle(); }},
    {u"TParametresMonoposte", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresMonoposte(); }},
    {u"TParametresNotation", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresNotation(); }},
    {u"TParametresPrevisionnel",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresPrevisionnel(); }},
    {u"TParametresTessarin", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresTessarin(); }},
    {u"TParametresPropriete", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresPropriete(); }},
    {u"TParametresRessources",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresRessources(); }},
    {u"TParametresSite", [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresSite(); }},
    {u"TParametresStatistiques",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresStatistiques(); }},
    {u"TParametresTachesAuto",
     [](const TBaseXiTrv& ABase) -> TParametresBase* { return ABase.ParametresTachesAuto(); }},
};

struct CasGenre {
  const TTypeInfo* Genre;
  int64_t Valeur;
  TClass Classe;
};

// Every association of a genre value with the table of its articles.
const CasGenre kGenres[] = {
    {&TypeInfo_TypeCauseAnnulationCours, static_cast<int64_t>(cacAbsence), TXiAbsenceRessource::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Responsable), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_Personnel), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_MaitreDeStage), TXiMaitreDeStage::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_IPR), TXiInspecteurPedagogique::StaticClass()},
    {&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(GIM_RespEntreprise), TXiEntreprise::StaticClass()},
    {&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Classe), TXiClasse::StaticClass()},
    {&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Salle), TXiSalle::StaticClass()},
    {&TypeInfo_TypeGenreArticleDispo, static_cast<int64_t>(GA_Cours), TXiCours::StaticClass()},
    {&TypeInfo_TypeGenreGenerationAutomatiquePartie, static_cast<int64_t>(GAPMatiere), TXiMatiere::StaticClass()},
    {&TypeInfo_TypeGenreRelationRessourceGEP, static_cast<int64_t>(tgr_ClassePartie), TXiDivisionGEP::StaticClass()},
    {&TypeInfo_TypeGenreRelationRessourceGEP, static_cast<int64_t>(tgr_GroupeComposante), TXiGroupeGEP::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Classe), TXiClasse::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Matiere), TXiMatiere::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Groupe), TXiGroupe::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Salle), TXiSalle::StaticClass()},
    {&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Cours), TXiCours::StaticClass()},
    {&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Groupe), TXiGroupe::StaticClass()},
    {&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Classe), TXiClasse::StaticClass()},
    {&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::PartieDivision),
     TXiPartieDeClasse::StaticClass()},
    {&TypeInfo_TypeGenreRessource, static_cast<int64_t>(TypeGenreRessource::Salle), TXiSalle::StaticClass()},
    {&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(MatiereQeL), TXiMatiere::StaticClass()},
    {&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(ProfQeL), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(ClasseQeL), TXiClasse::StaticClass()},
    {&TypeInfo_TypeCorrespondanceRessourceQeL, static_cast<int64_t>(GroupeQeL), TXiGroupe::StaticClass()},
    {&TypeInfo_TypeGenreGroupeServiceGEP, static_cast<int64_t>(EstUneDivisionGEP), TXiDivisionGEP::StaticClass()},
    {&TypeInfo_TypeGenreGroupeServiceGEP, static_cast<int64_t>(EstUnGroupeGEP), TXiGroupeGEP::StaticClass()},
    {&TypeInfo_TypeGenreService, static_cast<int64_t>(GS_SousMatiere), TXiSousMatiere::StaticClass()},
    {&TypeInfo_TypeGenreService, static_cast<int64_t>(GS_Matiere), TXiMatiere::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(ProfesseurEx), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(GroupeEx), TXiGroupe::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(ClasseEx), TXiClasse::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(PartieEx), TXiPartieDeClasse::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(SalleEx), TXiSalle::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(EleveEx), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(ResponsableEx), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(PersonnelEx), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreAbsence, static_cast<int64_t>(T_Absence), TXiMotifAbsenceEleve::StaticClass()},
    {&TypeInfo_TypeGenreAbsence, static_cast<int64_t>(T_Retard), TXiMotifRetard::StaticClass()},
    {&TypeInfo_TypeGenreClasseHistorique, static_cast<int64_t>(CH_Classe), TXiClasse::StaticClass()},
    {&TypeInfo_TypeGenreClasseHistorique, static_cast<int64_t>(CH_ClasseHistorique),
     TXiClasseHistorique::StaticClass()},
    {&TypeInfo_TypeGenreEleveHistorique, static_cast<int64_t>(EH_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreEleveHistorique, static_cast<int64_t>(EH_EleveHistorique), TXiEleveHistorique::StaticClass()},
    {&TypeInfo_TypeGenreProfesseurHistorique, static_cast<int64_t>(PH_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreProfesseurHistorique, static_cast<int64_t>(PH_ProfesseurHistorique),
     TXiProfesseurHistorique::StaticClass()},
    {&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Parent), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Entreprise), TXiMaitreDeStage::StaticClass()},
    {&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Academie), TXiInspecteurPedagogique::StaticClass()},
    {&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Etablissement), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Classe), TXiClasse::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Groupe), TXiGroupe::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Parent), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_MaitreDeStage),
     TXiMaitreDeStage::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Inspecteur),
     TXiInspecteurPedagogique::StaticClass()},
    {&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(InternetPublic_Personnel), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreRessourcePhoto, static_cast<int64_t>(PHOTO_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreRessourcePhoto, static_cast<int64_t>(PHOTO_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreRessourcePhoto, static_cast<int64_t>(PHOTO_Personnel), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Responsable), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeParticipantConseil, static_cast<int64_t>(PC_Personnel), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_GroupeUtilisateur),
     TXiCopieGroupeUtilisateur::StaticClass()},
    {&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_Utilisateur), TXiCopieUtilisateur::StaticClass()},
    {&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_ProfilProfesseur),
     TXiAutorisationProfesseur::StaticClass()},
    {&TypeInfo_TypeGenrePrecisionDroitPour, static_cast<int64_t>(GPDP_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenrePrecisionDroitSur, static_cast<int64_t>(GPDS_Cours), TXiCours::StaticClass()},
    {&TypeInfo_TypeGenrePrecisionDroitSur, static_cast<int64_t>(GPDS_Salle), TXiSalle::StaticClass()},
    {&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_President), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_Eleve), TXiEleve::StaticClass()},
    {&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_Responsable), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeGenreConvocationConseil, static_cast<int64_t>(GCC_AutrePersonnel), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Absence), TXiAbsenceEleve::StaticClass()},
    {&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Retard), TXiRetard::StaticClass()},
    {&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Dispense), TXiDispense::StaticClass()},
    {&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Punition), TXiPunition::StaticClass()},
    {&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Sanction), TXiSanction::StaticClass()},
    {&TypeInfo_TypeGenreElementDossier, static_cast<int64_t>(GE_Communication), TXiCommunication::StaticClass()},
    {&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_Absence), TXiAbsenceEleve::StaticClass()},
    {&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_Retard), TXiRetard::StaticClass()},
    {&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_AbsenceRepas), TXiAbsenceRepas::StaticClass()},
    {&TypeInfo_TypeGenreAbsenceRetard, static_cast<int64_t>(GAR_AbsenceInternat), TXiAbsenceInternat::StaticClass()},
    {&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Session), TXiSessionRencontre::StaticClass()},
    {&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Responsable), TXiResponsable::StaticClass()},
    {&TypeInfo_TypeGenreRencontre, static_cast<int64_t>(GR_Rencontre), TXiRencontre::StaticClass()},
    {&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Inspecteur), TXiInspecteurPedagogique::StaticClass()},
    {&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Personnel), TXiPersonnel::StaticClass()},
    {&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Professeur), TXiProfesseur::StaticClass()},
    {&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_ProfesseurHistorique),
     TXiProfesseurHistorique::StaticClass()},
    {&TypeInfo_TypeGenreEvaluation, static_cast<int64_t>(tGE_Evaluation), TXiEvaluation::StaticClass()},
    {&TypeInfo_TypeGenreEvaluation, static_cast<int64_t>(tGE_EvaluationHistorique),
     TXiEvaluationHistorique::StaticClass()},
    {&TypeInfo_TypeGenreElementCDT, static_cast<int64_t>(tGECDT_ContenuDeCours), TXiContenuDeCours::StaticClass()},
    {&TypeInfo_TypeGenreElementCDT, static_cast<int64_t>(tGECDT_TravailAFaire), TXiTravailAFaire::StaticClass()},
    {&TypeInfo_TypeGenreClasseurEdition, static_cast<int64_t>(GCE_CahierDeTexte), TXiCahierDeTexte::StaticClass()},
    {&TypeInfo_TypeGenreClasseurEdition, static_cast<int64_t>(GCE_Progression), TXiDossierProgression::StaticClass()},
};

}  // namespace

TEST(BaseXiTrv, CreeLesParametresDansLOrdre) {
  TBaseXiTrv& base = Base();
  ASSERT_EQ(base.NbParametres(), 22);
  for (int32_t i = 0; i < 22; ++i) {
    SCOPED_TRACE(VersUtf8(kParametres[i].Nom));
    TParametresBase* parametres = base.GetParametresParRang(i);
    EXPECT_EQ(VersUtf8(parametres->ClassType()->Nom), VersUtf8(kParametres[i].Nom));
    EXPECT_EQ(kParametres[i].Accesseur(base), parametres);
  }
}

TEST(BaseXiTrv, CreeLesTablesDansLOrdre) {
  TBaseXiTrv& base = Base();
  ASSERT_EQ(std::size(kTables), 323u);
  ASSERT_EQ(base.NbTables(), 323);
  for (int32_t i = 0; i < 323; ++i) {
    SCOPED_TRACE(VersUtf8(kTables[i].Nom));
    TXiClientServeur_* table = base.GetTableParRang(i);
    EXPECT_EQ(Nom(table->ClassType()), VersUtf8(kTables[i].Nom));
    EXPECT_EQ(kTables[i].Classe, table->ClassType());
  }
}

TEST(BaseXiTrv, GetTableRendLaTableDeLAccesseur) {
  TBaseXiTrv& base = Base();
  for (const CasTable& cas : kTables) {
    SCOPED_TRACE(VersUtf8(cas.Nom));
    TXiClientServeur_* table = cas.Accesseur(base);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(base.GetTable(cas.Classe), table);
  }
}

TEST(BaseXiTrv, AssocieChaqueValeurDeGenreASaTable) {
  TBaseXiTrv& base = Base();
  TAssocParGenreValeurEtTable* assoc = base.AssocParGenreValeurEtTable();
  std::vector<const TTypeInfo*> genres;
  for (const CasGenre& cas : kGenres) {
    SCOPED_TRACE(VersUtf8(cas.Genre->Nom) + " " + std::to_string(cas.Valeur));
    EXPECT_EQ(assoc->TableDuGenre(cas.Genre, cas.Valeur), base.GetTable(cas.Classe));
    if (std::find(genres.begin(), genres.end(), cas.Genre) == genres.end()) genres.push_back(cas.Genre);
  }
  EXPECT_EQ(genres.size(), 29u);
  // A value that is listed nowhere stays without a table.
  EXPECT_EQ(assoc->TableDuGenre(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(FAM_Aucun)), nullptr);
  EXPECT_EQ(assoc->TableDuGenre(&TypeInfo_TypeGenreIndividu, static_cast<int64_t>(tGI_Administratif)), nullptr);
  EXPECT_EQ(assoc->TableDuGenre(&TypeInfo_TypeGenreEspace, static_cast<int64_t>(Espace_Commun)), nullptr);
  EXPECT_EQ(assoc->TableDuGenre(&TypeInfo_TypeGenreRessourceEx, static_cast<int64_t>(InvalideEx)), nullptr);
}

TEST(BaseXiTrv, GettersDeGenre) {
  TBaseXiTrv& base = Base();
  EXPECT_EQ(base.GetTableDeGenreRessource(TypeGenreRessource::PartieDivision), base.XiPartieDeClasse());
  EXPECT_EQ(base.GetTableDeGenreRessource(TypeGenreRessource::Salle), base.XiSalle());
  EXPECT_EQ(base.GetTableDeGenreRencontre(GR_Aucun), nullptr);
  EXPECT_EQ(base.GetTableDeGenreRencontre(GR_Rencontre), base.XiRencontre());
  EXPECT_EQ(base.GetTableDeGenreConvocationConseil(GCC_President), base.XiPersonnel());
  EXPECT_EQ(base.GetTableDeGenreConvocationConseil(GCC_AutrePersonnel), base.XiPersonnel());
  EXPECT_EQ(base.GetTableDeGenreArticleDispo(GA_Cours), base.XiCours());
  EXPECT_EQ(base.GetTableDeGenreRessourceEx(PersonnelEx), base.XiPersonnel());
  EXPECT_EQ(base.GetTableDeGenreRessourceEx(InvalideEx), nullptr);
  EXPECT_EQ(base.GetTableDeGenreFamille(FAM_Aucun), nullptr);
  EXPECT_EQ(base.GetTableDeGenreFamille(FAM_Cours), base.XiCours());
  EXPECT_EQ(base.GetTableDeParticipantConseil(PC_Responsable), base.XiResponsable());
}

TEST(BaseXiTrv, ClassesDesTablesAPurger) {
  const std::vector<TClass> attendues = {TXiCoordonnees::StaticClass(),          TXiAuthentifiant::StaticClass(),
                                         TXiContraintesProfesseur::StaticClass(), TXiContraintesClasse::StaticClass(),
                                         TXiContenuDeCours::StaticClass(),        TXiTravailAFaire::StaticClass()};
  EXPECT_EQ(Base().ClassesTablesAPurger(), attendues);
}

namespace {

// A fresh base whose rows the purge may delete.
struct BasePurge {
  BasePurge() : Base(TBaseXi::Creer<TBaseXiTrvTest>(1)) {}

  uint32_t CreerDossierMedical(const char16_t* AMedecin) {
    TypeDossierMedical dossier;
    Base->XiDossierMedical()->InitialiserArticle(dossier);
    dossier.NomMedecin = AMedecin;
    return Base->XiDossierMedical()->Creer(dossier);
  }
  uint32_t CreerInfoMedicale(const char16_t* ALibelle) {
    TypeInfoMedicale info;
    Base->XiInfoMedicale()->InitialiserArticle(info);
    info.Libelle = ALibelle;
    return Base->XiInfoMedicale()->Creer(info);
  }
  uint32_t CreerRelation(uint32_t ADossier, uint32_t AInfo) {
    TypeRelationDossierInfoMedical relation;
    Base->XiRelationDossierInfoMedical()->InitialiserArticle(relation);
    relation.NumeroDossierMedical = ADossier;
    relation.NumeroInfoMedicale = AInfo;
    return Base->XiRelationDossierInfoMedical()->Creer(relation);
  }
  uint32_t CreerCoordonnees(const char16_t* AEmail) {
    TypeCoordonnees coordonnees;
    Base->XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Email = AEmail;
    return Base->XiCoordonnees()->Creer(coordonnees);
  }
  uint32_t CreerAuthentifiant(const Chaine& ALogin) {
    TypeAuthentifiant authentifiant;
    Base->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.Login.SetLogin(ALogin);
    return Base->XiAuthentifiant()->Creer(authentifiant);
  }
  uint32_t CreerRegimeSortie() {
    TypeRegimeSortie regime;
    Base->XiRegimeSortie()->InitialiserArticle(regime);
    return Base->XiRegimeSortie()->Creer(regime);
  }
  // A pupil with the rows a pupil needs (its two logins, an exit rule).
  uint32_t CreerEleve(const Chaine& ANom, uint32_t ADossier, uint32_t ACoordonnees) {
    TypeEleve eleve;
    Base->XiEleve()->InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = CreerAuthentifiant(ANom + u".eleve");
    eleve.NumeroAuthentifiantENT = CreerAuthentifiant(ANom + u".ent");
    eleve.ScolariteActive.NumeroRegimeSortie = CreerRegimeSortie();
    eleve.NumeroDossierMedical = ADossier;
    eleve.NumeroCoordonnees = ACoordonnees;
    return Base->XiEleve()->Creer(eleve);
  }

  std::unique_ptr<TBaseXiTrvTest> Base;
};

}  // namespace

TEST(BaseXiTrv, PurgeLesDossiersMedicauxSansEleve) {
  BasePurge b;
  const uint32_t info = b.CreerInfoMedicale(u"Asthme");
  const uint32_t seul = b.CreerDossierMedical(u"Dr Seul");
  const uint32_t suivi = b.CreerDossierMedical(u"Dr Suivi");
  const uint32_t relationSeul = b.CreerRelation(seul, info);
  const uint32_t relationSuivi = b.CreerRelation(suivi, info);
  b.CreerEleve(u"DUPONT", suivi, 0);

  b.Base->PurgerArticlesNonReferences();

  EXPECT_FALSE(b.Base->XiDossierMedical()->ArticleExiste(seul));
  EXPECT_FALSE(b.Base->XiRelationDossierInfoMedical()->ArticleExiste(relationSeul));
  EXPECT_TRUE(b.Base->XiDossierMedical()->ArticleExiste(suivi));
  EXPECT_TRUE(b.Base->XiRelationDossierInfoMedical()->ArticleExiste(relationSuivi));
  EXPECT_TRUE(b.Base->XiInfoMedicale()->ArticleExiste(info));
}

TEST(BaseXiTrv, PurgeLesCoordonneesNonReferencees) {
  BasePurge b;
  const uint32_t libres = b.CreerCoordonnees(u"libre@exemple.fr");
  const uint32_t tenues = b.CreerCoordonnees(u"eleve@exemple.fr");
  b.CreerEleve(u"MARTIN", 0, tenues);

  b.Base->PurgerArticlesNonReferences();

  EXPECT_FALSE(b.Base->XiCoordonnees()->ArticleExiste(libres));
  EXPECT_TRUE(b.Base->XiCoordonnees()->ArticleExiste(tenues));
}

TEST(BaseXiTrv, InitialiserParametresPrendLaGrilleDuPays) {
  BasePurge b;
  TypeValeursParDefautGrille valeurs;
  InitialiserValeursParDefautGrille(valeurs);
  ASSERT_GT(valeurs.SequencesParJour * valeurs.PlacesParSequence, 1u);

  b.Base->InitialiserParametres();

  TParametresGrille* grille = b.Base->ParametresGrille();
  EXPECT_EQ(grille->GetSequencesParJour(), valeurs.SequencesParJour);
  EXPECT_EQ(grille->GetPlacesParSequence(), valeurs.PlacesParSequence);
  EXPECT_EQ(grille->GetPremierJourSemaine(), valeurs.PremierJourSemaine);
  TParametresSite attendu;
  attendu.Initialiser(valeurs.SequencesParJour * valeurs.PlacesParSequence);
  TParametresSite* site = b.Base->ParametresSite();
  for (int32_t pause = 1; pause <= TParametresSite::cNbPauses; ++pause) {
    EXPECT_EQ(site->GetPause(pause).Place, attendu.GetPause(pause).Place);
  }
  EXPECT_EQ(site->GetMaxTransitions(0), attendu.GetMaxTransitions(0));
}

TEST(BaseXiTrv, InitialiserParametresAvecUneAutreGrille) {
  BasePurge b;
  TypeValeursParDefautGrille valeurs;
  InitialiserValeursParDefautGrille(valeurs);
  valeurs.SequencesParJour = 5;
  valeurs.PlacesParSequence = 2;

  b.Base->InitialiserParametresAvecGrille(valeurs);

  EXPECT_EQ(b.Base->ParametresGrille()->GetSequencesParJour(), 5u);
  EXPECT_EQ(b.Base->ParametresGrille()->GetPlacesParSequence(), 2u);
  // Ten places a day: breaks at places 1, 5 and 9, three moves a day.
  TParametresSite* site = b.Base->ParametresSite();
  EXPECT_EQ(site->GetPause(1).Place, 1u);
  EXPECT_EQ(site->GetPause(2).Place, 5u);
  EXPECT_EQ(site->GetPause(3).Place, 9u);
  EXPECT_EQ(site->GetMaxTransitions(0), 3);
  EXPECT_EQ(site->GetMaxTransitions(1), 3);
}

}  // namespace BaseXiTrvTest
