#pragma once
// TBaseXiTrv: the base object of a school base. It creates, registers and
// owns every parameter block and every table of the school layer (the
// blocks first, then the tables, each created after everything its
// constructor receives), associates the genre values with the tables that
// hold their articles, purges the unreferenced shared rows and resets the
// parameter blocks when the base clears itself. The product's base object
// derives from it and supplies the two query factories.
//
// Owns (through the base's lists): the 22 parameter blocks and the 323
// tables; the fields below are set once during construction and never
// change. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/BaseXiTrv.h"

struct TypeValeursParDefautGrille;
class TRequetesAbsenceEleve;
class TRequetesAbsenceRepas;
class TRequetesAbsenceRessource;
class TRequetesAlternance;
class TRequetesAnnulationsCours;
class TRequetesAuthentifiantEleve;
class TRequetesAuthentifiantInspecteur;
class TRequetesAuthentifiantMaitreDeStage;
class TRequetesAuthentifiantPersonnel;
class TRequetesAuthentifiantProfesseur;
class TRequetesAuthentifiantResponsable;
class TRequetesAutorisation;
class TRequetesBulletin;
class TRequetesCacheOccupation;
class TRequetesCahierDeTexte;
class TRequetesCalculDisponibilite;
class TRequetesCalculMoyenne;
class TRequetesClasse;
class TRequetesCoefficient;
class TRequetesCompetence;
class TRequetesCompetenceEleve;
class TRequetesConseils;
class TRequetesContraintes;
class TRequetesContrat;
class TRequetesCoordonnees;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesDevoir;
class TRequetesDispense;
class TRequetesDisponibilite;
class TRequetesDomaines;
class TRequetesElementDossier;
class TRequetesEleve;
class TRequetesEmploiDuTempsJV;
class TRequetesEquipePedagogique;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesEtiquetteCours;
class TRequetesGAEV;
class TRequetesGroupe;
class TRequetesIndisponibiliteParticipantConseil;
class TRequetesMatiere;
class TRequetesMessage;
class TRequetesModificationRessource;
class TRequetesNiveau;
class TRequetesPartiesDeClasse;
class TRequetesPersonnel;
class TRequetesPhoto;
class TRequetesPlaces;
class TRequetesPrecisionDroit;
class TRequetesPrevisionnels;
class TRequetesPunition;
class TRequetesRegimeEleve;
class TRequetesRelationElevePilierDeCompetence;
class TRequetesRelationMatiereMEF;
class TRequetesRencontres;
class TRequetesRessource;
class TRequetesRetard;
class TRequetesSconet;
class TRequetesServiceGEP;
class TRequetesServiceNotation;
class TRequetesSessionDeStage;
class TRequetesSessionsConseil;
class TRequetesSousItem;
class TRequetesSousItemEleve;
class TRequetesStage;
class TRequetesStatsUtilisateurInternet;
class TRequetesStructuresGEP;
class TRequetesSubstituts;
class TRequetesSuiviAbsenceRetard;
class TRequetesSuppressionArticleTessarin;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuAuthentifiant;
class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuAuthentifiantResponsable;
class TRequetesVisuCivilite;
class TRequetesVisuCommunication;
class TRequetesVisuCoordonnees;
class TRequetesVisuDepartement;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuElementDossier;
class TRequetesVisuEleve;
class TRequetesVisuEleveHistorique;
class TRequetesVisuEntreprise;
class TRequetesVisuEtablissement;
class TRequetesVisuEtablissementBase;
class TRequetesVisuEtiquetteCours;
class TRequetesVisuFamille;
class TRequetesVisuGroupeGEP;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuJour;
class TRequetesVisuLienParente;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuMetier;
class TRequetesVisuOption;
class TRequetesVisuPays;
class TRequetesVisuPersonnel;
class TRequetesVisuPlaces;
class TRequetesVisuPrecisionDroit;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuProfession;
class TRequetesVisuProfils;
class TRequetesVisuPublicationSurInternet;
class TRequetesVisuPunition;
class TRequetesVisuRegimes;
class TRequetesVisuRelationEleveResponsable;
class TRequetesVisuResponsable;
class TRequetesVisuRessource;
class TRequetesVisuRetard;
class TRequetesVisuSanction;
class TRequetesVisuService;
class TRequetesVisuSiegeSocial;
class TRequetesVisuSituation;
class TRequetesVisuStage;
class TRequetesVisuVille;
class TXiClientServeur_;

enum class TypeGenreRessource : uint8_t;
enum TypeGenreArticleDispo : uint8_t;
enum TypeGenreRessourceEx : uint8_t;
enum TypeGenreFamille : uint8_t;
enum TypeParticipantConseil : uint8_t;
enum TypeGenreConvocationConseil : uint8_t;
enum TypeGenreRencontre : uint8_t;

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresContact;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresGrille;
class TParametresIdentite;
class TParametresImpression;
class TParametresLibelle;
class TParametresMonoposte;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;
class TParametresTessarin;

class TXiAbsenceEleve;
class TXiAbsenceFormatGEP;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiAbsenceRessource;
class TXiActeMedical;
class TXiActeurDossier;
class TXiAHE;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiAlternance;
class TXiAlternanceGEP;
class TXiAnneePrecedente;
class TXiAnnulationCours;
class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiAppreciationGenerique;
class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiAvisChefDEtablissement;
class TXiAvisOrientation;
class TXiBasesProfesseurs;
class TXiBulletin;
class TXiCahierDeTexte;
class TXiCalendrier;
class TXiCategorieCahierDeTexte;
class TXiCivilite;
class TXiClasse;
class TXiClasseHistorique;
class TXiClassePrev;
class TXiCoefficientGeneral;
class TXiCommentaireOrientation;
class TXiCommunication;
class TXiCompagnieAssurance;
class TXiCompetence;
class TXiConseilDeClasse;
class TXiConstanteGEP;
class TXiContenuDeCours;
class TXiContrainteMatiereClasse;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiContrat;
class TXiControleDemiPension;
class TXiConvocationConseil;
class TXiCoordonnees;
class TXiCoordonneesMemoire;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCorrespondance;
class TXiCorrespondanceENT;
class TXiCours;
class TXiCoursGenantSession;
class TXiCoursPrevisionnel;
class TXiDatesSession;
class TXiDatesStage;
class TXiDepartement;
class TXiDevoir;
class TXiDiscipline;
class TXiDisciplineGEP;
class TXiDispense;
class TXiDisponibilite;
class TXiDisponibiliteRencontre;
class TXiDivisionGEP;
class TXiDocJointEtablissement;
class TXiDocumentJoint;
class TXiDomaineProfessionnel;
class TXiDossier;
class TXiDossierMedical;
class TXiDossierProgression;
class TXiECTSEleve;
class TXiElementDossier;
class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiEleveGEP;
class TXiEleveHistorique;
class TXiEntete;
class TXiEntreprise;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiEtiquetteCours;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiExamenScolaire;
class TXiFamille;
class TXiFamilleGenerique;
class TXiFichierExterne;
class TXiFiliere;
class TXiFonctionEntreprise;
class TXiFonctionPersonnel;
class TXiFonctionProf;
class TXiGenreEtablissement;
class TXiGrade;
class TXiGroupe;
class TXiGroupeGEP;
class TXiHistorique;
class TXiHoraireSession;
class TXiIndisponibiliteConseil;
class TXiIndisponibiliteParticipantConseil;
class TXiInfoMedicale;
class TXiInformationBase;
class TXiInfosBrevetEleve;
class TXiInfosDemandeRemplacement;
class TXiInspecteurPedagogique;
class TXiInternetAliment;
class TXiInternetCategorie;
class TXiInternetEnumere;
class TXiInternetEvenement;
class TXiInternetInfosDiverses;
class TXiInternetListeReponse;
class TXiInternetRelationActualiteDocJointEtablissement;
class TXiInternetRelationActualitePublic;
class TXiInternetRelationEvenementDocJointEtablissement;
class TXiInternetRelationEvenementPublic;
class TXiInternetRelationRepasAliment;
class TXiInternetRepas;
class TXiInternetReponseQuest;
class TXiJeuCoefficient;
class TXiJourFerie;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiLibelleCours;
class TXiLienParente;
class TXiLieuDossier;
class TXiLiveEdu;
class TXiLV1;
class TXiMailType;
class TXiMaitreDeStage;
class TXiMaquetteReleve;
class TXiMatiere;
class TXiMatiereGEP;
class TXiMedia;
class TXiMEF;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiMention;
class TXiMetaMatiere;
class TXiMetier;
class TXiModalite;
class TXiModaliteAffectation;
class TXiModaliteGEP;
class TXiModaliteService;
class TXiModeleOrientation;
class TXiModeleTravailAFaire;
class TXiModificationRessource;
class TXiMotifAbsenceEleve;
class TXiMotifAbsenceRessource;
class TXiMotifDeSortie;
class TXiMotifRetard;
class TXiNature;
class TXiNaturePunition;
class TXiNatureSanction;
class TXiNatureSupport;
class TXiNiveau;
class TXiNiveauDAcquisition;
class TXiNoteDEleve;
class TXiNoteExamen;
class TXiObjetDossier;
class TXiOffreDeStage;
class TXiOption;
class TXiOrientation;
class TXiOrientationEleve;
class TXiPalier;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPassageInfirmerie;
class TXiPays;
class TXiPeriodeCalendrier;
class TXiPeriodeNotation;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiPoleDisciplinaire;
class TXiPonderation;
class TXiPrecisionDroit;
class TXiPrefsOptim;
class TXiPrioriteRessourceGroupeDeSalles;
class TXiProfesseur;
class TXiProfesseurGEP;
class TXiProfesseurHistorique;
class TXiProfesseurPrevisionnel;
class TXiProfession;
class TXiProgrammationPunition;
class TXiProgression;
class TXiProvenance;
class TXiPublication;
class TXiPublicationSurInternet;
class TXiPunition;
class TXiRapportDImport;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiRelationAbsenceRessourceProf;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationAssouplissementMatiereRessource;
class TXiRelationCahierDeTexteElement;
class TXiRelationClasseMatiere;
class TXiRelationClasseMEF;
class TXiRelationClassePilierDeCompetence;
class TXiRelationClassePrevMEF;
class TXiRelationClasseSessionRencontre;
class TXiRelationClasseSimulation;
class TXiRelationCours;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursServiceGEP;
class TXiRelationCoursSubstitut;
class TXiRelationDevoirService;
class TXiRelationDisciplineStructurePRV;
class TXiRelationDivisionMEFGEP;
class TXiRelationDocumentJointTAF;
class TXiRelationDossierInfoMedical;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationEleveGEPResponsableGEP;
class TXiRelationEleveJeuCoefficient;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveResponsable;
class TXiRelationEleveService;
class TXiRelationEleveSousItem;
class TXiRelationEntrepriseMetier;
class TXiRelationEtablissementLV1;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationExamenScolaireMetaMatiere;
class TXiRelationFamille;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiRelationInspecteurDiscipline;
class TXiRelationMatiereEleve;
class TXiRelationMatiereEleveGEP;
class TXiRelationMatiereMatiereGEP;
class TXiRelationMatiereMEF;
class TXiRelationMatiereMEFGEP;
class TXiRelationMetaMatiereEleve;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationOptionEtablissement;
class TXiRelationOrientationEtablissement;
class TXiRelationOrientationNiveau;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationPartiesDeClasse;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationEleve;
class TXiRelationPeriodeNotationService;
class TXiRelationPersonnelRessource;
class TXiRelationProfAHE;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationProfesseurProfesseurGEP;
class TXiRelationProfessionSituation;
class TXiRelationProfMatiere;
class TXiRelationProfMetaMatiere;
class TXiRelationProfNiveau;
class TXiRelationProfPoleDisciplinaire;
class TXiRelationProfsIncompatibles;
class TXiRelationProgressionProfesseur;
class TXiRelationRelationsMatiereMEF;
class TXiRelationRemplacantMatiere;
class TXiRelationRencontreMatiere;
class TXiRelationRencontreResponsable;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationServicesPrevisionnels;
class TXiRelationSessionDeStageRessource;
class TXiRelationSessionRencontreProfSalle;
class TXiRelationSpecialiteEtablissement;
class TXiRelationSpecialiteOption;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiRelationTravailAFaireEleve;
class TXiRelationViolationCours;
class TXiRencontre;
class TXiReportPunition;
class TXiResponsable;
class TXiResponsableGEP;
class TXiRetard;
class TXiSaisiePrecision;
class TXiSalle;
class TXiSalleGEP;
class TXiSanction;
class TXiSecteurDActivite;
class TXiSequence;
class TXiSequenceAbsence;
class TXiSequenceGrille;
class TXiService;
class TXiServiceGEP;
class TXiServicePrevisionnel;
class TXiSessionConseil;
class TXiSessionDeStage;
class TXiSessionRencontre;
class TXiSiegeSocial;
class TXiSimulation;
class TXiSite;
class TXiSituation;
class TXiSMSEnvoye;
class TXiSMSType;
class TXiSousFamille;
class TXiSousItem;
class TXiSousMatiere;
class TXiSpecialite;
class TXiStage;
class TXiStatsPageInternet;
class TXiStatsUtilisateurInternet;
class TXiStatut;
class TXiStatutEleve;
class TXiStructureClassePrev;
class TXiStructurePRV;
class TXiSuiviAbsenceRetard;
class TXiSuiviStage;
class TXiSujetDeStage;
class TXiSurMatiere;
class TXiSymptomeMedical;
class TXiTrajetSite;
class TXiTravailAFaire;
class TXiTypeDeStage;
class TXiVille;
class TXiViolation;
class TXiVisaCahierDeTexte;
class TXiZone;

