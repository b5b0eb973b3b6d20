#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "queries/RequetesCP_Message.h"
#include "queries/RequetesVisu_AbsenceEleve.h"
#include "queries/RequetesVisu_Authentifiant.h"
#include "queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "queries/RequetesVisu_AuthentifiantResponsable.h"
#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Communication.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_Departement.h"
#include "queries/RequetesVisu_DomaineProfessionnel.h"
#include "queries/RequetesVisu_ElementDossier.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_EleveHistorique.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "queries/RequetesVisu_Etablissement.h"
#include "queries/RequetesVisu_EtablissementBase.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/RequetesVisu_Famille.h"
#include "queries/RequetesVisu_GroupeGEP.h"
#include "queries/RequetesVisu_InspecteurPedagogique.h"
#include "queries/RequetesVisu_Jour.h"
#include "queries/RequetesVisu_LienParente.h"
#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/RequetesVisu_Metier.h"
#include "queries/RequetesVisu_Option.h"
#include "queries/RequetesVisu_Pays.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Places.h"
#include "queries/RequetesVisu_PrecisionDroit.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_ProfesseurHistorique.h"
#include "queries/RequetesVisu_Profession.h"
#include "queries/RequetesVisu_Profils.h"
#include "queries/RequetesVisu_PublicationSurInternet.h"
#include "queries/RequetesVisu_Punition.h"
#include "queries/RequetesVisu_Regimes.h"
#include "queries/RequetesVisu_RelationEleveResponsable.h"
#include "queries/RequetesVisu_Responsable.h"
#include "queries/RequetesVisu_Ressource.h"
#include "queries/RequetesVisu_Retard.h"
#include "queries/RequetesVisu_Sanction.h"
#include "queries/RequetesVisu_Service.h"
#include "queries/RequetesVisu_SiegeSocial.h"
#include "queries/RequetesVisu_Situation.h"
#include "queries/RequetesVisu_Stage.h"
#include "queries/RequetesVisu_Ville.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_AbsenceRepas.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_AnnulationsCours.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Bulletin.h"
#include "queries/Requetes_CacheOccupation.h"
#include "queries/Requetes_CahierDeTexte.h"
#include "queries/Requetes_CalculDisponibilite.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Classe.h"
#include "queries/Requetes_Coefficient.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_Contraintes.h"
#include "queries/Requetes_Contrat.h"
#include "queries/Requetes_Coordonnees.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Devoir.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_Disponibilite.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_ElementDossier.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_EmploiDuTempsJV.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "queries/Requetes_Etablissement.h"
#include "queries/Requetes_EtablissementBase.h"
#include "queries/Requetes_EtiquetteCours.h"
#include "queries/Requetes_GAEV.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "queries/Requetes_Matiere.h"
#include "queries/Requetes_ModificationRessource.h"
#include "queries/Requetes_Niveau.h"
#include "queries/Requetes_PartiesDeClasse.h"
#include "queries/Requetes_Personnel.h"
#include "queries/Requetes_Photo.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_PrecisionDroit.h"
#include "queries/Requetes_Previsionnels.h"
#include "queries/Requetes_Punition.h"
#include "queries/Requetes_RegimeEleve.h"
#include "queries/Requetes_RelationElevePilierDeCompetence.h"
#include "queries/Requetes_RelationMatiereMEF.h"
#include "queries/Requetes_Rencontres.h"
#include "queries/Requetes_Ressource.h"
#include "queries/Requetes_Retard.h"
#include "queries/Requetes_Sconet.h"
#include "queries/Requetes_ServiceGEP.h"
#include "queries/Requetes_ServiceNotation.h"
#include "queries/Requetes_SessionDeStage.h"
#include "queries/Requetes_SessionsConseil.h"
#include "queries/Requetes_SousItem.h"
#include "queries/Requetes_SousItemEleve.h"
#include "queries/Requetes_Stage.h"
#include "queries/Requetes_StatsUtilisateurInternet.h"
#include "queries/Requetes_StructuresGEP.h"
#include "queries/Requetes_Substituts.h"
#include "queries/Requetes_SuiviAbsenceRetard.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"
#include "tables/settings/ParametresTrv_Tessarin.h"

// The query objects of the school base, in their creation order. Each one
// is made after every query object it takes. Several school queries work on
// the product's pupils and groups queries, which the product's base object
// makes through the two factories: anything else from a factory is refused
// (a factory that makes nothing leaves those queries without them).

