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
#include "services/administrative-import/ImplServiceTrv_AbsenceFormatGEP.h"
#include "services/administrative-import/ImplServiceTrv_AlternanceGEP.h"
#include "services/administrative-import/ImplServiceTrv_CoordonneesMemoire.h"
#include "services/administrative-import/ImplServiceTrv_EleveGEP.h"
#include "services/administrative-import/ImplServiceTrv_GEPDivisions.h"
#include "services/administrative-import/ImplServiceTrv_GEPMatieres.h"
#include "services/administrative-import/ImplServiceTrv_GestionImportation.h"
#include "services/administrative-import/ImplServiceTrv_ProfesseurGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationCoursServiceGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationDivisionMEFGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationGroupeEleveGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationMatiereEleveGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationMatiereMEFGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/administrative-import/ImplServiceTrv_ResponsableGEP.h"
#include "services/administrative-import/ImplServiceTrv_SalleGEP.h"
#include "services/administrative-import/ImplServiceTrv_ServiceGEP.h"
#include "services/communication/ImplServiceCP_LiveEdu.h"
#include "services/communication/ImplServiceCP_RapportDImport.h"
#include "services/communication/ImplServiceTrv_DocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_Entete.h"
#include "services/communication/ImplServiceTrv_GestionExportDonneesVersENT.h"
#include "services/communication/ImplServiceTrv_InternetAliment.h"
#include "services/communication/ImplServiceTrv_InternetCategorie.h"
#include "services/communication/ImplServiceTrv_InternetEnumere.h"
#include "services/communication/ImplServiceTrv_InternetEvenement.h"
#include "services/communication/ImplServiceTrv_InternetInfosDiverses.h"
#include "services/communication/ImplServiceTrv_InternetListeReponse.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualitePublic.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementPublic.h"
#include "services/communication/ImplServiceTrv_InternetRelationRepasAliment.h"
#include "services/communication/ImplServiceTrv_InternetRepas.h"
#include "services/communication/ImplServiceTrv_InternetReponseQuest.h"
#include "services/communication/ImplServiceTrv_LettreEnvoyee.h"
#include "services/communication/ImplServiceTrv_LettreType.h"
#include "services/communication/ImplServiceTrv_LiveEduUtilisateur.h"
#include "services/communication/ImplServiceTrv_MailType.h"
#include "services/communication/ImplServiceTrv_PublicationSurInternet.h"
#include "services/communication/ImplServiceTrv_SMSEnvoye.h"
#include "services/communication/ImplServiceTrv_SMSType.h"
#include "services/communication/ImplServiceTrv_StatsPageInternet.h"
#include "services/communication/ImplServiceTrv_StatsUtilisateurInternet.h"
#include "services/forecast/ImplServiceTrv_AvisOrientation.h"
#include "services/forecast/ImplServiceTrv_CommentaireOrientation.h"
#include "services/forecast/ImplServiceTrv_ModeleOrientation.h"
#include "services/forecast/ImplServiceTrv_Option.h"
#include "services/forecast/ImplServiceTrv_Orientation.h"
#include "services/forecast/ImplServiceTrv_OrientationEleve.h"
#include "services/forecast/ImplServiceTrv_ProfesseurPrevisionnel.h"
#include "services/forecast/ImplServiceTrv_RelationClassePrevMEF.h"
#include "services/forecast/ImplServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/forecast/ImplServiceTrv_RelationEtablissementLV1.h"
#include "services/forecast/ImplServiceTrv_RelationMatiereEleve.h"
#include "services/forecast/ImplServiceTrv_RelationMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationMetaMatiereEleve.h"
#include "services/forecast/ImplServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/forecast/ImplServiceTrv_RelationOptionEtablissement.h"
#include "services/forecast/ImplServiceTrv_RelationOrientationEtablissement.h"
#include "services/forecast/ImplServiceTrv_RelationOrientationNiveau.h"
#include "services/forecast/ImplServiceTrv_RelationProfesseurPrevisionnel.h"
#include "services/forecast/ImplServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationServicesPrevisionnels.h"
#include "services/forecast/ImplServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/forecast/ImplServiceTrv_RelationSpecialiteOption.h"
#include "services/forecast/ImplServiceTrv_RelationStructureMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/forecast/ImplServiceTrv_SecteurDActivite.h"
#include "services/forecast/ImplServiceTrv_ServicePrevisionnel.h"
#include "services/forecast/ImplServiceTrv_Specialite.h"
#include "services/forecast/ImplServiceTrv_StructureClassePrev.h"
#include "services/forecast/ImplServiceTrv_StructurePRV.h"
#include "services/forecast/ImplServiceTrv_StructuresPrevisionnelles.h"
#include "services/internships/ImplServiceTrv_DomaineProfessionnel.h"
#include "services/internships/ImplServiceTrv_Entreprise.h"
#include "services/internships/ImplServiceTrv_FonctionEntreprise.h"
#include "services/internships/ImplServiceTrv_MaitreDeStage.h"
#include "services/internships/ImplServiceTrv_Metier.h"
#include "services/internships/ImplServiceTrv_OffreDeStage.h"
#include "services/internships/ImplServiceTrv_RelationEntrepriseMetier.h"
#include "services/internships/ImplServiceTrv_RelationSessionDeStageRessource.h"
#include "services/internships/ImplServiceTrv_RelationStageMaitreDeStage.h"
#include "services/internships/ImplServiceTrv_RelationStageProfesseur.h"
#include "services/internships/ImplServiceTrv_SessionDeStage.h"
#include "services/internships/ImplServiceTrv_SiegeSocial.h"
#include "services/internships/ImplServiceTrv_Stage.h"
#include "services/internships/ImplServiceTrv_SuiviStage.h"
#include "services/internships/ImplServiceTrv_SujetDeStage.h"
#include "services/internships/ImplServiceTrv_TypeDeStage.h"
#include "services/lesson-book/ImplServiceTrv_CahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_CategorieCahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_ContenuDeCours.h"
#include "services/lesson-book/ImplServiceTrv_DocumentJoint.h"
#include "services/lesson-book/ImplServiceTrv_DossierProgression.h"
#include "services/lesson-book/ImplServiceTrv_ModeleTravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_Progression.h"
#include "services/lesson-book/ImplServiceTrv_RelationCahierDeTexteElement.h"
#include "services/lesson-book/ImplServiceTrv_RelationDocumentJointTAF.h"
#include "services/lesson-book/ImplServiceTrv_RelationDossierProgression.h"
#include "services/lesson-book/ImplServiceTrv_RelationDossierProgressionElement.h"
#include "services/lesson-book/ImplServiceTrv_RelationProgressionProfesseur.h"
#include "services/lesson-book/ImplServiceTrv_RelationTravailAFaireEleve.h"
#include "services/lesson-book/ImplServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_VisaCahierDeTexte.h"
#include "services/marks/ImplServiceTrv_Appreciation.h"
#include "services/marks/ImplServiceTrv_AppreciationAnnuelle.h"
#include "services/marks/ImplServiceTrv_AppreciationGenerique.h"
#include "services/marks/ImplServiceTrv_AvisChefDEtablissement.h"
#include "services/marks/ImplServiceTrv_Bulletin.h"
#include "services/marks/ImplServiceTrv_CoefficientGeneral.h"
#include "services/marks/ImplServiceTrv_Competence.h"
#include "services/marks/ImplServiceTrv_Devoir.h"
#include "services/marks/ImplServiceTrv_ECTSEleve.h"
#include "services/marks/ImplServiceTrv_ElementPilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_Evaluation.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/marks/ImplServiceTrv_ExamenScolaire.h"
#include "services/marks/ImplServiceTrv_Historique.h"
#include "services/marks/ImplServiceTrv_InfosBrevetEleve.h"
#include "services/marks/ImplServiceTrv_JeuCoefficient.h"
#include "services/marks/ImplServiceTrv_MaquetteReleve.h"
#include "services/marks/ImplServiceTrv_Mention.h"
#include "services/marks/ImplServiceTrv_NiveauDAcquisition.h"
#include "services/marks/ImplServiceTrv_NoteDEleve.h"
#include "services/marks/ImplServiceTrv_NoteExamen.h"
#include "services/marks/ImplServiceTrv_Palier.h"
#include "services/marks/ImplServiceTrv_PeriodeNotation.h"
#include "services/marks/ImplServiceTrv_PilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_RelationClasseSimulation.h"
#include "services/marks/ImplServiceTrv_RelationDevoirService.h"
#include "services/marks/ImplServiceTrv_RelationEleveCompetence.h"
#include "services/marks/ImplServiceTrv_RelationEleveElementPilier.h"
#include "services/marks/ImplServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/marks/ImplServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_RelationEleveService.h"
#include "services/marks/ImplServiceTrv_RelationEleveSousItem.h"
#include "services/marks/ImplServiceTrv_RelationEvaluationEleve.h"
#include "services/marks/ImplServiceTrv_RelationEvaluationSousItem.h"
#include "services/marks/ImplServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/marks/ImplServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/marks/ImplServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationService.h"
#include "services/marks/ImplServiceTrv_RelationProfMetaMatiere.h"
#include "services/marks/ImplServiceTrv_Service.h"
#include "services/marks/ImplServiceTrv_Simulation.h"
#include "services/marks/ImplServiceTrv_SousItem.h"
#include "services/marks/ImplServiceTrv_SurMatiere.h"
#include "services/meetings/ImplServiceTrv_ConseilDeClasse.h"
#include "services/meetings/ImplServiceTrv_ConvocationConseil.h"
#include "services/meetings/ImplServiceTrv_CoursConseilDeClasse.h"
#include "services/meetings/ImplServiceTrv_CoursGenantSession.h"
#include "services/meetings/ImplServiceTrv_DisponibiliteRencontre.h"
#include "services/meetings/ImplServiceTrv_HoraireSession.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteConseil.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/meetings/ImplServiceTrv_RelationClasseSessionRencontre.h"
#include "services/meetings/ImplServiceTrv_RelationRencontreMatiere.h"
#include "services/meetings/ImplServiceTrv_RelationRencontreResponsable.h"
#include "services/meetings/ImplServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/meetings/ImplServiceTrv_Rencontre.h"
#include "services/meetings/ImplServiceTrv_SessionConseil.h"
#include "services/meetings/ImplServiceTrv_SessionRencontre.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_AutorisationPersonnel.h"
#include "services/people/ImplServiceTrv_AutorisationProfesseur.h"
#include "services/people/ImplServiceTrv_BasesProfesseurs.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_CopieUtilisateur.h"
#include "services/people/ImplServiceTrv_CorrespondanceENT.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/people/ImplServiceTrv_EleveHistorique.h"
#include "services/people/ImplServiceTrv_InspecteurPedagogique.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "services/people/ImplServiceTrv_Photos.h"
#include "services/people/ImplServiceTrv_PrecisionDroit.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "services/people/ImplServiceTrv_ProfesseurHistorique.h"
#include "services/people/ImplServiceTrv_Profession.h"
#include "services/people/ImplServiceTrv_Provenance.h"
#include "services/people/ImplServiceTrv_RelationEleveResponsable.h"
#include "services/people/ImplServiceTrv_RelationInspecteurDiscipline.h"
#include "services/people/ImplServiceTrv_RelationPersonnelRessource.h"
#include "services/people/ImplServiceTrv_RelationProfAHE.h"
#include "services/people/ImplServiceTrv_RelationProfMatiere.h"
#include "services/people/ImplServiceTrv_RelationProfNiveau.h"
#include "services/people/ImplServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/people/ImplServiceTrv_RelationProfessionSituation.h"
#include "services/people/ImplServiceTrv_RelationRemplacantMatiere.h"
#include "services/people/ImplServiceTrv_Responsable.h"
#include "services/people/ImplServiceTrv_Situation.h"
#include "services/people/ImplServiceTrv_Statut.h"
#include "services/people/ImplServiceTrv_StatutEleve.h"
#include "services/school-life/ImplServiceTrv_AbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_AbsenceInternat.h"
#include "services/school-life/ImplServiceTrv_AbsenceRepas.h"
#include "services/school-life/ImplServiceTrv_AbsenceRessource.h"
#include "services/school-life/ImplServiceTrv_ActeMedical.h"
#include "services/school-life/ImplServiceTrv_ActeurDossier.h"
#include "services/school-life/ImplServiceTrv_Communication.h"
#include "services/school-life/ImplServiceTrv_ControleDemiPension.h"
#include "services/school-life/ImplServiceTrv_Dispense.h"
#include "services/school-life/ImplServiceTrv_Dossier.h"
#include "services/school-life/ImplServiceTrv_DossierMedical.h"
#include "services/school-life/ImplServiceTrv_ElementDossier.h"
#include "services/school-life/ImplServiceTrv_InfoMedicale.h"
#include "services/school-life/ImplServiceTrv_LieuDossier.h"
#include "services/school-life/ImplServiceTrv_Media.h"
#include "services/school-life/ImplServiceTrv_MotifAbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_MotifAbsenceRessource.h"
#include "services/school-life/ImplServiceTrv_MotifDeSortie.h"
#include "services/school-life/ImplServiceTrv_MotifRetard.h"
#include "services/school-life/ImplServiceTrv_Nature.h"
#include "services/school-life/ImplServiceTrv_NaturePunition.h"
#include "services/school-life/ImplServiceTrv_NatureSanction.h"
#include "services/school-life/ImplServiceTrv_ObjetDossier.h"
#include "services/school-life/ImplServiceTrv_PassageInfirmerie.h"
#include "services/school-life/ImplServiceTrv_ProgrammationPunition.h"
#include "services/school-life/ImplServiceTrv_Punition.h"
#include "services/school-life/ImplServiceTrv_RegimeEleve.h"
#include "services/school-life/ImplServiceTrv_RegimeSortie.h"
#include "services/school-life/ImplServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/school-life/ImplServiceTrv_RelationDossierInfoMedical.h"
#include "services/school-life/ImplServiceTrv_ReportPunition.h"
#include "services/school-life/ImplServiceTrv_Retard.h"
#include "services/school-life/ImplServiceTrv_Sanction.h"
#include "services/school-life/ImplServiceTrv_SequenceAbsence.h"
#include "services/school-life/ImplServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/ImplServiceTrv_SymptomeMedical.h"
#include "services/structure/ImplServiceTrv_AnneePrecedente.h"
#include "services/structure/ImplServiceTrv_Classe.h"
#include "services/structure/ImplServiceTrv_ClasseHistorique.h"
#include "services/structure/ImplServiceTrv_Departement.h"
#include "services/structure/ImplServiceTrv_Discipline.h"
#include "services/structure/ImplServiceTrv_Etablissement.h"
#include "services/structure/ImplServiceTrv_EtablissementBase.h"
#include "services/structure/ImplServiceTrv_Filiere.h"
#include "services/structure/ImplServiceTrv_GenreEtablissement.h"
#include "services/structure/ImplServiceTrv_Groupe.h"
#include "services/structure/ImplServiceTrv_InformationBase.h"
#include "services/structure/ImplServiceTrv_MEF.h"
#include "services/structure/ImplServiceTrv_Matiere.h"
#include "services/structure/ImplServiceTrv_MetaMatiere.h"
#include "services/structure/ImplServiceTrv_Modalite.h"
#include "services/structure/ImplServiceTrv_ModaliteAffectation.h"
#include "services/structure/ImplServiceTrv_ModaliteService.h"
#include "services/structure/ImplServiceTrv_Niveau.h"
#include "services/structure/ImplServiceTrv_Parametres.h"
#include "services/structure/ImplServiceTrv_ParametresAnnee.h"
#include "services/structure/ImplServiceTrv_ParametresCascades.h"
#include "services/structure/ImplServiceTrv_ParametresConfiguration.h"
#include "services/structure/ImplServiceTrv_ParametresGrille.h"
#include "services/structure/ImplServiceTrv_ParametresImportQel.h"
#include "services/structure/ImplServiceTrv_ParametresTachesAuto.h"
#include "services/structure/ImplServiceTrv_PartieDeClasse.h"
#include "services/structure/ImplServiceTrv_Partition.h"
#include "services/structure/ImplServiceTrv_Pays.h"
#include "services/structure/ImplServiceTrv_PoleDisciplinaire.h"
#include "services/structure/ImplServiceTrv_Referentiels.h"
#include "services/structure/ImplServiceTrv_RelationClasseMEF.h"
#include "services/structure/ImplServiceTrv_RelationClasseMatiere.h"
#include "services/structure/ImplServiceTrv_RelationFamille.h"
#include "services/structure/ImplServiceTrv_RelationGroupeComposante.h"
#include "services/structure/ImplServiceTrv_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceTrv_RelationRessourceEleve.h"
#include "services/structure/ImplServiceTrv_SousFamille.h"
#include "services/structure/ImplServiceTrv_SousMatiere.h"
#include "services/structure/ImplServiceTrv_Ville.h"
#include "services/structure/ImplServiceTrv_Zone.h"
#include "services/structure/ImplServiceVlm_RelationRessourceEleve.h"
#include "services/timetable/ImplServiceTrv_Alternance.h"
#include "services/timetable/ImplServiceTrv_AnnulationCours.h"
#include "services/timetable/ImplServiceTrv_AnnulationCours_Direct.h"
#include "services/timetable/ImplServiceTrv_Calendrier.h"
#include "services/timetable/ImplServiceTrv_ContrainteMatiereClasse.h"
#include "services/timetable/ImplServiceTrv_Correspondance.h"
#include "services/timetable/ImplServiceTrv_Cours.h"
#include "services/timetable/ImplServiceTrv_Disponibilite.h"
#include "services/timetable/ImplServiceTrv_EtiquetteCours.h"
#include "services/timetable/ImplServiceTrv_InfosDemandeRemplacement.h"
#include "services/timetable/ImplServiceTrv_JourFerie.h"
#include "services/timetable/ImplServiceTrv_LibelleCours.h"
#include "services/timetable/ImplServiceTrv_ModificationRessource.h"
#include "services/timetable/ImplServiceTrv_PeriodeCalendrier.h"
#include "services/timetable/ImplServiceTrv_Ponderation.h"
#include "services/timetable/ImplServiceTrv_PrefsOptim.h"
#include "services/timetable/ImplServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/timetable/ImplServiceTrv_Publication.h"
#include "services/timetable/ImplServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/timetable/ImplServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/timetable/ImplServiceTrv_RelationCoursEtiquette.h"
#include "services/timetable/ImplServiceTrv_RelationCoursSubstitut.h"
#include "services/timetable/ImplServiceTrv_RelationProfsIncompatibles.h"
#include "services/timetable/ImplServiceTrv_RelationSalles.h"
#include "services/timetable/ImplServiceTrv_SaisiePrecision.h"
#include "services/timetable/ImplServiceTrv_Salle.h"
#include "services/timetable/ImplServiceTrv_Sequence.h"
#include "services/timetable/ImplServiceTrv_SequenceGrille.h"
#include "services/timetable/ImplServiceTrv_Site.h"
#include "services/timetable/ImplServiceTrv_TrajetSite.h"
#include "services/timetable/ImplServiceTrv_Violation.h"
#include "services/timetable/ImplServiceVlm_Cours.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "services/timetable/ImplServiceVlm_RelationCoursRessource.h"
#include "services/timetable/ImplServiceVlm_RessourceCours_Direct.h"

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