class TBaseXiTrv : public TBaseXiTrv_Base {
  MK_CLASSE(TBaseXiTrv);

 public:
  using TBaseXiTrv_Base::TBaseXiTrv_Base;

  // ---- Genre getters: the table that holds the articles of a genre value;
  // nil when the value has none.
  TXiClientServeur_* GetTableDeGenreRessource(TypeGenreRessource AGenre) const;
  TXiClientServeur_* GetTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const;
  TXiClientServeur_* GetTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const;
  TXiClientServeur_* GetTableDeGenreFamille(TypeGenreFamille AGenre) const;
  TXiClientServeur_* GetTableDeParticipantConseil(TypeParticipantConseil AGenre) const;
  TXiClientServeur_* GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const;
  TXiClientServeur_* GetTableDeGenreRencontre(TypeGenreRencontre AGenre) const;

  // Resets every parameter block with these grid defaults: the absence
  // block, then the grid (from the record), the blocks that read it and the
  // others in field order, the sites for the places of a day (sequences per
  // day times places per sequence), the statistics and the automatic tasks.
  void InitialiserParametresAvecGrille(const TypeValeursParDefautGrille& AValeurs);
  // The grid defaults of the country settings, applied to every block.
  void InitialiserParametres() override;
  // The purge of the six shared tables, then the medical files that no pupil
  // refers to, with their rows of medical information. A refused deletion of
  // a medical file or of one of its rows reaches the caller.
  void PurgerArticlesNonReferences() override;

  // ---- Parameter blocks
  TParametresAbsenceEleve* ParametresAbsenceEleve() const { return FParametresAbsenceEleve; }
  TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  TParametresBrevet* ParametresBrevet() const { return FParametresBrevet; }
  TParametresCalculateur* ParametresCalculateur() const { return FParametresCalculateur; }
  TParametresConfiguration* ParametresConfiguration() const { return FParametresConfiguration; }
  TParametresContact* ParametresContact() const { return FParametresContact; }
  TParametresDEP* ParametresDEP() const { return FParametresDEP; }
  TParametresExportNotanet* ParametresExportNotanet() const { return FParametresExportNotanet; }
  TParametresGEP* ParametresGEP() const { return FParametresGEP; }
  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TParametresIdentite* ParametresIdentite() const { return FParametresIdentite; }
  TParametresImpression* ParametresImpression() const { return FParametresImpression; }
  TParametresLibelle* ParametresLibelle() const { return FParametresLibelle; }
  TParametresMonoposte* ParametresMonoposte() const { return FParametresMonoposte; }
  TParametresNotation* ParametresNotation() const { return FParametresNotation; }
  TParametresPrevisionnel* ParametresPrevisionnel() const { return FParametresPrevisionnel; }
  TParametresTessarin* ParametresTessarin() const { return FParametresTessarin; }
  TParametresPropriete* ParametresPropriete() const { return FParametresPropriete; }
  TParametresRessources* ParametresRessources() const { return FParametresRessources; }
  TParametresSite* ParametresSite() const { return FParametresSite; }
  TParametresStatistiques* ParametresStatistiques() const { return FParametresStatistiques; }
  TParametresTachesAuto* ParametresTachesAuto() const { return FParametresTachesAuto; }

