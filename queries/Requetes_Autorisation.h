#pragma once
// TRequetesAutorisation: whether the permission profile of a teacher or of a
// staff member grants a right. The web layer asks it which tabs of a
// teacher's or staff member's space may be shown and whether an input may be
// accepted; the page handlers ask it for single rights.
//
// Teachers' rights are read from the web rights of their profile
// (AutInternet), staff rights from the web rubric (MCP_Net), except where an
// operation says otherwise. A person or a profile that does not exist reads
// as the defaults of a new profile. The kind-dependent operations read the
// web rights under the web server (IBTA_ServeurHTTP) and the desktop rights
// otherwise; their forms without a kind ask the application information for
// it. No operation raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/common/Type_InformationBase.h"

class TParametresAnnee;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiPersonnel;
class TXiProfesseur;
class TXiClasse;
class TXiPilierDeCompetence;
class TXiService;
class TRequetesEquipePedagogique;
struct TypeAutorisationModeEnseignant;
struct TypeRubriqueAutorisation;
enum TypeModeConnectionPersonnel : uint8_t;

class TRequetesAutorisation : public TRequetesXi {
  MK_CLASSE(TRequetesAutorisation);

 public:
  // References only: the base object owns them.
  TRequetesAutorisation(TXiAutorisationPersonnel* AAutorisationsPersonnel,
                        TXiAutorisationProfesseur* AAutorisationsProfesseur, TXiPersonnel* APersonnels,
                        TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPilierDeCompetence* APiliers,
                        TXiService* AServices, TParametresAnnee* AParametresAnnee,
                        TRequetesEquipePedagogique* ARequetesEquipePedagogique);

  // The kind of the running application; IBTA_NonDefini when none is
  // registered.
  static TypeInfoBaseTypeApplication TypeApplicationCourante();