void TBaseXiTrv::CreerRequetes() {
  TBaseXiTrv_Base::CreerRequetes();
  // Each object is registered before the next one is made: when a later
  // constructor raises, the base frees what was made.
  const auto enregistrer = [this](auto* ARequetes) {
    AjouterRequetes(ARequetes);
    return ARequetes;
  };
  FRequetesAlternance = enregistrer(new TRequetesAlternance(XiAlternance(), XiCalendrier(), XiCours(),
                                                            XiRelationAlternancePeriodeCalendrierCalendrier()));
  FRequetesAuthentifiantEleve = enregistrer(new TRequetesAuthentifiantEleve(XiAuthentifiant(), XiEleve()));
  FRequetesAuthentifiantInspecteur =
      enregistrer(new TRequetesAuthentifiantInspecteur(XiAuthentifiant(), XiInspecteurPedagogique()));
  FRequetesAuthentifiantMaitreDeStage =
      enregistrer(new TRequetesAuthentifiantMaitreDeStage(XiAuthentifiant(), XiMaitreDeStage()));
  FRequetesAuthentifiantPersonnel = enregistrer(new TRequetesAuthentifiantPersonnel(XiAuthentifiant(), XiPersonnel()));
  FRequetesAuthentifiantProfesseur =
      enregistrer(new TRequetesAuthentifiantProfesseur(XiAuthentifiant(), XiProfesseur()));
  FRequetesAuthentifiantResponsable =
      enregistrer(new TRequetesAuthentifiantResponsable(XiAuthentifiant(), XiResponsable()));
  FRequetesBulletin = enregistrer(new TRequetesBulletin(XiBulletin(), XiPeriodeNotation()));
  FRequetesCalculMoyenne = enregistrer(new TRequetesCalculMoyenne(ParametresNotation()));
  FRequetesCoefficient =
      enregistrer(new TRequetesCoefficient(XiService(), XiPeriodeNotation(), XiCoefficientGeneral()));
  FRequetesContraintes =
      enregistrer(new TRequetesContraintes(XiProfesseur(), XiContraintesProfesseur(), XiClasse(), XiContraintesClasse(),
                                           XiPartieDeClasse(), XiGroupe(), XiSalle()));
  FRequetesContrat = enregistrer(
      new TRequetesContrat(XiClasse(), XiContrat(), XiDivisionGEP(), XiGroupe(), XiRelationGroupeComposante()));
  FRequetesCoordonnees = enregistrer(new TRequetesCoordonnees(XiCoordonnees(), XiVille(), XiPays(), XiDepartement()));
  FRequetesDevoir = enregistrer(
      new TRequetesDevoir(XiDevoir(), XiService(), XiRelationDevoirService(), XiRelationPeriodeNotationClasse()));
  FRequetesDomaines = enregistrer(
      new TRequetesDomaines(XiCalendrier(), XiPeriodeCalendrier(), XiRelationAlternancePeriodeCalendrierCalendrier(),
                            XiJourFerie(), ParametresAnnee(), ParametresGrille(), ParametresConfiguration()));
  FRequetesDisponibilite = enregistrer(
      new TRequetesDisponibilite(XiProfesseur(), XiClasse(), XiSalle(), XiCours(), XiDisponibilite(),
                                 XiPartieDeClasse(), XiRelationSalles(), ParametresAnnee(), FRequetesDomaines));
  FRequetesEtablissement = enregistrer(new TRequetesEtablissement(XiEtablissement(), XiCoordonnees(), XiVille(),
                                                                  XiPays(), XiDepartement(), FRequetesCoordonnees));
  FRequetesEtablissementBase = enregistrer(new TRequetesEtablissementBase(
      XiEtablissement(), XiEtablissementBase(), XiCoordonnees(), FRequetesCoordonnees, FRequetesEtablissement));
  FRequetesIndisponibiliteParticipantConseil =
      enregistrer(new TRequetesIndisponibiliteParticipantConseil(XiIndisponibiliteParticipantConseil()));
  FRequetesMatiere = enregistrer(new TRequetesMatiere(XiMatiere(), XiMetaMatiere()));
  FRequetesMessage =
      enregistrer(new TRequetesMessage(XiFichierExterne(), XiLettreType(), XiLettreEnvoyee(), XiSMSType()));
  FRequetesPhoto = enregistrer(new TRequetesPhoto(XiProfesseur(), XiPersonnel(), XiEleve(), NumeroBase()));
  FRequetesPlaces =
      enregistrer(new TRequetesPlaces(XiJourFerie(), ParametresGrille(), ParametresAnnee(), ParametresLibelle()));
  FRequetesClasse =
      enregistrer(new TRequetesClasse(XiClasse(), XiPeriodeNotation(), XiRelationNiveauPeriodeNotation(),
                                      XiRelationPeriodeNotationClasse(), ParametresAnnee(), FRequetesPlaces));
  FRequetesCours = enregistrer(new TRequetesCours(
      XiAlternance(), XiProfesseur(), XiClasse(), XiPartieDeClasse(), XiSalle(),
      XiRelationAlternancePeriodeCalendrierCalendrier(), XiCalendrier(), XiRelationCoursRessource(), XiCours(),
      XiMatiere(), ParametresGrille(), ParametresAnnee(), FRequetesAlternance, FRequetesDomaines, FRequetesPlaces));
  FRequetesElementDossier =
      enregistrer(new TRequetesElementDossier(XiElementDossier(), XiAbsenceEleve(), XiCommunication(), XiDispense(),
                                              XiPunition(), XiRetard(), XiSanction(), FRequetesPlaces));
  FRequetesPrecisionDroit =
      enregistrer(new TRequetesPrecisionDroit(XiPrecisionDroit(), XiCopieUtilisateur(), XiCopieGroupeUtilisateur(),
                                              XiProfesseur(), XiAutorisationProfesseur(), XiCours(), XiSalle()));
  FRequetesPrevisionnels = enregistrer(new TRequetesPrevisionnels(
      XiCoursPrevisionnel(), XiPonderation(), XiServicePrevisionnel(), XiProfesseurPrevisionnel(),
      XiRelationProfesseurPrevisionnel(), XiAlignementMatierePrevisionnel(), XiClassePrev(), XiRelationClassePrevMEF(),
      XiRelationServicePrevisionnelMatiereMEF(), XiRelationMatiereMEF(), XiMEF(), XiStructurePRV(), XiDiscipline(),
      XiProfesseur(), XiMatiere(), XiStructureClassePrev(), XiRelationStructureServiceClassePrev(),
      XiAlignementPrevisionnel(), XiRelationStructureMatiereMEF(), ParametresGrille()));
  FRequetesRelationElevePilierDeCompetence = enregistrer(new TRequetesRelationElevePilierDeCompetence(
      XiRelationElevePilierDeCompetence(), XiElementPilierDeCompetence(), XiRelationEleveElementPilier(),
      XiCompetence(), XiSousItem(), XiRelationEvaluationSousItem(), XiRelationEleveCompetence(),
      XiRelationEleveSousItem(), XiRelationPalierPilierDeCompetence()));
  FRequetesRelationMatiereMEF = enregistrer(new TRequetesRelationMatiereMEF(
      XiRelationMatiereMEF(), XiRelationRelationsMatiereMEF(), XiMEF(), XiStructurePRV()));
  FRequetesRencontres =
      enregistrer(new TRequetesRencontres(XiRelationEleveResponsable(), XiRencontre(), XiSessionRencontre(),
                                          XiRelationRencontreResponsable(), XiPeriodeCalendrier()));
  FRequetesRessource = enregistrer(new TRequetesRessource(
      XiProfesseur(), XiGroupe(), XiClasse(), XiPartieDeClasse(), XiSalle(), XiRelationGroupeComposante(),
      XiRelationPartiesDeClasse(), XiRelationSalles(), FRequetesDomaines, AssocParGenreValeurEtTable()));
  FRequetesAbsenceRessource = enregistrer(new TRequetesAbsenceRessource(
      XiAbsenceRessource(), XiMotifAbsenceRessource(), XiJourFerie(), XiRelationAbsenceRessourceProf(),
      ParametresGrille(), ParametresAnnee(), FRequetesPlaces, FRequetesRessource));
  FRequetesCacheOccupation = enregistrer(new TRequetesCacheOccupation(
      XiProfesseur(), XiClasse(), XiPartieDeClasse(), XiSalle(), XiCours(), XiRelationCoursRessource(),
      ParametresGrille(), FRequetesDomaines, FRequetesRessource));
  FRequetesCoursDeRessource = enregistrer(new TRequetesCoursDeRessource(
      XiRelationCoursRessource(), XiRelationRessourceEleve(), XiRelationGroupeComposante(), XiCours(), XiMatiere(),
      XiAlternance(), XiSalle(), XiRelationSalles(), XiPartieDeClasse(), ParametresAnnee(), FRequetesPlaces,
      FRequetesRessource, FRequetesCours, FRequetesAlternance, FRequetesDomaines));
  FRequetesAnnulationsCours = enregistrer(new TRequetesAnnulationsCours(
      XiAnnulationCours(), XiCours(), XiRelationCoursSubstitut(), XiRelationCoursRessource(), XiAbsenceRessource(),
      FRequetesCoursDeRessource, FRequetesPlaces, FRequetesAbsenceRessource));
  FRequetesModificationRessource = enregistrer(
      new TRequetesModificationRessource(XiModificationRessource(), XiRelationRessourceEleve(), FRequetesRessource));
  FRequetesPartiesDeClasse =
      enregistrer(new TRequetesPartiesDeClasse(XiRelationGroupeComposante(), XiRelationCoursRessource(), XiCours(),
                                               XiPartieDeClasse(), FRequetesCoursDeRessource));
  FRequetesEleve = CreerRequetesEleve(XiRelationRessourceEleve(), XiRelationGroupeComposante(), XiClasse(), XiEleve(),
                                      XiPartieDeClasse(), XiGroupe(), XiEtablissementBase(),
                                      XiRelationPersonnelRessource(), ParametresAnnee(), FRequetesPartiesDeClasse);
  TRequetesEleveVlm* const requetesEleveVlm = TranstyperObjet<TRequetesEleveVlm>(FRequetesEleve);
  FRequetesEquipePedagogique = enregistrer(new TRequetesEquipePedagogique(
      XiProfesseur(), XiClasse(), XiPartieDeClasse(), XiRelationCoursRessource(), XiRelationRessourceEleve(),
      XiService(), ParametresAnnee(), FRequetesCours, requetesEleveVlm, FRequetesRessource, FRequetesCoursDeRessource));
  FRequetesAutorisation = enregistrer(new TRequetesAutorisation(
      XiAutorisationPersonnel(), XiAutorisationProfesseur(), XiPersonnel(), XiProfesseur(), XiClasse(),
      XiPilierDeCompetence(), XiService(), ParametresAnnee(), FRequetesEquipePedagogique));
  FRequetesGroupe = CreerRequetesGroupe(ParametresAnnee(), XiClasse(), XiGroupe(), XiNiveau(), XiPartieDeClasse(),
                                        XiRelationGroupeComposante(), XiRelationPersonnelRessource(), FRequetesEleve);
  TRequetesGroupeVlm* const requetesGroupeVlm = TranstyperObjet<TRequetesGroupeVlm>(FRequetesGroupe);
  FRequetesGAEV = enregistrer(new TRequetesGAEV(XiCours(), XiPartieDeClasse(), XiRelationCoursRessource(),
                                                XiRelationGroupeComposante(), XiRelationPartiesDeClasse(),
                                                FRequetesCours, FRequetesCoursDeRessource, requetesEleveVlm,
                                                requetesGroupeVlm, FRequetesPartiesDeClasse, FRequetesRessource));
  FRequetesNiveau = enregistrer(
      new TRequetesNiveau(XiClasse(), XiGroupe(), XiNiveau(), XiRelationCoursRessource(), requetesGroupeVlm));
  FRequetesPersonnel =
      enregistrer(new TRequetesPersonnel(XiClasse(), XiGroupe(), XiRelationPersonnelRessource(), requetesGroupeVlm));
  FRequetesRegimeEleve = enregistrer(
      new TRequetesRegimeEleve(XiClasse(), XiEleve(), XiRegimeEleve(), ParametresGrille(), requetesEleveVlm));
  FRequetesAbsenceRepas = enregistrer(
      new TRequetesAbsenceRepas(XiAbsenceRepas(), XiControleDemiPension(), XiRegimeEleve(), ParametresGrille(),
                                ParametresAnnee(), requetesEleveVlm, FRequetesPlaces, FRequetesRegimeEleve));
  FRequetesRetard =
      enregistrer(new TRequetesRetard(XiRetard(), ParametresGrille(), ParametresAnnee(), FRequetesPlaces));
  FRequetesSconet = enregistrer(new TRequetesSconet(XiResponsable(), XiEleve()));
  FRequetesServiceGEP =
      enregistrer(new TRequetesServiceGEP(XiRelationCoursServiceGEP(), XiServiceGEP(), XiGroupeGEP()));
  FRequetesServiceNotation = enregistrer(new TRequetesServiceNotation(
      XiClasse(), XiDevoir(), XiService(), XiPeriodeNotation(), XiRelationDevoirService(), XiMatiere(),
      XiRelationEleveService(), XiRelationPeriodeNotationService(), XiRelationPeriodeNotationClasse(),
      XiRelationProfMetaMatiere(), XiRelationNiveauMetaMatiere(), XiRelationNiveauPeriodeNotation(), XiMetaMatiere(),
      ParametresAnnee(), ParametresBrevet(), requetesEleveVlm, requetesGroupeVlm));
  FRequetesCompetence = enregistrer(new TRequetesCompetence(
      XiPalier(), XiPilierDeCompetence(), XiRelationPalierPilierDeCompetence(), XiCompetence(), XiSousItem(),
      XiClasse(), XiNiveau(), XiRelationClassePilierDeCompetence(), XiRelationElevePilierDeCompetence(), XiEvaluation(),
      XiRelationEvaluationSousItem(), XiEvaluationHistorique(), XiRelationEvaluationEleve(), XiService(),
      XiMetaMatiere(), XiInfosBrevetEleve(), XiRelationPersonnelRessource(), requetesEleveVlm, requetesGroupeVlm,
      FRequetesAutorisation, FRequetesServiceNotation, FRequetesEquipePedagogique));
  FRequetesCompetenceEleve = enregistrer(new TRequetesCompetenceEleve(
      XiNiveauDAcquisition(), XiPalier(), XiPilierDeCompetence(), XiRelationPalierPilierDeCompetence(),
      XiElementPilierDeCompetence(), XiCompetence(), XiSousItem(), XiMatiere(), XiEleve(),
      XiRelationElevePilierDeCompetence(), XiRelationEleveElementPilier(), XiRelationEleveCompetence(),
      XiRelationEleveSousItem(), XiEvaluation(), XiRelationEvaluationSousItem(), XiRelationEvaluationEleve(),
      XiRelationClassePilierDeCompetence(), XiInfosBrevetEleve(), XiService(), XiEvaluationHistorique(),
      ParametresAnnee(), requetesEleveVlm, FRequetesServiceNotation));
  FRequetesSessionDeStage =
      enregistrer(new TRequetesSessionDeStage(XiSessionDeStage(), XiDatesSession(), ParametresAnnee()));
  FRequetesSessionsConseil = enregistrer(new TRequetesSessionsConseil(
      XiSessionConseil(), XiConseilDeClasse(), XiCours(), XiCoursGenantSession(), XiRelationCoursRessource(),
      ParametresGrille(), ParametresAnnee(), FRequetesPlaces, FRequetesCoursDeRessource));
  FRequetesConseils = enregistrer(new TRequetesConseils(
      XiConseilDeClasse(), XiSessionConseil(), XiHoraireSession(), XiCours(), XiClasse(), XiRelationCoursRessource(),
      XiConvocationConseil(), XiPersonnel(), ParametresGrille(), FRequetesSessionsConseil));
  FRequetesSousItem = enregistrer(new TRequetesSousItem(XiPalier(), XiPilierDeCompetence(), XiSousItem(),
                                                        XiElementPilierDeCompetence(), XiCompetence()));
  FRequetesSousItemEleve = enregistrer(new TRequetesSousItemEleve(XiRelationEleveSousItem(), XiSousItem(),
                                                                  XiCompetence(), XiElementPilierDeCompetence()));
  FRequetesStage = enregistrer(new TRequetesStage(
      XiStage(), XiSessionDeStage(), XiRelationStageMaitreDeStage(), XiRelationStageProfesseur(), XiDatesStage(),
      XiRelationSessionDeStageRessource(), ParametresAnnee(), requetesEleveVlm, FRequetesPlaces));
  FRequetesStatsUtilisateurInternet =
      enregistrer(new TRequetesStatsUtilisateurInternet(XiStatsUtilisateurInternet(), ParametresAnnee()));
  FRequetesStructuresGEP = enregistrer(new TRequetesStructuresGEP(XiDivisionGEP(), XiRelationGroupeDivisionGEP(),
                                                                  XiRelationGroupeEleveGEP(), XiEleveGEP()));
  FRequetesSubstituts = enregistrer(
      new TRequetesSubstituts(XiCours(), XiRelationCoursSubstitut(), XiRelationCoursRessource(), XiAnnulationCours(),
                              ParametresAnnee(), FRequetesRessource, FRequetesCoursDeRessource, requetesGroupeVlm,
                              FRequetesPlaces, FRequetesSessionsConseil, FRequetesConseils));
  FRequetesCahierDeTexte = enregistrer(new TRequetesCahierDeTexte(
      XiCahierDeTexte(), XiContenuDeCours(), XiCategorieCahierDeTexte(), XiTravailAFaire(),
      XiRelationCahierDeTexteElement(), XiDocumentJoint(), XiRelationDocumentJointTAF(), XiVisaCahierDeTexte(),
      XiCours(), XiRelationCoursRessource(), XiRelationDossierProgressionElement(), XiProgression(),
      XiDossierProgression(), XiRelationDossierProgression(), XiRelationProgressionProfesseur(),
      ParametresConfiguration(), FRequetesSubstituts, FRequetesPlaces));
  FRequetesCalculDisponibilite = enregistrer(new TRequetesCalculDisponibilite(
      XiDisponibilite(), XiCours(), XiRelationCoursRessource(), XiSalle(), XiRelationSalles(), XiPartieDeClasse(),
      ParametresAnnee(), ParametresGrille(), FRequetesSubstituts, FRequetesRessource, FRequetesCoursDeRessource));
  FRequetesCoursDEleve = enregistrer(new TRequetesCoursDEleve(
      XiCours(), XiRelationCoursRessource(), XiRelationRessourceEleve(), ParametresAnnee(), ParametresGrille(),
      FRequetesCours, FRequetesCoursDeRessource, requetesEleveVlm, FRequetesPlaces, FRequetesSubstituts));
  FRequetesDispense = enregistrer(new TRequetesDispense(XiDispense(), XiCours(), ParametresAnnee(), ParametresGrille(),
                                                        FRequetesCoursDEleve, FRequetesPlaces, FRequetesSubstituts));
  FRequetesAbsenceEleve = enregistrer(new TRequetesAbsenceEleve(
      XiAbsenceEleve(), XiMotifAbsenceEleve(), XiCours(), ParametresAbsenceEleve(), ParametresGrille(),
      FRequetesCoursDEleve, FRequetesPlaces, FRequetesDispense, FRequetesStage));
  FRequetesEmploiDuTempsJV =
      enregistrer(new TRequetesEmploiDuTempsJV(XiCours(), XiRelationCoursRessource(), XiGroupe(), ParametresAnnee(),
                                               FRequetesCoursDeRessource, FRequetesPlaces, FRequetesSubstituts));
  FRequetesEtiquetteCours =
      enregistrer(new TRequetesEtiquetteCours(XiEtiquetteCours(), XiCours(), FRequetesSubstituts));
  FRequetesPunition = enregistrer(new TRequetesPunition(XiPunition(), XiProgrammationPunition(), XiReportPunition(),
                                                        XiCours(), FRequetesCoursDEleve, FRequetesPlaces));
  FRequetesSuiviAbsenceRetard = enregistrer(new TRequetesSuiviAbsenceRetard(
      XiSuiviAbsenceRetard(), XiAbsenceEleve(), XiAbsenceRepas(), XiAbsenceInternat(), XiRetard(), requetesEleveVlm));
  FRequetesSuppressionArticleTessarin = enregistrer(new TRequetesSuppressionArticleTessarin(
      this, ParametresTessarin()->GetCompteurIdentBaseDOrigine(), ParametresTessarin()->GetArticlesSupprimes()));
}