  // ---- Tables
  TXiAbsenceEleve* XiAbsenceEleve() const { return FXiAbsenceEleve; }
  TXiAbsenceFormatGEP* XiAbsenceFormatGEP() const { return FXiAbsenceFormatGEP; }
  TXiAbsenceInternat* XiAbsenceInternat() const { return FXiAbsenceInternat; }
  TXiAbsenceRepas* XiAbsenceRepas() const { return FXiAbsenceRepas; }
  TXiAbsenceRessource* XiAbsenceRessource() const { return FXiAbsenceRessource; }
  TXiActeMedical* XiActeMedical() const { return FXiActeMedical; }
  TXiActeurDossier* XiActeurDossier() const { return FXiActeurDossier; }
  TXiAHE* XiAHE() const { return FXiAHE; }
  TXiAlignementMatierePrevisionnel* XiAlignementMatierePrevisionnel() const { return FXiAlignementMatierePrevisionnel; }
  TXiAlignementPrevisionnel* XiAlignementPrevisionnel() const { return FXiAlignementPrevisionnel; }
  TXiAlternance* XiAlternance() const { return FXiAlternance; }
  TXiAlternanceGEP* XiAlternanceGEP() const { return FXiAlternanceGEP; }
  TXiAnneePrecedente* XiAnneePrecedente() const { return FXiAnneePrecedente; }
  TXiAnnulationCours* XiAnnulationCours() const { return FXiAnnulationCours; }
  TXiAppreciation* XiAppreciation() const { return FXiAppreciation; }
  TXiAppreciationAnnuelle* XiAppreciationAnnuelle() const { return FXiAppreciationAnnuelle; }
  TXiAppreciationGenerique* XiAppreciationGenerique() const { return FXiAppreciationGenerique; }
  TXiAuthentifiant* XiAuthentifiant() const { return FXiAuthentifiant; }
  TXiAutorisationPersonnel* XiAutorisationPersonnel() const { return FXiAutorisationPersonnel; }
  TXiAutorisationProfesseur* XiAutorisationProfesseur() const { return FXiAutorisationProfesseur; }
  TXiAvisChefDEtablissement* XiAvisChefDEtablissement() const { return FXiAvisChefDEtablissement; }
  TXiAvisOrientation* XiAvisOrientation() const { return FXiAvisOrientation; }
  TXiBasesProfesseurs* XiBasesProfesseurs() const { return FXiBasesProfesseurs; }
  TXiBulletin* XiBulletin() const { return FXiBulletin; }
  TXiCahierDeTexte* XiCahierDeTexte() const { return FXiCahierDeTexte; }
  TXiCalendrier* XiCalendrier() const { return FXiCalendrier; }
  TXiCategorieCahierDeTexte* XiCategorieCahierDeTexte() const { return FXiCategorieCahierDeTexte; }
  TXiCivilite* XiCivilite() const { return FXiCivilite; }
  TXiClasse* XiClasse() const { return FXiClasse; }
  TXiClasseHistorique* XiClasseHistorique() const { return FXiClasseHistorique; }
  TXiClassePrev* XiClassePrev() const { return FXiClassePrev; }
  TXiCoefficientGeneral* XiCoefficientGeneral() const { return FXiCoefficientGeneral; }
  TXiCommentaireOrientation* XiCommentaireOrientation() const { return FXiCommentaireOrientation; }
  TXiCommunication* XiCommunication() const { return FXiCommunication; }
  TXiCompagnieAssurance* XiCompagnieAssurance() const { return FXiCompagnieAssurance; }
  TXiCompetence* XiCompetence() const { return FXiCompetence; }
  TXiConseilDeClasse* XiConseilDeClasse() const { return FXiConseilDeClasse; }
  TXiConstanteGEP* XiConstanteGEP() const { return FXiConstanteGEP; }
  TXiContenuDeCours* XiContenuDeCours() const { return FXiContenuDeCours; }
  TXiContrainteMatiereClasse* XiContrainteMatiereClasse() const { return FXiContrainteMatiereClasse; }
  TXiContraintesClasse* XiContraintesClasse() const { return FXiContraintesClasse; }
  TXiContraintesProfesseur* XiContraintesProfesseur() const { return FXiContraintesProfesseur; }
  TXiContrat* XiContrat() const { return FXiContrat; }
  TXiControleDemiPension* XiControleDemiPension() const { return FXiControleDemiPension; }
  TXiConvocationConseil* XiConvocationConseil() const { return FXiConvocationConseil; }
  TXiCoordonnees* XiCoordonnees() const { return FXiCoordonnees; }
  TXiCoordonneesMemoire* XiCoordonneesMemoire() const { return FXiCoordonneesMemoire; }
  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const { return FXiCopieGroupeUtilisateur; }
  TXiCopieUtilisateur* XiCopieUtilisateur() const { return FXiCopieUtilisateur; }
  TXiCorrespondance* XiCorrespondance() const { return FXiCorrespondance; }
  TXiCorrespondanceENT* XiCorrespondanceENT() const { return FXiCorrespondanceENT; }
  TXiCours* XiCours() const { return FXiCours; }
  TXiCoursGenantSession* XiCoursGenantSession() const { return FXiCoursGenantSession; }
  TXiCoursPrevisionnel* XiCoursPrevisionnel() const { return FXiCoursPrevisionnel; }
  TXiDatesSession* XiDatesSession() const { return FXiDatesSession; }
  TXiDatesStage* XiDatesStage() const { return FXiDatesStage; }
  TXiDepartement* XiDepartement() const { return FXiDepartement; }
  TXiDevoir* XiDevoir() const { return FXiDevoir; }
  TXiDiscipline* XiDiscipline() const { return FXiDiscipline; }
  TXiDisciplineGEP* XiDisciplineGEP() const { return FXiDisciplineGEP; }
  TXiDispense* XiDispense() const { return FXiDispense; }
  TXiDisponibilite* XiDisponibilite() const { return FXiDisponibilite; }
  TXiDisponibiliteRencontre* XiDisponibiliteRencontre() const { return FXiDisponibiliteRencontre; }
  TXiDivisionGEP* XiDivisionGEP() const { return FXiDivisionGEP; }
  TXiDocJointEtablissement* XiDocJointEtablissement() const { return FXiDocJointEtablissement; }
  TXiDocumentJoint* XiDocumentJoint() const { return FXiDocumentJoint; }
  TXiDomaineProfessionnel* XiDomaineProfessionnel() const { return FXiDomaineProfessionnel; }
  TXiDossier* XiDossier() const { return FXiDossier; }
  TXiDossierMedical* XiDossierMedical() const { return FXiDossierMedical; }
  TXiDossierProgression* XiDossierProgression() const { return FXiDossierProgression; }
  TXiECTSEleve* XiECTSEleve() const { return FXiECTSEleve; }
  TXiElementDossier* XiElementDossier() const { return FXiElementDossier; }
  TXiElementPilierDeCompetence* XiElementPilierDeCompetence() const { return FXiElementPilierDeCompetence; }
  TXiEleve* XiEleve() const { return FXiEleve; }
  TXiEleveGEP* XiEleveGEP() const { return FXiEleveGEP; }
  TXiEleveHistorique* XiEleveHistorique() const { return FXiEleveHistorique; }
  TXiEntete* XiEntete() const { return FXiEntete; }
  TXiEntreprise* XiEntreprise() const { return FXiEntreprise; }
  TXiEtablissement* XiEtablissement() const { return FXiEtablissement; }
  TXiEtablissementBase* XiEtablissementBase() const { return FXiEtablissementBase; }
  TXiEtiquetteCours* XiEtiquetteCours() const { return FXiEtiquetteCours; }
  TXiEvaluation* XiEvaluation() const { return FXiEvaluation; }
  TXiEvaluationHistorique* XiEvaluationHistorique() const { return FXiEvaluationHistorique; }
  TXiExamenScolaire* XiExamenScolaire() const { return FXiExamenScolaire; }
  TXiFamille* XiFamille() const { return FXiFamille; }
  TXiFamilleGenerique* XiFamilleGenerique() const { return FXiFamilleGenerique; }
  TXiFichierExterne* XiFichierExterne() const { return FXiFichierExterne; }
  TXiFiliere* XiFiliere() const { return FXiFiliere; }
  TXiFonctionEntreprise* XiFonctionEntreprise() const { return FXiFonctionEntreprise; }
  TXiFonctionPersonnel* XiFonctionPersonnel() const { return FXiFonctionPersonnel; }
  TXiFonctionProf* XiFonctionProf() const { return FXiFonctionProf; }
  TXiGenreEtablissement* XiGenreEtablissement() const { return FXiGenreEtablissement; }
  TXiGrade* XiGrade() const { return FXiGrade; }
  TXiGroupe* XiGroupe() const { return FXiGroupe; }
  TXiGroupeGEP* XiGroupeGEP() const { return FXiGroupeGEP; }
  TXiHistorique* XiHistorique() const { return FXiHistorique; }
  TXiHoraireSession* XiHoraireSession() const { return FXiHoraireSession; }
  TXiIndisponibiliteConseil* XiIndisponibiliteConseil() const { return FXiIndisponibiliteConseil; }
  TXiIndisponibiliteParticipantConseil* XiIndisponibiliteParticipantConseil() const {
    return FXiIndisponibiliteParticipantConseil;
  }
  TXiInfoMedicale* XiInfoMedicale() const { return FXiInfoMedicale; }
  TXiInformationBase* XiInformationBase() const { return FXiInformationBase; }
  TXiInfosBrevetEleve* XiInfosBrevetEleve() const { return FXiInfosBrevetEleve; }
  TXiInfosDemandeRemplacement* XiInfosDemandeRemplacement() const { return FXiInfosDemandeRemplacement; }
  TXiInspecteurPedagogique* XiInspecteurPedagogique() const { return FXiInspecteurPedagogique; }
  TXiInternetAliment* XiInternetAliment() const { return FXiInternetAliment; }
  TXiInternetCategorie* XiInternetCategorie() const { return FXiInternetCategorie; }
  TXiInternetEnumere* XiInternetEnumere() const { return FXiInternetEnumere; }
  TXiInternetEvenement* XiInternetEvenement() const { return FXiInternetEvenement; }
  TXiInternetInfosDiverses* XiInternetInfosDiverses() const { return FXiInternetInfosDiverses; }
  TXiInternetListeReponse* XiInternetListeReponse() const { return FXiInternetListeReponse; }
  TXiInternetRelationActualiteDocJointEtablissement* XiInternetRelationActualiteDocJointEtablissement() const {
    return FXiInternetRelationActualiteDocJointEtablissement;
  }
  TXiInternetRelationActualitePublic* XiInternetRelationActualitePublic() const {
    return FXiInternetRelationActualitePublic;
  }
  TXiInternetRelationEvenementDocJointEtablissement* XiInternetRelationEvenementDocJointEtablissement() const {
    return FXiInternetRelationEvenementDocJointEtablissement;
  }
  TXiInternetRelationEvenementPublic* XiInternetRelationEvenementPublic() const {
    return FXiInternetRelationEvenementPublic;
  }
  TXiInternetRelationRepasAliment* XiInternetRelationRepasAliment() const { return FXiInternetRelationRepasAliment; }
  TXiInternetRepas* XiInternetRepas() const { return FXiInternetRepas; }
  TXiInternetReponseQuest* XiInternetReponseQuest() const { return FXiInternetReponseQuest; }
  TXiJeuCoefficient* XiJeuCoefficient() const { return FXiJeuCoefficient; }
  TXiJourFerie* XiJourFerie() const { return FXiJourFerie; }
  TXiLettreEnvoyee* XiLettreEnvoyee() const { return FXiLettreEnvoyee; }
  TXiLettreType* XiLettreType() const { return FXiLettreType; }
  TXiLibelleCours* XiLibelleCours() const { return FXiLibelleCours; }
  TXiLienParente* XiLienParente() const { return FXiLienParente; }
  TXiLieuDossier* XiLieuDossier() const { return FXiLieuDossier; }
  TXiLiveEdu* XiLiveEdu() const { return FXiLiveEdu; }
  TXiLV1* XiLV1() const { return FXiLV1; }
  TXiMailType* XiMailType() const { return FXiMailType; }
  TXiMaitreDeStage* XiMaitreDeStage() const { return FXiMaitreDeStage; }
  TXiMaquetteReleve* XiMaquetteReleve() const { return FXiMaquetteReleve; }
  TXiMatiere* XiMatiere() const { return FXiMatiere; }
  TXiMatiereGEP* XiMatiereGEP() const { return FXiMatiereGEP; }
  TXiMedia* XiMedia() const { return FXiMedia; }
  TXiMEF* XiMEF() const { return FXiMEF; }
  TXiMEFGEP* XiMEFGEP() const { return FXiMEFGEP; }
  TXiMEFStat4GEP* XiMEFStat4GEP() const { return FXiMEFStat4GEP; }
  TXiMention* XiMention() const { return FXiMention; }
  TXiMetaMatiere* XiMetaMatiere() const { return FXiMetaMatiere; }
  TXiMetier* XiMetier() const { return FXiMetier; }
  TXiModalite* XiModalite() const { return FXiModalite; }
  TXiModaliteAffectation* XiModaliteAffectation() const { return FXiModaliteAffectation; }
  TXiModaliteGEP* XiModaliteGEP() const { return FXiModaliteGEP; }
  TXiModaliteService* XiModaliteService() const { return FXiModaliteService; }
  TXiModeleOrientation* XiModeleOrientation() const { return FXiModeleOrientation; }
  TXiModeleTravailAFaire* XiModeleTravailAFaire() const { return FXiModeleTravailAFaire; }
  TXiModificationRessource* XiModificationRessource() const { return FXiModificationRessource; }
  TXiMotifAbsenceEleve* XiMotifAbsenceEleve() const { return FXiMotifAbsenceEleve; }
  TXiMotifAbsenceRessource* XiMotifAbsenceRessource() const { return FXiMotifAbsenceRessource; }
  TXiMotifDeSortie* XiMotifDeSortie() const { return FXiMotifDeSortie; }
  TXiMotifRetard* XiMotifRetard() const { return FXiMotifRetard; }
  TXiNature* XiNature() const { return FXiNature; }
  TXiNaturePunition* XiNaturePunition() const { return FXiNaturePunition; }
  TXiNatureSanction* XiNatureSanction() const { return FXiNatureSanction; }
  TXiNatureSupport* XiNatureSupport() const { return FXiNatureSupport; }
  TXiNiveau* XiNiveau() const { return FXiNiveau; }
  TXiNiveauDAcquisition* XiNiveauDAcquisition() const { return FXiNiveauDAcquisition; }
  TXiNoteDEleve* XiNoteDEleve() const { return FXiNoteDEleve; }
  TXiNoteExamen* XiNoteExamen() const { return FXiNoteExamen; }
  TXiObjetDossier* XiObjetDossier() const { return FXiObjetDossier; }
  TXiOffreDeStage* XiOffreDeStage() const { return FXiOffreDeStage; }
  TXiOption* XiOption() const { return FXiOption; }
  TXiOrientation* XiOrientation() const { return FXiOrientation; }
  TXiOrientationEleve* XiOrientationEleve() const { return FXiOrientationEleve; }
  TXiPalier* XiPalier() const { return FXiPalier; }
  TXiPartieDeClasse* XiPartieDeClasse() const { return FXiPartieDeClasse; }
  TXiPartition* XiPartition() const { return FXiPartition; }
  TXiPassageInfirmerie* XiPassageInfirmerie() const { return FXiPassageInfirmerie; }
  TXiPays* XiPays() const { return FXiPays; }
  TXiPeriodeCalendrier* XiPeriodeCalendrier() const { return FXiPeriodeCalendrier; }
  TXiPeriodeNotation* XiPeriodeNotation() const { return FXiPeriodeNotation; }
  TXiPersonnel* XiPersonnel() const { return FXiPersonnel; }
  TXiPilierDeCompetence* XiPilierDeCompetence() const { return FXiPilierDeCompetence; }
  TXiPoleDisciplinaire* XiPoleDisciplinaire() const { return FXiPoleDisciplinaire; }
  TXiPonderation* XiPonderation() const { return FXiPonderation; }
  TXiPrecisionDroit* XiPrecisionDroit() const { return FXiPrecisionDroit; }
  TXiPrefsOptim* XiPrefsOptim() const { return FXiPrefsOptim; }
  TXiPrioriteRessourceGroupeDeSalles* XiPrioriteRessourceGroupeDeSalles() const {
    return FXiPrioriteRessourceGroupeDeSalles;
  }
  TXiProfesseur* XiProfesseur() const { return FXiProfesseur; }
  TXiProfesseurGEP* XiProfesseurGEP() const { return FXiProfesseurGEP; }
  TXiProfesseurHistorique* XiProfesseurHistorique() const { return FXiProfesseurHistorique; }
  TXiProfesseurPrevisionnel* XiProfesseurPrevisionnel() const { return FXiProfesseurPrevisionnel; }
  TXiProfession* XiProfession() const { return FXiProfession; }
  TXiProgrammationPunition* XiProgrammationPunition() const { return FXiProgrammationPunition; }
  TXiProgression* XiProgression() const { return FXiProgression; }
  TXiProvenance* XiProvenance() const { return FXiProvenance; }
  TXiPublication* XiPublication() const { return FXiPublication; }
  TXiPublicationSurInternet* XiPublicationSurInternet() const { return FXiPublicationSurInternet; }
  TXiPunition* XiPunition() const { return FXiPunition; }
  TXiRapportDImport* XiRapportDImport() const { return FXiRapportDImport; }
  TXiRegimeEleve* XiRegimeEleve() const { return FXiRegimeEleve; }
  TXiRegimeSortie* XiRegimeSortie() const { return FXiRegimeSortie; }
  TXiRelationAbsenceRessourceProf* XiRelationAbsenceRessourceProf() const { return FXiRelationAbsenceRessourceProf; }
  TXiRelationAlternancePeriodeCalendrierCalendrier* XiRelationAlternancePeriodeCalendrierCalendrier() const {
    return FXiRelationAlternancePeriodeCalendrierCalendrier;
  }
  TXiRelationAssouplissementMatiereRessource* XiRelationAssouplissementMatiereRessource() const {
    return FXiRelationAssouplissementMatiereRessource;
  }
  TXiRelationCahierDeTexteElement* XiRelationCahierDeTexteElement() const { return FXiRelationCahierDeTexteElement; }
  TXiRelationClasseMatiere* XiRelationClasseMatiere() const { return FXiRelationClasseMatiere; }
  TXiRelationClasseMEF* XiRelationClasseMEF() const { return FXiRelationClasseMEF; }
  TXiRelationClassePilierDeCompetence* XiRelationClassePilierDeCompetence() const {
    return FXiRelationClassePilierDeCompetence;
  }
  TXiRelationClassePrevMEF* XiRelationClassePrevMEF() const { return FXiRelationClassePrevMEF; }
  TXiRelationClasseSessionRencontre* XiRelationClasseSessionRencontre() const {
    return FXiRelationClasseSessionRencontre;
  }
  TXiRelationClasseSimulation* XiRelationClasseSimulation() const { return FXiRelationClasseSimulation; }
  TXiRelationCours* XiRelationCours() const { return FXiRelationCours; }
  TXiRelationCoursEtiquette* XiRelationCoursEtiquette() const { return FXiRelationCoursEtiquette; }
  TXiRelationCoursRessource* XiRelationCoursRessource() const { return FXiRelationCoursRessource; }
  TXiRelationCoursServiceGEP* XiRelationCoursServiceGEP() const { return FXiRelationCoursServiceGEP; }
  TXiRelationCoursSubstitut* XiRelationCoursSubstitut() const { return FXiRelationCoursSubstitut; }
  TXiRelationDevoirService* XiRelationDevoirService() const { return FXiRelationDevoirService; }
  TXiRelationDisciplineStructurePRV* XiRelationDisciplineStructurePRV() const {
    return FXiRelationDisciplineStructurePRV;
  }
  TXiRelationDivisionMEFGEP* XiRelationDivisionMEFGEP() const { return FXiRelationDivisionMEFGEP; }
  TXiRelationDocumentJointTAF* XiRelationDocumentJointTAF() const { return FXiRelationDocumentJointTAF; }
  TXiRelationDossierInfoMedical* XiRelationDossierInfoMedical() const { return FXiRelationDossierInfoMedical; }
  TXiRelationDossierProgression* XiRelationDossierProgression() const { return FXiRelationDossierProgression; }
  TXiRelationDossierProgressionElement* XiRelationDossierProgressionElement() const {
    return FXiRelationDossierProgressionElement;
  }
  TXiRelationEleveCompetence* XiRelationEleveCompetence() const { return FXiRelationEleveCompetence; }
  TXiRelationEleveElementPilier* XiRelationEleveElementPilier() const { return FXiRelationEleveElementPilier; }
  TXiRelationEleveGEPResponsableGEP* XiRelationEleveGEPResponsableGEP() const {
    return FXiRelationEleveGEPResponsableGEP;
  }
  TXiRelationEleveJeuCoefficient* XiRelationEleveJeuCoefficient() const { return FXiRelationEleveJeuCoefficient; }
  TXiRelationElevePilierDeCompetence* XiRelationElevePilierDeCompetence() const {
    return FXiRelationElevePilierDeCompetence;
  }
  TXiRelationEleveResponsable* XiRelationEleveResponsable() const { return FXiRelationEleveResponsable; }
  TXiRelationEleveService* XiRelationEleveService() const { return FXiRelationEleveService; }
  TXiRelationEleveSousItem* XiRelationEleveSousItem() const { return FXiRelationEleveSousItem; }
  TXiRelationEntrepriseMetier* XiRelationEntrepriseMetier() const { return FXiRelationEntrepriseMetier; }
  TXiRelationEtablissementLV1* XiRelationEtablissementLV1() const { return FXiRelationEtablissementLV1; }
  TXiRelationEvaluationEleve* XiRelationEvaluationEleve() const { return FXiRelationEvaluationEleve; }
  TXiRelationEvaluationSousItem* XiRelationEvaluationSousItem() const { return FXiRelationEvaluationSousItem; }
  TXiRelationExamenScolaireMetaMatiere* XiRelationExamenScolaireMetaMatiere() const {
    return FXiRelationExamenScolaireMetaMatiere;
  }
  TXiRelationFamille* XiRelationFamille() const { return FXiRelationFamille; }
  TXiRelationGroupeComposante* XiRelationGroupeComposante() const { return FXiRelationGroupeComposante; }
  TXiRelationGroupeDivisionGEP* XiRelationGroupeDivisionGEP() const { return FXiRelationGroupeDivisionGEP; }
  TXiRelationGroupeEleveGEP* XiRelationGroupeEleveGEP() const { return FXiRelationGroupeEleveGEP; }
  TXiRelationInspecteurDiscipline* XiRelationInspecteurDiscipline() const { return FXiRelationInspecteurDiscipline; }
  TXiRelationMatiereEleve* XiRelationMatiereEleve() const { return FXiRelationMatiereEleve; }
  TXiRelationMatiereEleveGEP* XiRelationMatiereEleveGEP() const { return FXiRelationMatiereEleveGEP; }
  TXiRelationMatiereMatiereGEP* XiRelationMatiereMatiereGEP() const { return FXiRelationMatiereMatiereGEP; }
  TXiRelationMatiereMEF* XiRelationMatiereMEF() const { return FXiRelationMatiereMEF; }
  TXiRelationMatiereMEFGEP* XiRelationMatiereMEFGEP() const { return FXiRelationMatiereMEFGEP; }
  TXiRelationMetaMatiereEleve* XiRelationMetaMatiereEleve() const { return FXiRelationMetaMatiereEleve; }
  TXiRelationNiveauMetaMatiere* XiRelationNiveauMetaMatiere() const { return FXiRelationNiveauMetaMatiere; }
  TXiRelationNiveauPeriodeNotation* XiRelationNiveauPeriodeNotation() const { return FXiRelationNiveauPeriodeNotation; }
  TXiRelationOptionEtablissement* XiRelationOptionEtablissement() const { return FXiRelationOptionEtablissement; }
  TXiRelationOrientationEtablissement* XiRelationOrientationEtablissement() const {
    return FXiRelationOrientationEtablissement;
  }
  TXiRelationOrientationNiveau* XiRelationOrientationNiveau() const { return FXiRelationOrientationNiveau; }
  TXiRelationPalierPilierDeCompetence* XiRelationPalierPilierDeCompetence() const {
    return FXiRelationPalierPilierDeCompetence;
  }
  TXiRelationPartiesDeClasse* XiRelationPartiesDeClasse() const { return FXiRelationPartiesDeClasse; }
  TXiRelationPeriodeNotationClasse* XiRelationPeriodeNotationClasse() const { return FXiRelationPeriodeNotationClasse; }
  TXiRelationPeriodeNotationEleve* XiRelationPeriodeNotationEleve() const { return FXiRelationPeriodeNotationEleve; }
  TXiRelationPeriodeNotationService* XiRelationPeriodeNotationService() const {
    return FXiRelationPeriodeNotationService;
  }
  TXiRelationPersonnelRessource* XiRelationPersonnelRessource() const { return FXiRelationPersonnelRessource; }
  TXiRelationProfAHE* XiRelationProfAHE() const { return FXiRelationProfAHE; }
  TXiRelationProfesseurPrevisionnel* XiRelationProfesseurPrevisionnel() const {
    return FXiRelationProfesseurPrevisionnel;
  }
  TXiRelationProfesseurProfesseurGEP* XiRelationProfesseurProfesseurGEP() const {
    return FXiRelationProfesseurProfesseurGEP;
  }
  TXiRelationProfessionSituation* XiRelationProfessionSituation() const { return FXiRelationProfessionSituation; }
  TXiRelationProfMatiere* XiRelationProfMatiere() const { return FXiRelationProfMatiere; }
  TXiRelationProfMetaMatiere* XiRelationProfMetaMatiere() const { return FXiRelationProfMetaMatiere; }
  TXiRelationProfNiveau* XiRelationProfNiveau() const { return FXiRelationProfNiveau; }
  TXiRelationProfPoleDisciplinaire* XiRelationProfPoleDisciplinaire() const { return FXiRelationProfPoleDisciplinaire; }
  TXiRelationProfsIncompatibles* XiRelationProfsIncompatibles() const { return FXiRelationProfsIncompatibles; }
  TXiRelationProgressionProfesseur* XiRelationProgressionProfesseur() const { return FXiRelationProgressionProfesseur; }
  TXiRelationRelationsMatiereMEF* XiRelationRelationsMatiereMEF() const { return FXiRelationRelationsMatiereMEF; }
  TXiRelationRemplacantMatiere* XiRelationRemplacantMatiere() const { return FXiRelationRemplacantMatiere; }
  TXiRelationRencontreMatiere* XiRelationRencontreMatiere() const { return FXiRelationRencontreMatiere; }
  TXiRelationRencontreResponsable* XiRelationRencontreResponsable() const { return FXiRelationRencontreResponsable; }
  TXiRelationRessourceEleve* XiRelationRessourceEleve() const { return FXiRelationRessourceEleve; }
  TXiRelationSalles* XiRelationSalles() const { return FXiRelationSalles; }
  TXiRelationServicePrevisionnelMatiereMEF* XiRelationServicePrevisionnelMatiereMEF() const {
    return FXiRelationServicePrevisionnelMatiereMEF;
  }
  TXiRelationServicesPrevisionnels* XiRelationServicesPrevisionnels() const { return FXiRelationServicesPrevisionnels; }
  TXiRelationSessionDeStageRessource* XiRelationSessionDeStageRessource() const {
    return FXiRelationSessionDeStageRessource;
  }
  TXiRelationSessionRencontreProfSalle* XiRelationSessionRencontreProfSalle() const {
    return FXiRelationSessionRencontreProfSalle;
  }
  TXiRelationSpecialiteEtablissement* XiRelationSpecialiteEtablissement() const {
    return FXiRelationSpecialiteEtablissement;
  }
  TXiRelationSpecialiteOption* XiRelationSpecialiteOption() const { return FXiRelationSpecialiteOption; }
  TXiRelationStageMaitreDeStage* XiRelationStageMaitreDeStage() const { return FXiRelationStageMaitreDeStage; }
  TXiRelationStageProfesseur* XiRelationStageProfesseur() const { return FXiRelationStageProfesseur; }
  TXiRelationStructureMatiereMEF* XiRelationStructureMatiereMEF() const { return FXiRelationStructureMatiereMEF; }
  TXiRelationStructureServiceClassePrev* XiRelationStructureServiceClassePrev() const {
    return FXiRelationStructureServiceClassePrev;
  }
  TXiRelationTravailAFaireEleve* XiRelationTravailAFaireEleve() const { return FXiRelationTravailAFaireEleve; }
  TXiRelationViolationCours* XiRelationViolationCours() const { return FXiRelationViolationCours; }
  TXiRencontre* XiRencontre() const { return FXiRencontre; }
  TXiReportPunition* XiReportPunition() const { return FXiReportPunition; }
  TXiResponsable* XiResponsable() const { return FXiResponsable; }
  TXiResponsableGEP* XiResponsableGEP() const { return FXiResponsableGEP; }
  TXiRetard* XiRetard() const { return FXiRetard; }
  TXiSaisiePrecision* XiSaisiePrecision() const { return FXiSaisiePrecision; }
  TXiSalle* XiSalle() const { return FXiSalle; }
  TXiSalleGEP* XiSalleGEP() const { return FXiSalleGEP; }
  TXiSanction* XiSanction() const { return FXiSanction; }
  TXiSecteurDActivite* XiSecteurDActivite() const { return FXiSecteurDActivite; }
  TXiSequence* XiSequence() const { return FXiSequence; }
  TXiSequenceAbsence* XiSequenceAbsence() const { return FXiSequenceAbsence; }
  TXiSequenceGrille* XiSequenceGrille() const { return FXiSequenceGrille; }
  TXiService* XiService() const { return FXiService; }
  TXiServiceGEP* XiServiceGEP() const { return FXiServiceGEP; }
  TXiServicePrevisionnel* XiServicePrevisionnel() const { return FXiServicePrevisionnel; }
  TXiSessionConseil* XiSessionConseil() const { return FXiSessionConseil; }
  TXiSessionDeStage* XiSessionDeStage() const { return FXiSessionDeStage; }
  TXiSessionRencontre* XiSessionRencontre() const { return FXiSessionRencontre; }
  TXiSiegeSocial* XiSiegeSocial() const { return FXiSiegeSocial; }
  TXiSimulation* XiSimulation() const { return FXiSimulation; }
  TXiSite* XiSite() const { return FXiSite; }
  TXiSituation* XiSituation() const { return FXiSituation; }
  TXiSMSEnvoye* XiSMSEnvoye() const { return FXiSMSEnvoye; }
  TXiSMSType* XiSMSType() const { return FXiSMSType; }
  TXiSousFamille* XiSousFamille() const { return FXiSousFamille; }
  TXiSousItem* XiSousItem() const { return FXiSousItem; }
  TXiSousMatiere* XiSousMatiere() const { return FXiSousMatiere; }
  TXiSpecialite* XiSpecialite() const { return FXiSpecialite; }
  TXiStage* XiStage() const { return FXiStage; }
  TXiStatsPageInternet* XiStatsPageInternet() const { return FXiStatsPageInternet; }
  TXiStatsUtilisateurInternet* XiStatsUtilisateurInternet() const { return FXiStatsUtilisateurInternet; }
  TXiStatut* XiStatut() const { return FXiStatut; }
  TXiStatutEleve* XiStatutEleve() const { return FXiStatutEleve; }
  TXiStructureClassePrev* XiStructureClassePrev() const { return FXiStructureClassePrev; }
  TXiStructurePRV* XiStructurePRV() const { return FXiStructurePRV; }
  TXiSuiviAbsenceRetard* XiSuiviAbsenceRetard() const { return FXiSuiviAbsenceRetard; }
  TXiSuiviStage* XiSuiviStage() const { return FXiSuiviStage; }
  TXiSujetDeStage* XiSujetDeStage() const { return FXiSujetDeStage; }
  TXiSurMatiere* XiSurMatiere() const { return FXiSurMatiere; }
  TXiSymptomeMedical* XiSymptomeMedical() const { return FXiSymptomeMedical; }
  TXiTrajetSite* XiTrajetSite() const { return FXiTrajetSite; }
  TXiTravailAFaire* XiTravailAFaire() const { return FXiTravailAFaire; }
  TXiTypeDeStage* XiTypeDeStage() const { return FXiTypeDeStage; }
  TXiVille* XiVille() const { return FXiVille; }
  TXiViolation* XiViolation() const { return FXiViolation; }
  TXiVisaCahierDeTexte* XiVisaCahierDeTexte() const { return FXiVisaCahierDeTexte; }
  TXiZone* XiZone() const { return FXiZone; }