  // ---- Teachers
  bool ProfesseurSaisieNotes(uint32_t ANumeroProfesseur);
  int32_t ProfesseurTailleMaxDocJoint(uint32_t ANumeroProfesseur, TypeInfoBaseTypeApplication ATypeApplication);
  int32_t ProfesseurTailleMaxDocJoint(uint32_t ANumeroProfesseur);
  bool ProfesseurAutoriserEnvoiMailEtablissement(uint32_t ANumeroProfesseur,
                                                 TypeInfoBaseTypeApplication ATypeApplication);
  bool ProfesseurAutoriserEnvoiMailEtablissement(uint32_t ANumeroProfesseur);
  bool ProfesseurAutoriserTelechargementClient(uint32_t ANumeroProfesseur,
                                               TypeInfoBaseTypeApplication ATypeApplication);
  bool ProfesseurAutoriserTelechargementClient(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesExportICAL(uint32_t ANumeroProfesseur, TypeInfoBaseTypeApplication ATypeApplication);
  bool ProfesseurAccesExportICAL(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesDossierVieScolaire(uint32_t ANumeroProfesseur);
  bool ProfesseurCreerDossierVieScolaire(uint32_t ANumeroProfesseur);
  bool ProfesseurModifierDossierVieScolaire(uint32_t ANumeroProfesseur);
  bool ProfesseurCreerMotifDossierVieScolaire(uint32_t ANumeroProfesseur,
                                              TypeInfoBaseTypeApplication ATypeApplication);
  bool ProfesseurCreerMotifDossierVieScolaire(uint32_t ANumeroProfesseur);
  bool ProfesseurModifAppAutresProfs(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieAppGenerale(uint32_t ANumeroProfesseur);
  // The teacher teaches the service (co-teachers included), or is a
  // principal teacher of the class allowed to change the other teachers'
  // appreciations.
  bool ProfesseurPeutModifierAppreciation(uint32_t ANumeroProfesseur, uint32_t ANumeroService,
                                          uint32_t ANumeroClasse);
  bool ProfesseurSaisirCompetences(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilier1(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirNiveauA2(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilier3(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilier4(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilier5(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilier6(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilier7(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirPilierPerso(uint32_t ANumeroProfesseur);
  bool ProfesseurPeutSaisirPilier(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier);
  bool ProfesseurSaisirEvaluations(uint32_t ANumeroProfesseur);
  bool ProfesseurValiderItems(uint32_t ANumeroProfesseur);
  bool ProfesseurValiderCompetences(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesBilanClasse(uint32_t ANumeroProfesseur, TypeInfoBaseTypeApplication ATypeApplication);
  bool ProfesseurAccesBilanClasse(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieCahierDeTexte(uint32_t ANumeroProfesseur);
  bool ProfesseurToutConsulterCahierDeTexte(uint32_t ANumeroProfesseur);
  bool ProfesseurJoindreDocument(uint32_t ANumeroProfesseur, TypeInfoBaseTypeApplication ATypeApplication);
  bool ProfesseurJoindreDocument(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieAbsences(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieAbsenceOuverte(uint32_t ANumeroProfesseur);
  // The roll call without the grid (the simplified input).
  bool ProfesseurSaisieAbsenceSimplifiee(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisirAbsenceHorsDeSesCours(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieExclusion(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieAutrePunition(uint32_t ANumeroProfesseur);
  bool ProfesseurSaisieAbsenceComplete(uint32_t ANumeroProfesseur);
  bool ProfesseurConsulterStage(uint32_t ANumeroProfesseur);
  bool ProfesseurConsulterTousStages(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesNotesEtDevoirs(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesHistorique(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesAgenda(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesMenu(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesAssistantSaisie(uint32_t ANumeroProfesseur);
  bool ProfesseurAccesActualites(uint32_t ANumeroProfesseur);
  bool ProfesseurModifCoefGeneral(uint32_t ANumeroProfesseur);
  bool ProfesseurModifierFicheService(uint32_t ANumeroProfesseur);
  bool ProfesseurModifierFicheProf(uint32_t ANumeroProfesseur);
  // A tab that no right governs is allowed.
  bool ProfesseurAutoriseOnglet(uint32_t ANumeroProfesseur, TypeGenreOngletInternet AOnglet);

  // ---- Staff
  // False when the staff member or his profile does not exist.
  bool PersonnelSaisieAutorisee(uint32_t ANumeroPersonnel, TypeModeConnectionPersonnel AMode);
  bool PersonnelAccesCompetences(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier1(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier2(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier3(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier4(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier5(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier6(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilier7(uint32_t ANumeroPersonnel);
  bool PersonnelAccesPilierPerso(uint32_t ANumeroPersonnel);
  bool PersonnelAccedePilier(uint32_t ANumeroPersonnel, uint32_t ANumeroPilier);
  bool PersonnelSaisirEvaluations(uint32_t ANumeroPersonnel);
  bool PersonnelValiderItems(uint32_t ANumeroPersonnel);
  // Staff never validate competences.
  bool PersonnelValiderCompetences(uint32_t ANumeroPersonnel);
  bool PersonnelModifierFichePersonnel(uint32_t ANumeroPersonnel);
  bool PersonnelEnvoiMailEtablissement(uint32_t ANumeroPersonnel, TypeInfoBaseTypeApplication ATypeApplication);
  bool PersonnelTelechargementClient(uint32_t ANumeroPersonnel, TypeInfoBaseTypeApplication ATypeApplication);
  bool PersonnelConsulterRetenuesEtTIG(uint32_t ANumeroPersonnel);
  bool PersonnelConsulterAbsence(uint32_t ANumeroPersonnel);
  bool PersonnelConsulterDispense(uint32_t ANumeroPersonnel);
  bool PersonnelSaisieSuivi(uint32_t ANumeroPersonnel);
  bool PersonnelSaisieFeuilleAppel(uint32_t ANumeroPersonnel);
  bool PersonnelSaisieSimplifieeFeuilleAppel(uint32_t ANumeroPersonnel);
  bool PersonnelConsulterActualites(uint32_t ANumeroPersonnel);
  bool PersonnelConsulterAgenda(uint32_t ANumeroPersonnel);
  bool PersonnelConsulterMenus(uint32_t ANumeroPersonnel);
  // The tab value is taken modulo 128; a tab that no right governs is
  // allowed.
  bool PersonnelAutoriseOnglet(uint32_t ANumeroPersonnel, TypeGenreOngletInternet AOnglet);

 private:
  // The teacher's rights of the web space, or of the desktop client
  // (AInternet false).
  TypeAutorisationModeEnseignant DroitsProfesseur(uint32_t ANumeroProfesseur, bool AInternet);
  TypeAutorisationModeEnseignant DroitsProfesseurSelonType(uint32_t ANumeroProfesseur,
                                                           TypeInfoBaseTypeApplication ATypeApplication);
  TypeRubriqueAutorisation DroitsPersonnel(uint32_t ANumeroPersonnel);

  TParametresAnnee* FParametresAnnee;
  TXiAutorisationPersonnel* FAutorisationsPersonnel;
  TXiAutorisationProfesseur* FAutorisationsProfesseur;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPilierDeCompetence* FPiliers;
  TXiService* FServices;
  TRequetesEquipePedagogique* FRequetesEquipePedagogique;
};