void TBaseXiTrv::CreerRequetesVisu() {
  TBaseXiTrv_Base::CreerRequetesVisu();
  // Each object is registered before the next one is made: when a later
  // constructor raises, the base frees what was made.
  const auto enregistrer = [this](auto* ARequetes) {
    AjouterRequetes(ARequetes);
    return ARequetes;
  };
  TRequetesEleveVlm* const requetesEleveVlm = TranstyperObjet<TRequetesEleveVlm>(FRequetesEleve);
  FRequetesVisuAbsenceEleve = enregistrer(
      new TRequetesVisuAbsenceEleve(XiAbsenceEleve(), ParametresAnnee(), ParametresGrille(), FRequetesAbsenceEleve));
  FRequetesVisuAuthentifiant = enregistrer(new TRequetesVisuAuthentifiant());
  FRequetesVisuAuthentifiantMaitreDeStage =
      enregistrer(new TRequetesVisuAuthentifiantMaitreDeStage(FRequetesAuthentifiantMaitreDeStage));
  FRequetesVisuAuthentifiantResponsable =
      enregistrer(new TRequetesVisuAuthentifiantResponsable(FRequetesAuthentifiantResponsable));
  FRequetesVisuCivilite = enregistrer(new TRequetesVisuCivilite(XiCivilite()));
  FRequetesVisuDepartement = enregistrer(new TRequetesVisuDepartement(XiDepartement()));
  FRequetesVisuDomaineProfessionnel = enregistrer(new TRequetesVisuDomaineProfessionnel(XiDomaineProfessionnel()));
  FRequetesVisuEleveHistorique = enregistrer(new TRequetesVisuEleveHistorique(XiEleveHistorique()));
  FRequetesVisuEtablissement = enregistrer(new TRequetesVisuEtablissement(XiEtablissement(), FRequetesEtablissement));
  FRequetesVisuEtablissementBase =
      enregistrer(new TRequetesVisuEtablissementBase(XiEtablissementBase(), XiEtablissement(), FRequetesEtablissement,
                                                     FRequetesEtablissementBase, FRequetesVisuEtablissement));
  FRequetesVisuFamille = enregistrer(new TRequetesVisuFamille(XiFamille(), XiRelationFamille(), XiSousFamille()));
  FRequetesVisuGroupeGEP = enregistrer(new TRequetesVisuGroupeGEP(XiGroupeGEP()));
  FRequetesVisuJour = enregistrer(new TRequetesVisuJour(ParametresGrille()));
  FRequetesVisuLienParente = enregistrer(new TRequetesVisuLienParente(XiLienParente()));
  FRequetesVisuMetier = enregistrer(new TRequetesVisuMetier(XiMetier()));
  FRequetesVisuOption = enregistrer(new TRequetesVisuOption(XiOption()));
  FRequetesVisuPays = enregistrer(new TRequetesVisuPays(XiPays()));
  FRequetesVisuPlaces =
      enregistrer(new TRequetesVisuPlaces(ParametresLibelle(), ParametresGrille(), FRequetesPlaces, FRequetesVisuJour));
  FRequetesVisuProfesseurHistorique =
      enregistrer(new TRequetesVisuProfesseurHistorique(XiProfesseurHistorique(), FRequetesVisuCivilite));
  FRequetesVisuProfession = enregistrer(new TRequetesVisuProfession(XiProfession()));
  FRequetesVisuProfils = enregistrer(new TRequetesVisuProfils(XiAutorisationProfesseur()));
  FRequetesVisuPublicationSurInternet = enregistrer(new TRequetesVisuPublicationSurInternet());
  FRequetesVisuRegimes = enregistrer(new TRequetesVisuRegimes(XiRegimeEleve(), XiRegimeSortie()));
  FRequetesVisuRelationEleveResponsable =
      enregistrer(new TRequetesVisuRelationEleveResponsable(XiRelationEleveResponsable()));
  FRequetesVisuRetard = enregistrer(new TRequetesVisuRetard(XiRetard(), ParametresAnnee(), ParametresGrille()));
  FRequetesVisuService =
      enregistrer(new TRequetesVisuService(XiService(), XiMatiere(), XiSousMatiere(), XiClasse(), XiGroupe()));
  FRequetesVisuSituation = enregistrer(new TRequetesVisuSituation(XiSituation()));
  FRequetesVisuStage = enregistrer(new TRequetesVisuStage(XiEntreprise(), XiFonctionEntreprise(), XiMaitreDeStage(),
                                                          XiSessionDeStage(), XiStage(), FRequetesStage));
  FRequetesVisuVille = enregistrer(new TRequetesVisuVille(XiVille(), XiDepartement()));
  FRequetesVisuCoordonnees =
      enregistrer(new TRequetesVisuCoordonnees(FRequetesCoordonnees, FRequetesVisuPays, FRequetesVisuVille));
  FRequetesVisuEleve = enregistrer(new TRequetesVisuEleve(
      XiEleve(), XiGroupe(), XiMatiere(), XiProvenance(), XiRelationMatiereEleve(), requetesEleveVlm,
      FRequetesCoordonnees, FRequetesVisuCoordonnees, FRequetesVisuVille, FRequetesVisuRegimes));
  FRequetesVisuInspecteurPedagogique = enregistrer(new TRequetesVisuInspecteurPedagogique(
      XiInspecteurPedagogique(), FRequetesVisuCivilite, FRequetesVisuCoordonnees));
  FRequetesVisuPersonnel = enregistrer(new TRequetesVisuPersonnel(
      XiAutorisationPersonnel(), XiClasse(), XiFonctionPersonnel(), XiNiveau(), XiPersonnel(),
      XiRelationPersonnelRessource(), FRequetesVisuCivilite, FRequetesVisuCoordonnees));
  FRequetesVisuCommunication = enregistrer(new TRequetesVisuCommunication(
      XiCommunication(), XiLettreEnvoyee(), XiMedia(), FRequetesMessage, FRequetesVisuPersonnel));
  FRequetesVisuProfesseur = enregistrer(
      new TRequetesVisuProfesseur(XiProfesseur(), XiDiscipline(), XiGrade(), XiMatiere(), XiModaliteService(),
                                  XiModaliteAffectation(), FRequetesEquipePedagogique, FRequetesVisuCoordonnees,
                                  FRequetesVisuCivilite, FRequetesVisuInspecteurPedagogique, FRequetesVisuVille));
  FRequetesVisuEtiquetteCours = enregistrer(new TRequetesVisuEtiquetteCours(
      XiEtiquetteCours(), XiCours(), XiAnnulationCours(), XiAbsenceRessource(), XiRelationCoursEtiquette(),
      XiRelationCoursRessource(), XiRelationCoursSubstitut(), FRequetesSubstituts, FRequetesAbsenceRessource,
      FRequetesVisuProfesseur));
  FRequetesVisuPrecisionDroit =
      enregistrer(new TRequetesVisuPrecisionDroit(XiPrecisionDroit(), XiCopieUtilisateur(), XiCopieGroupeUtilisateur(),
                                                  XiProfesseur(), XiAutorisationProfesseur(), FRequetesVisuProfesseur));
  FRequetesVisuPunition = enregistrer(new TRequetesVisuPunition(
      XiFonctionPersonnel(), XiLieuDossier(), XiNaturePunition(), XiProgrammationPunition(), XiPunition(),
      ParametresLibelle(), ParametresGrille(), FRequetesPunition, FRequetesVisuPersonnel, FRequetesVisuProfesseur));
  FRequetesVisuResponsable =
      enregistrer(new TRequetesVisuResponsable(XiResponsable(), FRequetesVisuCivilite, FRequetesVisuCoordonnees));
  FRequetesVisuRessource =
      enregistrer(new TRequetesVisuRessource(XiClasse(), XiGroupe(), XiNiveau(), XiPartieDeClasse(), XiPartition(),
                                             XiSalle(), requetesEleveVlm, FRequetesRessource, FRequetesVisuProfesseur));
  FRequetesVisuSanction =
      enregistrer(new TRequetesVisuSanction(XiNatureSanction(), XiSanction(), FRequetesVisuPersonnel));
  FRequetesVisuElementDossier = enregistrer(new TRequetesVisuElementDossier(
      XiCommunication(), XiDispense(), XiElementDossier(), XiPunition(), FRequetesVisuAbsenceEleve,
      FRequetesVisuCommunication, FRequetesVisuPunition, FRequetesVisuRetard, FRequetesVisuSanction));
  FRequetesVisuSiegeSocial =
      enregistrer(new TRequetesVisuSiegeSocial(XiSiegeSocial(), XiCompagnieAssurance(), FRequetesVisuCoordonnees));
  FRequetesVisuEntreprise = enregistrer(new TRequetesVisuEntreprise(
      XiEntreprise(), XiRelationEntrepriseMetier(), XiCompagnieAssurance(), FRequetesVisuCivilite,
      FRequetesVisuCoordonnees, FRequetesVisuDomaineProfessionnel, FRequetesVisuMetier, FRequetesVisuSiegeSocial));
  FRequetesVisuMaitreDeStage = enregistrer(
      new TRequetesVisuMaitreDeStage(XiMaitreDeStage(), FRequetesVisuAuthentifiantMaitreDeStage, FRequetesVisuCivilite,
                                     FRequetesVisuCoordonnees, FRequetesVisuEntreprise));
}