  // ---- Query objects, owned by the base's list of queries. The pupils and
  // groups queries are the product's (made by the two factories).
  TRequetesAbsenceEleve* RequetesAbsenceEleve() const { return FRequetesAbsenceEleve; }
  TRequetesAbsenceRepas* RequetesAbsenceRepas() const { return FRequetesAbsenceRepas; }
  TRequetesAbsenceRessource* RequetesAbsenceRessource() const { return FRequetesAbsenceRessource; }
  TRequetesAlternance* RequetesAlternance() const { return FRequetesAlternance; }
  TRequetesAnnulationsCours* RequetesAnnulationsCours() const { return FRequetesAnnulationsCours; }
  TRequetesAuthentifiantEleve* RequetesAuthentifiantEleve() const { return FRequetesAuthentifiantEleve; }
  TRequetesAuthentifiantInspecteur* RequetesAuthentifiantInspecteur() const { return FRequetesAuthentifiantInspecteur; }
  TRequetesAuthentifiantMaitreDeStage* RequetesAuthentifiantMaitreDeStage() const { return FRequetesAuthentifiantMaitreDeStage; }
  TRequetesAuthentifiantPersonnel* RequetesAuthentifiantPersonnel() const { return FRequetesAuthentifiantPersonnel; }
  TRequetesAuthentifiantProfesseur* RequetesAuthentifiantProfesseur() const { return FRequetesAuthentifiantProfesseur; }
  TRequetesAuthentifiantResponsable* RequetesAuthentifiantResponsable() const { return FRequetesAuthentifiantResponsable; }
  TRequetesAutorisation* RequetesAutorisation() const { return FRequetesAutorisation; }
  TRequetesBulletin* RequetesBulletin() const { return FRequetesBulletin; }
  TRequetesCacheOccupation* RequetesCacheOccupation() const { return FRequetesCacheOccupation; }
  TRequetesCahierDeTexte* RequetesCahierDeTexte() const { return FRequetesCahierDeTexte; }
  TRequetesCalculDisponibilite* RequetesCalculDisponibilite() const { return FRequetesCalculDisponibilite; }
  TRequetesCalculMoyenne* RequetesCalculMoyenne() const { return FRequetesCalculMoyenne; }
  TRequetesClasse* RequetesClasse() const { return FRequetesClasse; }
  TRequetesCoefficient* RequetesCoefficient() const { return FRequetesCoefficient; }
  TRequetesCompetence* RequetesCompetence() const { return FRequetesCompetence; }
  TRequetesCompetenceEleve* RequetesCompetenceEleve() const { return FRequetesCompetenceEleve; }
  TRequetesConseils* RequetesConseils() const { return FRequetesConseils; }
  TRequetesContraintes* RequetesContraintes() const { return FRequetesContraintes; }
  TRequetesContrat* RequetesContrat() const { return FRequetesContrat; }
  TRequetesCoordonnees* RequetesCoordonnees() const { return FRequetesCoordonnees; }
  TRequetesCours* RequetesCours() const { return FRequetesCours; }
  TRequetesCoursDEleve* RequetesCoursDEleve() const { return FRequetesCoursDEleve; }
  TRequetesCoursDeRessource* RequetesCoursDeRessource() const { return FRequetesCoursDeRessource; }
  TRequetesDevoir* RequetesDevoir() const { return FRequetesDevoir; }
  TRequetesDispense* RequetesDispense() const { return FRequetesDispense; }
  TRequetesDisponibilite* RequetesDisponibilite() const { return FRequetesDisponibilite; }
  TRequetesDomaines* RequetesDomaines() const { return FRequetesDomaines; }
  TRequetesElementDossier* RequetesElementDossier() const { return FRequetesElementDossier; }
  TRequetesEleve* RequetesEleve() const { return FRequetesEleve; }
  TRequetesEmploiDuTempsJV* RequetesEmploiDuTempsJV() const { return FRequetesEmploiDuTempsJV; }
  TRequetesEquipePedagogique* RequetesEquipePedagogique() const { return FRequetesEquipePedagogique; }
  TRequetesEtablissement* RequetesEtablissement() const { return FRequetesEtablissement; }
  TRequetesEtablissementBase* RequetesEtablissementBase() const { return FRequetesEtablissementBase; }
  TRequetesEtiquetteCours* RequetesEtiquetteCours() const { return FRequetesEtiquetteCours; }
  TRequetesGAEV* RequetesGAEV() const { return FRequetesGAEV; }
  TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }
  TRequetesIndisponibiliteParticipantConseil* RequetesIndisponibiliteParticipantConseil() const { return FRequetesIndisponibiliteParticipantConseil; }
  TRequetesMatiere* RequetesMatiere() const { return FRequetesMatiere; }
  TRequetesMessage* RequetesMessage() const { return FRequetesMessage; }
  TRequetesModificationRessource* RequetesModificationRessource() const { return FRequetesModificationRessource; }
  TRequetesNiveau* RequetesNiveau() const { return FRequetesNiveau; }
  TRequetesPartiesDeClasse* RequetesPartiesDeClasse() const { return FRequetesPartiesDeClasse; }
  TRequetesPersonnel* RequetesPersonnel() const { return FRequetesPersonnel; }
  TRequetesPhoto* RequetesPhoto() const { return FRequetesPhoto; }
  TRequetesPlaces* RequetesPlaces() const { return FRequetesPlaces; }
  TRequetesPrecisionDroit* RequetesPrecisionDroit() const { return FRequetesPrecisionDroit; }
  TRequetesPrevisionnels* RequetesPrevisionnels() const { return FRequetesPrevisionnels; }
  TRequetesPunition* RequetesPunition() const { return FRequetesPunition; }
  TRequetesRegimeEleve* RequetesRegimeEleve() const { return FRequetesRegimeEleve; }
  TRequetesRelationElevePilierDeCompetence* RequetesRelationElevePilierDeCompetence() const { return FRequetesRelationElevePilierDeCompetence; }
  TRequetesRelationMatiereMEF* RequetesRelationMatiereMEF() const { return FRequetesRelationMatiereMEF; }
  TRequetesRencontres* RequetesRencontres() const { return FRequetesRencontres; }
  TRequetesRessource* RequetesRessource() const { return FRequetesRessource; }
  TRequetesRetard* RequetesRetard() const { return FRequetesRetard; }
  TRequetesSconet* RequetesSconet() const { return FRequetesSconet; }
  TRequetesServiceGEP* RequetesServiceGEP() const { return FRequetesServiceGEP; }
  TRequetesServiceNotation* RequetesServiceNotation() const { return FRequetesServiceNotation; }
  TRequetesSessionDeStage* RequetesSessionDeStage() const { return FRequetesSessionDeStage; }
  TRequetesSessionsConseil* RequetesSessionsConseil() const { return FRequetesSessionsConseil; }
  TRequetesSousItem* RequetesSousItem() const { return FRequetesSousItem; }
  TRequetesSousItemEleve* RequetesSousItemEleve() const { return FRequetesSousItemEleve; }
  TRequetesStage* RequetesStage() const { return FRequetesStage; }
  TRequetesStatsUtilisateurInternet* RequetesStatsUtilisateurInternet() const { return FRequetesStatsUtilisateurInternet; }
  TRequetesStructuresGEP* RequetesStructuresGEP() const { return FRequetesStructuresGEP; }
  TRequetesSubstituts* RequetesSubstituts() const { return FRequetesSubstituts; }
  TRequetesSuiviAbsenceRetard* RequetesSuiviAbsenceRetard() const { return FRequetesSuiviAbsenceRetard; }
  TRequetesSuppressionArticleTessarin* RequetesSuppressionArticleTessarin() const { return FRequetesSuppressionArticleTessarin; }
  TRequetesVisuAbsenceEleve* RequetesVisuAbsenceEleve() const { return FRequetesVisuAbsenceEleve; }
  TRequetesVisuAuthentifiant* RequetesVisuAuthentifiant() const { return FRequetesVisuAuthentifiant; }
  TRequetesVisuAuthentifiantMaitreDeStage* RequetesVisuAuthentifiantMaitreDeStage() const { return FRequetesVisuAuthentifiantMaitreDeStage; }
  TRequetesVisuAuthentifiantResponsable* RequetesVisuAuthentifiantResponsable() const { return FRequetesVisuAuthentifiantResponsable; }
  TRequetesVisuCivilite* RequetesVisuCivilite() const { return FRequetesVisuCivilite; }
  TRequetesVisuCommunication* RequetesVisuCommunication() const { return FRequetesVisuCommunication; }
  TRequetesVisuCoordonnees* RequetesVisuCoordonnees() const { return FRequetesVisuCoordonnees; }
  TRequetesVisuDepartement* RequetesVisuDepartement() const { return FRequetesVisuDepartement; }
  TRequetesVisuDomaineProfessionnel* RequetesVisuDomaineProfessionnel() const { return FRequetesVisuDomaineProfessionnel; }
  TRequetesVisuElementDossier* RequetesVisuElementDossier() const { return FRequetesVisuElementDossier; }
  TRequetesVisuEleve* RequetesVisuEleve() const { return FRequetesVisuEleve; }
  TRequetesVisuEleveHistorique* RequetesVisuEleveHistorique() const { return FRequetesVisuEleveHistorique; }
  TRequetesVisuEntreprise* RequetesVisuEntreprise() const { return FRequetesVisuEntreprise; }
  TRequetesVisuEtablissement* RequetesVisuEtablissement() const { return FRequetesVisuEtablissement; }
  TRequetesVisuEtablissementBase* RequetesVisuEtablissementBase() const { return FRequetesVisuEtablissementBase; }
  TRequetesVisuEtiquetteCours* RequetesVisuEtiquetteCours() const { return FRequetesVisuEtiquetteCours; }
  TRequetesVisuFamille* RequetesVisuFamille() const { return FRequetesVisuFamille; }
  TRequetesVisuGroupeGEP* RequetesVisuGroupeGEP() const { return FRequetesVisuGroupeGEP; }
  TRequetesVisuInspecteurPedagogique* RequetesVisuInspecteurPedagogique() const { return FRequetesVisuInspecteurPedagogique; }
  TRequetesVisuJour* RequetesVisuJour() const { return FRequetesVisuJour; }
  TRequetesVisuLienParente* RequetesVisuLienParente() const { return FRequetesVisuLienParente; }
  TRequetesVisuMaitreDeStage* RequetesVisuMaitreDeStage() const { return FRequetesVisuMaitreDeStage; }
  TRequetesVisuMetier* RequetesVisuMetier() const { return FRequetesVisuMetier; }
  TRequetesVisuOption* RequetesVisuOption() const { return FRequetesVisuOption; }
  TRequetesVisuPays* RequetesVisuPays() const { return FRequetesVisuPays; }
  TRequetesVisuPersonnel* RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
  TRequetesVisuPlaces* RequetesVisuPlaces() const { return FRequetesVisuPlaces; }
  TRequetesVisuPrecisionDroit* RequetesVisuPrecisionDroit() const { return FRequetesVisuPrecisionDroit; }
  TRequetesVisuProfesseur* RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
  TRequetesVisuProfesseurHistorique* RequetesVisuProfesseurHistorique() const { return FRequetesVisuProfesseurHistorique; }
  TRequetesVisuProfession* RequetesVisuProfession() const { return FRequetesVisuProfession; }
  TRequetesVisuProfils* RequetesVisuProfils() const { return FRequetesVisuProfils; }
  TRequetesVisuPublicationSurInternet* RequetesVisuPublicationSurInternet() const { return FRequetesVisuPublicationSurInternet; }
  TRequetesVisuPunition* RequetesVisuPunition() const { return FRequetesVisuPunition; }
  TRequetesVisuRegimes* RequetesVisuRegimes() const { return FRequetesVisuRegimes; }
  TRequetesVisuRelationEleveResponsable* RequetesVisuRelationEleveResponsable() const { return FRequetesVisuRelationEleveResponsable; }
  TRequetesVisuResponsable* RequetesVisuResponsable() const { return FRequetesVisuResponsable; }
  TRequetesVisuRessource* RequetesVisuRessource() const { return FRequetesVisuRessource; }
  TRequetesVisuRetard* RequetesVisuRetard() const { return FRequetesVisuRetard; }
  TRequetesVisuSanction* RequetesVisuSanction() const { return FRequetesVisuSanction; }
  TRequetesVisuService* RequetesVisuService() const { return FRequetesVisuService; }
  TRequetesVisuSiegeSocial* RequetesVisuSiegeSocial() const { return FRequetesVisuSiegeSocial; }
  TRequetesVisuSituation* RequetesVisuSituation() const { return FRequetesVisuSituation; }
  TRequetesVisuStage* RequetesVisuStage() const { return FRequetesVisuStage; }
  TRequetesVisuVille* RequetesVisuVille() const { return FRequetesVisuVille; }

 protected:
  void CreerParametres() override;
  void CreerTables() override;
  // The 72 query objects, then the 45 display query objects, in their fixed
  // order, each registered before the next is made.
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  void DeclarerTablesDeGenre() override;
  void GetClassesTablesAPurger(std::vector<TClass>& AClasses) override;

  // Create, register and return the pupils queries and the groups queries
  // (supplied by the product's base object).
  virtual TRequetesEleve* CreerRequetesEleve(
      TXiRelationRessourceEleve* ARelationsRessourceEleve, TXiRelationGroupeComposante* ARelationsGroupeComposante,
      TXiClasse* AClasses, TXiEleve* AEleves, TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes,
      TXiEtablissementBase* AEtablissementsBase, TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
      TParametresAnnee* AParametresAnnee, TRequetesPartiesDeClasse* ARequetesPartiesDeClasse) = 0;
  virtual TRequetesGroupe* CreerRequetesGroupe(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses,
                                               TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                                               TXiPartieDeClasse* APartiesDeClasse,
                                               TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                               TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                               TRequetesEleve* ARequetesEleve) = 0;

 private:
  TParametresAbsenceEleve* FParametresAbsenceEleve = nullptr;
  TParametresAnnee* FParametresAnnee = nullptr;
  TParametresBrevet* FParametresBrevet = nullptr;
  TParametresCalculateur* FParametresCalculateur = nullptr;
  TParametresConfiguration* FParametresConfiguration = nullptr;
  TParametresContact* FParametresContact = nullptr;
  TParametresDEP* FParametresDEP = nullptr;
  TParametresExportNotanet* FParametresExportNotanet = nullptr;
  TParametresGEP* FParametresGEP = nullptr;
  TParametresGrille* FParametresGrille = nullptr;
  TParametresIdentite* FParametresIdentite = nullptr;
  TParametresImpression* FParametresImpression = nullptr;
  TParametresLibelle* FParametresLibelle = nullptr;
  TParametresMonoposte* FParametresMonoposte = nullptr;
  TParametresNotation* FParametresNotation = nullptr;
  TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
  TParametresTessarin* FParametresTessarin = nullptr;
  TParametresPropriete* FParametresPropriete = nullptr;
  TParametresRessources* FParametresRessources = nullptr;
  TParametresSite* FParametresSite = nullptr;
  TParametresStatistiques* FParametresStatistiques = nullptr;
  TParametresTachesAuto* FParametresTachesAuto = nullptr;

  TXiAbsenceEleve* FXiAbsenceEleve = nullptr;
  TXiAbsenceFormatGEP* FXiAbsenceFormatGEP = nullptr;
  TXiAbsenceInternat* FXiAbsenceInternat = nullptr;
  TXiAbsenceRepas* FXiAbsenceRepas = nullptr;
  TXiAbsenceRessource* FXiAbsenceRessource = nullptr;
  TXiActeMedical* FXiActeMedical = nullptr;
  TXiActeurDossier* FXiActeurDossier = nullptr;
  TXiAHE* FXiAHE = nullptr;
  TXiAlignementMatierePrevisionnel* FXiAlignementMatierePrevisionnel = nullptr;
  TXiAlignementPrevisionnel* FXiAlignementPrevisionnel = nullptr;
  TXiAlternance* FXiAlternance = nullptr;
  TXiAlternanceGEP* FXiAlternanceGEP = nullptr;
  TXiAnneePrecedente* FXiAnneePrecedente = nullptr;
  TXiAnnulationCours* FXiAnnulationCours = nullptr;
  TXiAppreciation* FXiAppreciation = nullptr;
  TXiAppreciationAnnuelle* FXiAppreciationAnnuelle = nullptr;
  TXiAppreciationGenerique* FXiAppreciationGenerique = nullptr;
  TXiAuthentifiant* FXiAuthentifiant = nullptr;
  TXiAutorisationPersonnel* FXiAutorisationPersonnel = nullptr;
  TXiAutorisationProfesseur* FXiAutorisationProfesseur = nullptr;
  TXiAvisChefDEtablissement* FXiAvisChefDEtablissement = nullptr;
  TXiAvisOrientation* FXiAvisOrientation = nullptr;
  TXiBasesProfesseurs* FXiBasesProfesseurs = nullptr;
  TXiBulletin* FXiBulletin = nullptr;
  TXiCahierDeTexte* FXiCahierDeTexte = nullptr;
  TXiCalendrier* FXiCalendrier = nullptr;
  TXiCategorieCahierDeTexte* FXiCategorieCahierDeTexte = nullptr;
  TXiCivilite* FXiCivilite = nullptr;
  TXiClasse* FXiClasse = nullptr;
  TXiClasseHistorique* FXiClasseHistorique = nullptr;
  TXiClassePrev* FXiClassePrev = nullptr;
  TXiCoefficientGeneral* FXiCoefficientGeneral = nullptr;
  TXiCommentaireOrientation* FXiCommentaireOrientation = nullptr;
  TXiCommunication* FXiCommunication = nullptr;
  TXiCompagnieAssurance* FXiCompagnieAssurance = nullptr;
  TXiCompetence* FXiCompetence = nullptr;
  TXiConseilDeClasse* FXiConseilDeClasse = nullptr;
  TXiConstanteGEP* FXiConstanteGEP = nullptr;
  TXiContenuDeCours* FXiContenuDeCours = nullptr;
  TXiContrainteMatiereClasse* FXiContrainteMatiereClasse = nullptr;
  TXiContraintesClasse* FXiContraintesClasse = nullptr;
  TXiContraintesProfesseur* FXiContraintesProfesseur = nullptr;
  TXiContrat* FXiContrat = nullptr;
  TXiControleDemiPension* FXiControleDemiPension = nullptr;
  TXiConvocationConseil* FXiConvocationConseil = nullptr;
  TXiCoordonnees* FXiCoordonnees = nullptr;
  TXiCoordonneesMemoire* FXiCoordonneesMemoire = nullptr;
  TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* FXiCopieUtilisateur = nullptr;
  TXiCorrespondance* FXiCorrespondance = nullptr;
  TXiCorrespondanceENT* FXiCorrespondanceENT = nullptr;
  TXiCours* FXiCours = nullptr;
  TXiCoursGenantSession* FXiCoursGenantSession = nullptr;
  TXiCoursPrevisionnel* FXiCoursPrevisionnel = nullptr;
  TXiDatesSession* FXiDatesSession = nullptr;
  TXiDatesStage* FXiDatesStage = nullptr;
  TXiDepartement* FXiDepartement = nullptr;
  TXiDevoir* FXiDevoir = nullptr;
  TXiDiscipline* FXiDiscipline = nullptr;
  TXiDisciplineGEP* FXiDisciplineGEP = nullptr;
  TXiDispense* FXiDispense = nullptr;
  TXiDisponibilite* FXiDisponibilite = nullptr;
  TXiDisponibiliteRencontre* FXiDisponibiliteRencontre = nullptr;
  TXiDivisionGEP* FXiDivisionGEP = nullptr;
  TXiDocJointEtablissement* FXiDocJointEtablissement = nullptr;
  TXiDocumentJoint* FXiDocumentJoint = nullptr;
  TXiDomaineProfessionnel* FXiDomaineProfessionnel = nullptr;
  TXiDossier* FXiDossier = nullptr;
  TXiDossierMedical* FXiDossierMedical = nullptr;
  TXiDossierProgression* FXiDossierProgression = nullptr;
  TXiECTSEleve* FXiECTSEleve = nullptr;
  TXiElementDossier* FXiElementDossier = nullptr;
  TXiElementPilierDeCompetence* FXiElementPilierDeCompetence = nullptr;
  TXiEleve* FXiEleve = nullptr;
  TXiEleveGEP* FXiEleveGEP = nullptr;
  TXiEleveHistorique* FXiEleveHistorique = nullptr;
  TXiEntete* FXiEntete = nullptr;
  TXiEntreprise* FXiEntreprise = nullptr;
  TXiEtablissement* FXiEtablissement = nullptr;
  TXiEtablissementBase* FXiEtablissementBase = nullptr;
  TXiEtiquetteCours* FXiEtiquetteCours = nullptr;
  TXiEvaluation* FXiEvaluation = nullptr;
  TXiEvaluationHistorique* FXiEvaluationHistorique = nullptr;
  TXiExamenScolaire* FXiExamenScolaire = nullptr;
  TXiFamille* FXiFamille = nullptr;
  TXiFamilleGenerique* FXiFamilleGenerique = nullptr;
  TXiFichierExterne* FXiFichierExterne = nullptr;
  TXiFiliere* FXiFiliere = nullptr;
  TXiFonctionEntreprise* FXiFonctionEntreprise = nullptr;
  TXiFonctionPersonnel* FXiFonctionPersonnel = nullptr;
  TXiFonctionProf* FXiFonctionProf = nullptr;
  TXiGenreEtablissement* FXiGenreEtablissement = nullptr;
  TXiGrade* FXiGrade = nullptr;
  TXiGroupe* FXiGroupe = nullptr;
  TXiGroupeGEP* FXiGroupeGEP = nullptr;
  TXiHistorique* FXiHistorique = nullptr;
  TXiHoraireSession* FXiHoraireSession = nullptr;
  TXiIndisponibiliteConseil* FXiIndisponibiliteConseil = nullptr;
  TXiIndisponibiliteParticipantConseil* FXiIndisponibiliteParticipantConseil = nullptr;
  TXiInfoMedicale* FXiInfoMedicale = nullptr;
  TXiInformationBase* FXiInformationBase = nullptr;
  TXiInfosBrevetEleve* FXiInfosBrevetEleve = nullptr;
  TXiInfosDemandeRemplacement* FXiInfosDemandeRemplacement = nullptr;
  TXiInspecteurPedagogique* FXiInspecteurPedagogique = nullptr;
  TXiInternetAliment* FXiInternetAliment = nullptr;
  TXiInternetCategorie* FXiInternetCategorie = nullptr;
  TXiInternetEnumere* FXiInternetEnumere = nullptr;
  TXiInternetEvenement* FXiInternetEvenement = nullptr;
  TXiInternetInfosDiverses* FXiInternetInfosDiverses = nullptr;
  TXiInternetListeReponse* FXiInternetListeReponse = nullptr;
  TXiInternetRelationActualiteDocJointEtablissement* FXiInternetRelationActualiteDocJointEtablissement = nullptr;
  TXiInternetRelationActualitePublic* FXiInternetRelationActualitePublic = nullptr;
  TXiInternetRelationEvenementDocJointEtablissement* FXiInternetRelationEvenementDocJointEtablissement = nullptr;
  TXiInternetRelationEvenementPublic* FXiInternetRelationEvenementPublic = nullptr;
  TXiInternetRelationRepasAliment* FXiInternetRelationRepasAliment = nullptr;
  TXiInternetRepas* FXiInternetRepas = nullptr;
  TXiInternetReponseQuest* FXiInternetReponseQuest = nullptr;
  TXiJeuCoefficient* FXiJeuCoefficient = nullptr;
  TXiJourFerie* FXiJourFerie = nullptr;
  TXiLettreEnvoyee* FXiLettreEnvoyee = nullptr;
  TXiLettreType* FXiLettreType = nullptr;
  TXiLibelleCours* FXiLibelleCours = nullptr;
  TXiLienParente* FXiLienParente = nullptr;
  TXiLieuDossier* FXiLieuDossier = nullptr;
  TXiLiveEdu* FXiLiveEdu = nullptr;
  TXiLV1* FXiLV1 = nullptr;
  TXiMailType* FXiMailType = nullptr;
  TXiMaitreDeStage* FXiMaitreDeStage = nullptr;
  TXiMaquetteReleve* FXiMaquetteReleve = nullptr;
  TXiMatiere* FXiMatiere = nullptr;
  TXiMatiereGEP* FXiMatiereGEP = nullptr;
  TXiMedia* FXiMedia = nullptr;
  TXiMEF* FXiMEF = nullptr;
  TXiMEFGEP* FXiMEFGEP = nullptr;
  TXiMEFStat4GEP* FXiMEFStat4GEP = nullptr;
  TXiMention* FXiMention = nullptr;
  TXiMetaMatiere* FXiMetaMatiere = nullptr;
  TXiMetier* FXiMetier = nullptr;
  TXiModalite* FXiModalite = nullptr;
  TXiModaliteAffectation* FXiModaliteAffectation = nullptr;
  TXiModaliteGEP* FXiModaliteGEP = nullptr;
  TXiModaliteService* FXiModaliteService = nullptr;
  TXiModeleOrientation* FXiModeleOrientation = nullptr;
  TXiModeleTravailAFaire* FXiModeleTravailAFaire = nullptr;
  TXiModificationRessource* FXiModificationRessource = nullptr;
  TXiMotifAbsenceEleve* FXiMotifAbsenceEleve = nullptr;
  TXiMotifAbsenceRessource* FXiMotifAbsenceRessource = nullptr;
  TXiMotifDeSortie* FXiMotifDeSortie = nullptr;
  TXiMotifRetard* FXiMotifRetard = nullptr;
  TXiNature* FXiNature = nullptr;
  TXiNaturePunition* FXiNaturePunition = nullptr;
  TXiNatureSanction* FXiNatureSanction = nullptr;
  TXiNatureSupport* FXiNatureSupport = nullptr;
  TXiNiveau* FXiNiveau = nullptr;
  TXiNiveauDAcquisition* FXiNiveauDAcquisition = nullptr;
  TXiNoteDEleve* FXiNoteDEleve = nullptr;
  TXiNoteExamen* FXiNoteExamen = nullptr;
  TXiObjetDossier* FXiObjetDossier = nullptr;
  TXiOffreDeStage* FXiOffreDeStage = nullptr;
  TXiOption* FXiOption = nullptr;
  TXiOrientation* FXiOrientation = nullptr;
  TXiOrientationEleve* FXiOrientationEleve = nullptr;
  TXiPalier* FXiPalier = nullptr;
  TXiPartieDeClasse* FXiPartieDeClasse = nullptr;
  TXiPartition* FXiPartition = nullptr;
  TXiPassageInfirmerie* FXiPassageInfirmerie = nullptr;
  TXiPays* FXiPays = nullptr;
  TXiPeriodeCalendrier* FXiPeriodeCalendrier = nullptr;
  TXiPeriodeNotation* FXiPeriodeNotation = nullptr;
  TXiPersonnel* FXiPersonnel = nullptr;
  TXiPilierDeCompetence* FXiPilierDeCompetence = nullptr;
  TXiPoleDisciplinaire* FXiPoleDisciplinaire = nullptr;
  TXiPonderation* FXiPonderation = nullptr;
  TXiPrecisionDroit* FXiPrecisionDroit = nullptr;
  TXiPrefsOptim* FXiPrefsOptim = nullptr;
  TXiPrioriteRessourceGroupeDeSalles* FXiPrioriteRessourceGroupeDeSalles = nullptr;
  TXiProfesseur* FXiProfesseur = nullptr;
  TXiProfesseurGEP* FXiProfesseurGEP = nullptr;
  TXiProfesseurHistorique* FXiProfesseurHistorique = nullptr;
  TXiProfesseurPrevisionnel* FXiProfesseurPrevisionnel = nullptr;
  TXiProfession* FXiProfession = nullptr;
  TXiProgrammationPunition* FXiProgrammationPunition = nullptr;
  TXiProgression* FXiProgression = nullptr;
  TXiProvenance* FXiProvenance = nullptr;
  TXiPublication* FXiPublication = nullptr;
  TXiPublicationSurInternet* FXiPublicationSurInternet = nullptr;
  TXiPunition* FXiPunition = nullptr;
  TXiRapportDImport* FXiRapportDImport = nullptr;
  TXiRegimeEleve* FXiRegimeEleve = nullptr;
  TXiRegimeSortie* FXiRegimeSortie = nullptr;
  TXiRelationAbsenceRessourceProf* FXiRelationAbsenceRessourceProf = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier = nullptr;
  TXiRelationAssouplissementMatiereRessource* FXiRelationAssouplissementMatiereRessource = nullptr;
  TXiRelationCahierDeTexteElement* FXiRelationCahierDeTexteElement = nullptr;
  TXiRelationClasseMatiere* FXiRelationClasseMatiere = nullptr;
  TXiRelationClasseMEF* FXiRelationClasseMEF = nullptr;
  TXiRelationClassePilierDeCompetence* FXiRelationClassePilierDeCompetence = nullptr;
  TXiRelationClassePrevMEF* FXiRelationClassePrevMEF = nullptr;
  TXiRelationClasseSessionRencontre* FXiRelationClasseSessionRencontre = nullptr;
  TXiRelationClasseSimulation* FXiRelationClasseSimulation = nullptr;
  TXiRelationCours* FXiRelationCours = nullptr;
  TXiRelationCoursEtiquette* FXiRelationCoursEtiquette = nullptr;
  TXiRelationCoursRessource* FXiRelationCoursRessource = nullptr;
  TXiRelationCoursServiceGEP* FXiRelationCoursServiceGEP = nullptr;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut = nullptr;
  TXiRelationDevoirService* FXiRelationDevoirService = nullptr;
  TXiRelationDisciplineStructurePRV* FXiRelationDisciplineStructurePRV = nullptr;
  TXiRelationDivisionMEFGEP* FXiRelationDivisionMEFGEP = nullptr;
  TXiRelationDocumentJointTAF* FXiRelationDocumentJointTAF = nullptr;
  TXiRelationDossierInfoMedical* FXiRelationDossierInfoMedical = nullptr;
  TXiRelationDossierProgression* FXiRelationDossierProgression = nullptr;
  TXiRelationDossierProgressionElement* FXiRelationDossierProgressionElement = nullptr;
  TXiRelationEleveCompetence* FXiRelationEleveCompetence = nullptr;
  TXiRelationEleveElementPilier* FXiRelationEleveElementPilier = nullptr;
  TXiRelationEleveGEPResponsableGEP* FXiRelationEleveGEPResponsableGEP = nullptr;
  TXiRelationEleveJeuCoefficient* FXiRelationEleveJeuCoefficient = nullptr;
  TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence = nullptr;
  TXiRelationEleveResponsable* FXiRelationEleveResponsable = nullptr;
  TXiRelationEleveService* FXiRelationEleveService = nullptr;
  TXiRelationEleveSousItem* FXiRelationEleveSousItem = nullptr;
  TXiRelationEntrepriseMetier* FXiRelationEntrepriseMetier = nullptr;
  TXiRelationEtablissementLV1* FXiRelationEtablissementLV1 = nullptr;
  TXiRelationEvaluationEleve* FXiRelationEvaluationEleve = nullptr;
  TXiRelationEvaluationSousItem* FXiRelationEvaluationSousItem = nullptr;
  TXiRelationExamenScolaireMetaMatiere* FXiRelationExamenScolaireMetaMatiere = nullptr;
  TXiRelationFamille* FXiRelationFamille = nullptr;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante = nullptr;
  TXiRelationGroupeDivisionGEP* FXiRelationGroupeDivisionGEP = nullptr;
  TXiRelationGroupeEleveGEP* FXiRelationGroupeEleveGEP = nullptr;
  TXiRelationInspecteurDiscipline* FXiRelationInspecteurDiscipline = nullptr;
  TXiRelationMatiereEleve* FXiRelationMatiereEleve = nullptr;
  TXiRelationMatiereEleveGEP* FXiRelationMatiereEleveGEP = nullptr;
  TXiRelationMatiereMatiereGEP* FXiRelationMatiereMatiereGEP = nullptr;
  TXiRelationMatiereMEF* FXiRelationMatiereMEF = nullptr;
  TXiRelationMatiereMEFGEP* FXiRelationMatiereMEFGEP = nullptr;
  TXiRelationMetaMatiereEleve* FXiRelationMetaMatiereEleve = nullptr;
  TXiRelationNiveauMetaMatiere* FXiRelationNiveauMetaMatiere = nullptr;
  TXiRelationNiveauPeriodeNotation* FXiRelationNiveauPeriodeNotation = nullptr;
  TXiRelationOptionEtablissement* FXiRelationOptionEtablissement = nullptr;
  TXiRelationOrientationEtablissement* FXiRelationOrientationEtablissement = nullptr;
  TXiRelationOrientationNiveau* FXiRelationOrientationNiveau = nullptr;
  TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilierDeCompetence = nullptr;
  TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse = nullptr;
  TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse = nullptr;
  TXiRelationPeriodeNotationEleve* FXiRelationPeriodeNotationEleve = nullptr;
  TXiRelationPeriodeNotationService* FXiRelationPeriodeNotationService = nullptr;
  TXiRelationPersonnelRessource* FXiRelationPersonnelRessource = nullptr;
  TXiRelationProfAHE* FXiRelationProfAHE = nullptr;
  TXiRelationProfesseurPrevisionnel* FXiRelationProfesseurPrevisionnel = nullptr;
  TXiRelationProfesseurProfesseurGEP* FXiRelationProfesseurProfesseurGEP = nullptr;
  TXiRelationProfessionSituation* FXiRelationProfessionSituation = nullptr;
  TXiRelationProfMatiere* FXiRelationProfMatiere = nullptr;
  TXiRelationProfMetaMatiere* FXiRelationProfMetaMatiere = nullptr;
  TXiRelationProfNiveau* FXiRelationProfNiveau = nullptr;
  TXiRelationProfPoleDisciplinaire* FXiRelationProfPoleDisciplinaire = nullptr;
  TXiRelationProfsIncompatibles* FXiRelationProfsIncompatibles = nullptr;
  TXiRelationProgressionProfesseur* FXiRelationProgressionProfesseur = nullptr;
  TXiRelationRelationsMatiereMEF* FXiRelationRelationsMatiereMEF = nullptr;
  TXiRelationRemplacantMatiere* FXiRelationRemplacantMatiere = nullptr;
  TXiRelationRencontreMatiere* FXiRelationRencontreMatiere = nullptr;
  TXiRelationRencontreResponsable* FXiRelationRencontreResponsable = nullptr;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve = nullptr;
  TXiRelationSalles* FXiRelationSalles = nullptr;
  TXiRelationServicePrevisionnelMatiereMEF* FXiRelationServicePrevisionnelMatiereMEF = nullptr;
  TXiRelationServicesPrevisionnels* FXiRelationServicesPrevisionnels = nullptr;
  TXiRelationSessionDeStageRessource* FXiRelationSessionDeStageRessource = nullptr;
  TXiRelationSessionRencontreProfSalle* FXiRelationSessionRencontreProfSalle = nullptr;
  TXiRelationSpecialiteEtablissement* FXiRelationSpecialiteEtablissement = nullptr;
  TXiRelationSpecialiteOption* FXiRelationSpecialiteOption = nullptr;
  TXiRelationStageMaitreDeStage* FXiRelationStageMaitreDeStage = nullptr;
  TXiRelationStageProfesseur* FXiRelationStageProfesseur = nullptr;
  TXiRelationStructureMatiereMEF* FXiRelationStructureMatiereMEF = nullptr;
  TXiRelationStructureServiceClassePrev* FXiRelationStructureServiceClassePrev = nullptr;
  TXiRelationTravailAFaireEleve* FXiRelationTravailAFaireEleve = nullptr;
  TXiRelationViolationCours* FXiRelationViolationCours = nullptr;
  TXiRencontre* FXiRencontre = nullptr;
  TXiReportPunition* FXiReportPunition = nullptr;
  TXiResponsable* FXiResponsable = nullptr;
  TXiResponsableGEP* FXiResponsableGEP = nullptr;
  TXiRetard* FXiRetard = nullptr;
  TXiSaisiePrecision* FXiSaisiePrecision = nullptr;
  TXiSalle* FXiSalle = nullptr;
  TXiSalleGEP* FXiSalleGEP = nullptr;
  TXiSanction* FXiSanction = nullptr;
  TXiSecteurDActivite* FXiSecteurDActivite = nullptr;
  TXiSequence* FXiSequence = nullptr;
  TXiSequenceAbsence* FXiSequenceAbsence = nullptr;
  TXiSequenceGrille* FXiSequenceGrille = nullptr;
  TXiService* FXiService = nullptr;
  TXiServiceGEP* FXiServiceGEP = nullptr;
  TXiServicePrevisionnel* FXiServicePrevisionnel = nullptr;
  TXiSessionConseil* FXiSessionConseil = nullptr;
  TXiSessionDeStage* FXiSessionDeStage = nullptr;
  TXiSessionRencontre* FXiSessionRencontre = nullptr;
  TXiSiegeSocial* FXiSiegeSocial = nullptr;
  TXiSimulation* FXiSimulation = nullptr;
  TXiSite* FXiSite = nullptr;
  TXiSituation* FXiSituation = nullptr;
  TXiSMSEnvoye* FXiSMSEnvoye = nullptr;
  TXiSMSType* FXiSMSType = nullptr;
  TXiSousFamille* FXiSousFamille = nullptr;
  TXiSousItem* FXiSousItem = nullptr;
  TXiSousMatiere* FXiSousMatiere = nullptr;
  TXiSpecialite* FXiSpecialite = nullptr;
  TXiStage* FXiStage = nullptr;
  TXiStatsPageInternet* FXiStatsPageInternet = nullptr;
  TXiStatsUtilisateurInternet* FXiStatsUtilisateurInternet = nullptr;
  TXiStatut* FXiStatut = nullptr;
  TXiStatutEleve* FXiStatutEleve = nullptr;
  TXiStructureClassePrev* FXiStructureClassePrev = nullptr;
  TXiStructurePRV* FXiStructurePRV = nullptr;
  TXiSuiviAbsenceRetard* FXiSuiviAbsenceRetard = nullptr;
  TXiSuiviStage* FXiSuiviStage = nullptr;
  TXiSujetDeStage* FXiSujetDeStage = nullptr;
  TXiSurMatiere* FXiSurMatiere = nullptr;
  TXiSymptomeMedical* FXiSymptomeMedical = nullptr;
  TXiTrajetSite* FXiTrajetSite = nullptr;
  TXiTravailAFaire* FXiTravailAFaire = nullptr;
  TXiTypeDeStage* FXiTypeDeStage = nullptr;
  TXiVille* FXiVille = nullptr;
  TXiViolation* FXiViolation = nullptr;
  TXiVisaCahierDeTexte* FXiVisaCahierDeTexte = nullptr;
  TXiZone* FXiZone = nullptr;

  // Query objects (owned by the base's list of queries).
  TRequetesAbsenceEleve* FRequetesAbsenceEleve = nullptr;
  TRequetesAbsenceRepas* FRequetesAbsenceRepas = nullptr;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource = nullptr;
  TRequetesAlternance* FRequetesAlternance = nullptr;
  TRequetesAnnulationsCours* FRequetesAnnulationsCours = nullptr;
  TRequetesAuthentifiantEleve* FRequetesAuthentifiantEleve = nullptr;
  TRequetesAuthentifiantInspecteur* FRequetesAuthentifiantInspecteur = nullptr;
  TRequetesAuthentifiantMaitreDeStage* FRequetesAuthentifiantMaitreDeStage = nullptr;
  TRequetesAuthentifiantPersonnel* FRequetesAuthentifiantPersonnel = nullptr;
  TRequetesAuthentifiantProfesseur* FRequetesAuthentifiantProfesseur = nullptr;
  TRequetesAuthentifiantResponsable* FRequetesAuthentifiantResponsable = nullptr;
  TRequetesAutorisation* FRequetesAutorisation = nullptr;
  TRequetesBulletin* FRequetesBulletin = nullptr;
  TRequetesCacheOccupation* FRequetesCacheOccupation = nullptr;
  TRequetesCahierDeTexte* FRequetesCahierDeTexte = nullptr;
  TRequetesCalculDisponibilite* FRequetesCalculDisponibilite = nullptr;
  TRequetesCalculMoyenne* FRequetesCalculMoyenne = nullptr;
  TRequetesClasse* FRequetesClasse = nullptr;
  TRequetesCoefficient* FRequetesCoefficient = nullptr;
  TRequetesCompetence* FRequetesCompetence = nullptr;
  TRequetesCompetenceEleve* FRequetesCompetenceEleve = nullptr;
  TRequetesConseils* FRequetesConseils = nullptr;
  TRequetesContraintes* FRequetesContraintes = nullptr;
  TRequetesContrat* FRequetesContrat = nullptr;
  TRequetesCoordonnees* FRequetesCoordonnees = nullptr;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesCoursDEleve* FRequetesCoursDEleve = nullptr;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource = nullptr;
  TRequetesDevoir* FRequetesDevoir = nullptr;
  TRequetesDispense* FRequetesDispense = nullptr;
  TRequetesDisponibilite* FRequetesDisponibilite = nullptr;
  TRequetesDomaines* FRequetesDomaines = nullptr;
  TRequetesElementDossier* FRequetesElementDossier = nullptr;
  TRequetesEleve* FRequetesEleve = nullptr;
  TRequetesEmploiDuTempsJV* FRequetesEmploiDuTempsJV = nullptr;
  TRequetesEquipePedagogique* FRequetesEquipePedagogique = nullptr;
  TRequetesEtablissement* FRequetesEtablissement = nullptr;
  TRequetesEtablissementBase* FRequetesEtablissementBase = nullptr;
  TRequetesEtiquetteCours* FRequetesEtiquetteCours = nullptr;
  TRequetesGAEV* FRequetesGAEV = nullptr;
  TRequetesGroupe* FRequetesGroupe = nullptr;
  TRequetesIndisponibiliteParticipantConseil* FRequetesIndisponibiliteParticipantConseil = nullptr;
  TRequetesMatiere* FRequetesMatiere = nullptr;
  TRequetesMessage* FRequetesMessage = nullptr;
  TRequetesModificationRessource* FRequetesModificationRessource = nullptr;
  TRequetesNiveau* FRequetesNiveau = nullptr;
  TRequetesPartiesDeClasse* FRequetesPartiesDeClasse = nullptr;
  TRequetesPersonnel* FRequetesPersonnel = nullptr;
  TRequetesPhoto* FRequetesPhoto = nullptr;
  TRequetesPlaces* FRequetesPlaces = nullptr;
  TRequetesPrecisionDroit* FRequetesPrecisionDroit = nullptr;
  TRequetesPrevisionnels* FRequetesPrevisionnels = nullptr;
  TRequetesPunition* FRequetesPunition = nullptr;
  TRequetesRegimeEleve* FRequetesRegimeEleve = nullptr;
  TRequetesRelationElevePilierDeCompetence* FRequetesRelationElevePilierDeCompetence = nullptr;
  TRequetesRelationMatiereMEF* FRequetesRelationMatiereMEF = nullptr;
  TRequetesRencontres* FRequetesRencontres = nullptr;
  TRequetesRessource* FRequetesRessource = nullptr;
  TRequetesRetard* FRequetesRetard = nullptr;
  TRequetesSconet* FRequetesSconet = nullptr;
  TRequetesServiceGEP* FRequetesServiceGEP = nullptr;
  TRequetesServiceNotation* FRequetesServiceNotation = nullptr;
  TRequetesSessionDeStage* FRequetesSessionDeStage = nullptr;
  TRequetesSessionsConseil* FRequetesSessionsConseil = nullptr;
  TRequetesSousItem* FRequetesSousItem = nullptr;
  TRequetesSousItemEleve* FRequetesSousItemEleve = nullptr;
  TRequetesStage* FRequetesStage = nullptr;
  TRequetesStatsUtilisateurInternet* FRequetesStatsUtilisateurInternet = nullptr;
  TRequetesStructuresGEP* FRequetesStructuresGEP = nullptr;
  TRequetesSubstituts* FRequetesSubstituts = nullptr;
  TRequetesSuiviAbsenceRetard* FRequetesSuiviAbsenceRetard = nullptr;
  TRequetesSuppressionArticleTessarin* FRequetesSuppressionArticleTessarin = nullptr;
  TRequetesVisuAbsenceEleve* FRequetesVisuAbsenceEleve = nullptr;
  TRequetesVisuAuthentifiant* FRequetesVisuAuthentifiant = nullptr;
  TRequetesVisuAuthentifiantMaitreDeStage* FRequetesVisuAuthentifiantMaitreDeStage = nullptr;
  TRequetesVisuAuthentifiantResponsable* FRequetesVisuAuthentifiantResponsable = nullptr;
  TRequetesVisuCivilite* FRequetesVisuCivilite = nullptr;
  TRequetesVisuCommunication* FRequetesVisuCommunication = nullptr;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees = nullptr;
  TRequetesVisuDepartement* FRequetesVisuDepartement = nullptr;
  TRequetesVisuDomaineProfessionnel* FRequetesVisuDomaineProfessionnel = nullptr;
  TRequetesVisuElementDossier* FRequetesVisuElementDossier = nullptr;
  TRequetesVisuEleve* FRequetesVisuEleve = nullptr;
  TRequetesVisuEleveHistorique* FRequetesVisuEleveHistorique = nullptr;
  TRequetesVisuEntreprise* FRequetesVisuEntreprise = nullptr;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement = nullptr;
  TRequetesVisuEtablissementBase* FRequetesVisuEtablissementBase = nullptr;
  TRequetesVisuEtiquetteCours* FRequetesVisuEtiquetteCours = nullptr;
  TRequetesVisuFamille* FRequetesVisuFamille = nullptr;
  TRequetesVisuGroupeGEP* FRequetesVisuGroupeGEP = nullptr;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique = nullptr;
  TRequetesVisuJour* FRequetesVisuJour = nullptr;
  TRequetesVisuLienParente* FRequetesVisuLienParente = nullptr;
  TRequetesVisuMaitreDeStage* FRequetesVisuMaitreDeStage = nullptr;
  TRequetesVisuMetier* FRequetesVisuMetier = nullptr;
  TRequetesVisuOption* FRequetesVisuOption = nullptr;
  TRequetesVisuPays* FRequetesVisuPays = nullptr;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel = nullptr;
  TRequetesVisuPlaces* FRequetesVisuPlaces = nullptr;
  TRequetesVisuPrecisionDroit* FRequetesVisuPrecisionDroit = nullptr;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur = nullptr;
  TRequetesVisuProfesseurHistorique* FRequetesVisuProfesseurHistorique = nullptr;
  TRequetesVisuProfession* FRequetesVisuProfession = nullptr;
  TRequetesVisuProfils* FRequetesVisuProfils = nullptr;
  TRequetesVisuPublicationSurInternet* FRequetesVisuPublicationSurInternet = nullptr;
  TRequetesVisuPunition* FRequetesVisuPunition = nullptr;
  TRequetesVisuRegimes* FRequetesVisuRegimes = nullptr;
  TRequetesVisuRelationEleveResponsable* FRequetesVisuRelationEleveResponsable = nullptr;
  TRequetesVisuResponsable* FRequetesVisuResponsable = nullptr;
  TRequetesVisuRessource* FRequetesVisuRessource = nullptr;
  TRequetesVisuRetard* FRequetesVisuRetard = nullptr;
  TRequetesVisuSanction* FRequetesVisuSanction = nullptr;
  TRequetesVisuService* FRequetesVisuService = nullptr;
  TRequetesVisuSiegeSocial* FRequetesVisuSiegeSocial = nullptr;
  TRequetesVisuSituation* FRequetesVisuSituation = nullptr;
  TRequetesVisuStage* FRequetesVisuStage = nullptr;
  TRequetesVisuVille* FRequetesVisuVille = nullptr;
};
