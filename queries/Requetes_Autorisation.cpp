#include "queries/Requetes_Autorisation.h"

#include "foundation/I_InformationApplication.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TRequetesAutorisation, TRequetesXi, nullptr)

TRequetesAutorisation::TRequetesAutorisation(TXiAutorisationPersonnel* AAutorisationsPersonnel,
                                             TXiAutorisationProfesseur* AAutorisationsProfesseur,
                                             TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                             TXiClasse* AClasses, TXiPilierDeCompetence* APiliers,
                                             TXiService* AServices, TParametresAnnee* AParametresAnnee,
                                             TRequetesEquipePedagogique* ARequetesEquipePedagogique)
    : FParametresAnnee(AParametresAnnee),
      FAutorisationsPersonnel(AAutorisationsPersonnel),
      FAutorisationsProfesseur(AAutorisationsProfesseur),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FPiliers(APiliers),
      FServices(AServices),
      FRequetesEquipePedagogique(ARequetesEquipePedagogique) {}

TypeInfoBaseTypeApplication TRequetesAutorisation::TypeApplicationCourante() {
  // Rights are refused rather than granted when the application has not
  // said what it is.
  try {
    const IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication();
    if (!info) return IBTA_NonDefini;
    return Type_InformationBase::TypeApplicationEnTypeAppli(info->GetGenre());
  } catch (...) {
    return IBTA_NonDefini;
  }
}

// ------------------------------------------------------------ profiles

TypeAutorisationModeEnseignant TRequetesAutorisation::DroitsProfesseur(uint32_t ANumeroProfesseur, bool AInternet) {
  TypeAutorisationProfesseur autorisation;
  try {
    FProfesseurs->GetAutorisation(ANumeroProfesseur, autorisation);
  } catch (...) {
    // A profile that cannot be read grants what a new profile grants.
    FAutorisationsProfesseur->InitialiserArticle(autorisation);
  }
  return AInternet ? autorisation.AutInternet : autorisation.AutModeEnseignant;
}

TypeAutorisationModeEnseignant TRequetesAutorisation::DroitsProfesseurSelonType(
    uint32_t ANumeroProfesseur, TypeInfoBaseTypeApplication ATypeApplication) {
  return DroitsProfesseur(ANumeroProfesseur, ATypeApplication == IBTA_ServeurHTTP);
}

TypeRubriqueAutorisation TRequetesAutorisation::DroitsPersonnel(uint32_t ANumeroPersonnel) {
  TypeAutorisationPersonnel autorisation;
  try {
    LireLieeOuDefaut(*FPersonnels, ANumeroPersonnel, &TypePersonnel::NumeroAutorisation, *FAutorisationsPersonnel,
                     autorisation);
  } catch (...) {
    FAutorisationsPersonnel->InitialiserArticle(autorisation);
  }
  return autorisation.Autorisations[MCP_Net];
}

// ------------------------------------------------------------ teachers

bool TRequetesAutorisation::ProfesseurSaisieNotes(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).SaisieNotes;
}

int32_t TRequetesAutorisation::ProfesseurTailleMaxDocJoint(uint32_t ANumeroProfesseur,
                                                           TypeInfoBaseTypeApplication ATypeApplication) {
  const TypeAutorisationModeEnseignant droits = DroitsProfesseurSelonType(ANumeroProfesseur, ATypeApplication);
  const int32_t taille = droits.AutCahierDeTexte.TailleMaxDocJoint;  // packed: read by value
  return taille;
}

int32_t TRequetesAutorisation::ProfesseurTailleMaxDocJoint(uint32_t ANumeroProfesseur) {
  return ProfesseurTailleMaxDocJoint(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurAutoriserEnvoiMailEtablissement(uint32_t ANumeroProfesseur,
                                                                      TypeInfoBaseTypeApplication ATypeApplication) {
  return ATypeApplication == IBTA_ServeurHTTP &&
         DroitsProfesseur(ANumeroProfesseur, true).AutoriserEnvoieMailEtablissement;
}

bool TRequetesAutorisation::ProfesseurAutoriserEnvoiMailEtablissement(uint32_t ANumeroProfesseur) {
  return ProfesseurAutoriserEnvoiMailEtablissement(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurAutoriserTelechargementClient(uint32_t ANumeroProfesseur,
                                                                    TypeInfoBaseTypeApplication ATypeApplication) {
  return ATypeApplication == IBTA_ServeurHTTP &&
         DroitsProfesseur(ANumeroProfesseur, true).AutoriserTelechargementClient;
}

bool TRequetesAutorisation::ProfesseurAutoriserTelechargementClient(uint32_t ANumeroProfesseur) {
  return ProfesseurAutoriserTelechargementClient(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurAccesExportICAL(uint32_t ANumeroProfesseur,
                                                      TypeInfoBaseTypeApplication ATypeApplication) {
  return ATypeApplication == IBTA_ServeurHTTP && DroitsProfesseur(ANumeroProfesseur, true).AccesExportICAL;
}

bool TRequetesAutorisation::ProfesseurAccesExportICAL(uint32_t ANumeroProfesseur) {
  return ProfesseurAccesExportICAL(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurAccesDossierVieScolaire(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AccesDossierVieScolaire;
}

bool TRequetesAutorisation::ProfesseurCreerDossierVieScolaire(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).CreerDossierVieScolaire;
}

bool TRequetesAutorisation::ProfesseurModifierDossierVieScolaire(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).ModifierDossierVieScolaire;
}

bool TRequetesAutorisation::ProfesseurCreerMotifDossierVieScolaire(uint32_t ANumeroProfesseur,
                                                                   TypeInfoBaseTypeApplication ATypeApplication) {
  return DroitsProfesseurSelonType(ANumeroProfesseur, ATypeApplication).CreerMotifDossierVieScolaire;
}

bool TRequetesAutorisation::ProfesseurCreerMotifDossierVieScolaire(uint32_t ANumeroProfesseur) {
  return ProfesseurCreerMotifDossierVieScolaire(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurModifAppAutresProfs(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutProfPrincipal.ModifAppAutresProfs;
}

bool TRequetesAutorisation::ProfesseurSaisieAppGenerale(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutProfPrincipal.SaisieAppGenerale;
}

bool TRequetesAutorisation::ProfesseurPeutModifierAppreciation(uint32_t ANumeroProfesseur, uint32_t ANumeroService,
                                                               uint32_t ANumeroClasse) {
  try {
    if (FServices->EstProfesseurDuService(ANumeroService, ANumeroProfesseur)) return true;
    return FClasses->EstProfesseurPrincipal(ANumeroClasse, ANumeroProfesseur, 0) &&
           ProfesseurModifAppAutresProfs(ANumeroProfesseur);
  } catch (...) {
    return false;
  }
}

bool TRequetesAutorisation::ProfesseurSaisirCompetences(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutCompetence.SaisirCompetences;
}

#define MK_DROIT_PILIER_PROFESSEUR(NOM, CHAMP)                                         \
  bool TRequetesAutorisation::NOM(uint32_t ANumeroProfesseur) {                        \
    const TypeAutorisationCompetence c = DroitsProfesseur(ANumeroProfesseur, true).AutCompetence; \
    return c.SaisirCompetences && c.CHAMP;                                             \
  }
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilier1, SaisirPilier1)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirNiveauA2, SaisirNiveauA2)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilier3, SaisirPilier3)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilier4, SaisirPilier4)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilier5, SaisirPilier5)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilier6, SaisirPilier6)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilier7, SaisirPilier7)
MK_DROIT_PILIER_PROFESSEUR(ProfesseurSaisirPilierPerso, SaisirPilierPerso)
#undef MK_DROIT_PILIER_PROFESSEUR

namespace {

// Which right of the competence rubric governs a pillar: the built-in
// pillars by their code, in this order, then the pillars users made.
enum class TypeDroitPilierAutorisation : uint8_t {
  Aucun,
  Pilier1,
  Pilier2,
  Pilier3,
  Pilier4,
  Pilier5,
  Pilier6,
  Pilier7,
  Perso
};

TypeDroitPilierAutorisation Requetes_Autorisation_DroitDePilier(TXiPilierDeCompetence& APiliers, uint32_t APilier) {
  if (APilier == APiliers.GetPilierLANGFRANC()) return TypeDroitPilierAutorisation::Pilier1;
  if (APilier == APiliers.GetPilierLVE()) return TypeDroitPilierAutorisation::Pilier2;
  if (APilier == APiliers.GetPilierMATH()) return TypeDroitPilierAutorisation::Pilier3;
  if (APilier == APiliers.GetPilierCSCT()) return TypeDroitPilierAutorisation::Pilier3;
  if (APilier == APiliers.GetPilierINFCOM()) return TypeDroitPilierAutorisation::Pilier4;
  if (APilier == APiliers.GetPilierHUMAN()) return TypeDroitPilierAutorisation::Pilier5;
  if (APilier == APiliers.GetPilierCIVIQ()) return TypeDroitPilierAutorisation::Pilier6;
  if (APilier == APiliers.GetPilierAUTOINI()) return TypeDroitPilierAutorisation::Pilier7;
  const TypePilierDeCompetence* pilier = RecordSiExiste(APiliers, APilier);
  if (pilier != nullptr && pilier->OrigineCreation == OCPIL_Utilisateur) return TypeDroitPilierAutorisation::Perso;
  return TypeDroitPilierAutorisation::Aucun;
}

}  // namespace

bool TRequetesAutorisation::ProfesseurPeutSaisirPilier(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier) {
  if (ANumeroProfesseur == 0 || ANumeroPilier == 0) return false;
  try {
    const TypeAutorisationCompetence c = DroitsProfesseur(ANumeroProfesseur, true).AutCompetence;
    if (!c.SaisirCompetences) return false;
    switch (Requetes_Autorisation_DroitDePilier(*FPiliers, ANumeroPilier)) {
      case TypeDroitPilierAutorisation::Pilier1: return c.SaisirPilier1;
      case TypeDroitPilierAutorisation::Pilier2: return c.SaisirNiveauA2;
      case TypeDroitPilierAutorisation::Pilier3: return c.SaisirPilier3;
      case TypeDroitPilierAutorisation::Pilier4: return c.SaisirPilier4;
      case TypeDroitPilierAutorisation::Pilier5: return c.SaisirPilier5;
      case TypeDroitPilierAutorisation::Pilier6: return c.SaisirPilier6;
      case TypeDroitPilierAutorisation::Pilier7: return c.SaisirPilier7;
      case TypeDroitPilierAutorisation::Perso: return c.SaisirPilierPerso;
      case TypeDroitPilierAutorisation::Aucun: return false;
    }
  } catch (...) {
  }
  return false;
}

bool TRequetesAutorisation::ProfesseurSaisirEvaluations(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutCompetence.SaisirEvaluations;
}

bool TRequetesAutorisation::ProfesseurValiderItems(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutCompetence.ValiderItems;
}

bool TRequetesAutorisation::ProfesseurValiderCompetences(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutCompetence.ValiderCompetences;
}

bool TRequetesAutorisation::ProfesseurAccesBilanClasse(uint32_t ANumeroProfesseur,
                                                       TypeInfoBaseTypeApplication ATypeApplication) {
  return DroitsProfesseurSelonType(ANumeroProfesseur, ATypeApplication).AutCompetence.AccesBilanClasse;
}

bool TRequetesAutorisation::ProfesseurAccesBilanClasse(uint32_t ANumeroProfesseur) {
  return ProfesseurAccesBilanClasse(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurSaisieCahierDeTexte(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutCahierDeTexte.SaisieCahierDeTexte;
}

bool TRequetesAutorisation::ProfesseurToutConsulterCahierDeTexte(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutCahierDeTexte.ToutConsulter;
}

bool TRequetesAutorisation::ProfesseurJoindreDocument(uint32_t ANumeroProfesseur,
                                                      TypeInfoBaseTypeApplication ATypeApplication) {
  return DroitsProfesseurSelonType(ANumeroProfesseur, ATypeApplication).AutCahierDeTexte.JoindreDocument;
}

bool TRequetesAutorisation::ProfesseurJoindreDocument(uint32_t ANumeroProfesseur) {
  return ProfesseurJoindreDocument(ANumeroProfesseur, TypeApplicationCourante());
}

bool TRequetesAutorisation::ProfesseurSaisieAbsences(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.AutoriserSaisie;
}

bool TRequetesAutorisation::ProfesseurSaisieAbsenceOuverte(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.SaisieAbsenceOuverte;
}

bool TRequetesAutorisation::ProfesseurSaisieAbsenceSimplifiee(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.SaisieSimplifiee;
}

bool TRequetesAutorisation::ProfesseurSaisirAbsenceHorsDeSesCours(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.SaisirAbsenceHorsDeSesCours;
}

bool TRequetesAutorisation::ProfesseurSaisieExclusion(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.SaisieExclusion;
}

bool TRequetesAutorisation::ProfesseurSaisieAutrePunition(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.SaisieAutrePunition;
}

bool TRequetesAutorisation::ProfesseurSaisieAbsenceComplete(uint32_t ANumeroProfesseur) {
  return !DroitsProfesseur(ANumeroProfesseur, true).AutAbsence.SaisieSimplifiee;
}

bool TRequetesAutorisation::ProfesseurConsulterStage(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutStage.ConsulterStage;
}

bool TRequetesAutorisation::ProfesseurConsulterTousStages(uint32_t ANumeroProfesseur) {
  return !DroitsProfesseur(ANumeroProfesseur, true).AutStage.LimiterConsultEleves;
}

bool TRequetesAutorisation::ProfesseurAccesNotesEtDevoirs(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AccesNotesEtDevoirs;
}

bool TRequetesAutorisation::ProfesseurAccesHistorique(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AccesHistorique;
}

bool TRequetesAutorisation::ProfesseurAccesAgenda(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AccesAgenda;
}

bool TRequetesAutorisation::ProfesseurAccesMenu(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AccesMenu;
}

bool TRequetesAutorisation::ProfesseurAccesAssistantSaisie(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AccesAssistantSaisie;
}

bool TRequetesAutorisation::ProfesseurAccesActualites(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).AutNet.AccesActualites;
}

bool TRequetesAutorisation::ProfesseurModifCoefGeneral(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).ModifCoefGeneral;
}

bool TRequetesAutorisation::ProfesseurModifierFicheService(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).ModifierFicheService;
}

bool TRequetesAutorisation::ProfesseurModifierFicheProf(uint32_t ANumeroProfesseur) {
  return DroitsProfesseur(ANumeroProfesseur, true).ModifierFicheProf;
}

bool TRequetesAutorisation::ProfesseurAutoriseOnglet(uint32_t ANumeroProfesseur, TypeGenreOngletInternet AOnglet) {
  const uint32_t p = ANumeroProfesseur;
  switch (AOnglet) {
    case Onglet_Actualites: return ProfesseurAccesActualites(p);
    case Onglet_Agenda: return ProfesseurAccesAgenda(p);
    case Onglet_Menus: return ProfesseurAccesMenu(p);
    case Onglet_CahierDeTexte: return ProfesseurToutConsulterCahierDeTexte(p) || ProfesseurSaisieCahierDeTexte(p);
    case Onglet_Dossier: return ProfesseurAccesDossierVieScolaire(p);
    case Onglet_Saisie_Notes: return ProfesseurAccesNotesEtDevoirs(p);
    case Onglet_Saisie_AppreciationsGenerales: return ProfesseurSaisieAppGenerale(p);
    case Onglet_Saisie_CahierDeTextes:
    case Onglet_CahierDeTexte_Progression:
    case Onglet_Affectation_Progression: return ProfesseurSaisieCahierDeTexte(p);
    case Onglet_Saisie_Absences: return ProfesseurSaisieAbsences(p);
    case Onglet_Saisie_AppreciationDeFinDeStage: return ProfesseurConsulterStage(p);
    case Onglet_SuiviPluriannuel: return ProfesseurAccesHistorique(p);
    case Onglet_Competences_Releve: return ProfesseurSaisirCompetences(p);
    case Onglet_B2I_ParEleve:
    case Onglet_B2I_ParPilier: return ProfesseurSaisirPilier4(p);
    case Onglet_Evaluation:
    case Onglet_ListeEvaluation:
    case Onglet_ListeEvaluationHistorique: return ProfesseurSaisirEvaluations(p);
    case Onglet_CahierDeTextesClasse: return ProfesseurToutConsulterCahierDeTexte(p);
    case Onglet_Competences_Grille: return ProfesseurAccesBilanClasse(p, IBTA_ServeurHTTP);
    default: return true;
  }
}

// ------------------------------------------------------------ staff

bool TRequetesAutorisation::PersonnelSaisieAutorisee(uint32_t ANumeroPersonnel, TypeModeConnectionPersonnel AMode) {
  if (AMode > MCP_Net) return false;
  try {
    const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumeroPersonnel);
    if (personnel == nullptr) return false;
    const TypeAutorisationPersonnel* autorisation =
        RecordSiExiste(*FAutorisationsPersonnel, personnel->NumeroAutorisation);
    return autorisation != nullptr && autorisation->Autorisations[AMode].SaisieAutorisee;
  } catch (...) {
    return false;
  }
}

bool TRequetesAutorisation::PersonnelAccesCompetences(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutCompetence.AccesCompetences;
}

#define MK_DROIT_PILIER_PERSONNEL(NOM, CHAMP)                                          \
  bool TRequetesAutorisation::NOM(uint32_t ANumeroPersonnel) {                         \
    const TypeAutorisationCompetencePersonnel c = DroitsPersonnel(ANumeroPersonnel).AutCompetence; \
    return c.AccesCompetences && c.CHAMP;                                              \
  }
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier1, AccesPilier1)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier2, AccesPilier2)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier3, AccesPilier3)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier4, AccesPilier4)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier5, AccesPilier5)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier6, AccesPilier6)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilier7, AccesPilier7)
MK_DROIT_PILIER_PERSONNEL(PersonnelAccesPilierPerso, AccesPilierPerso)
#undef MK_DROIT_PILIER_PERSONNEL

bool TRequetesAutorisation::PersonnelAccedePilier(uint32_t ANumeroPersonnel, uint32_t ANumeroPilier) {
  if (ANumeroPersonnel == 0 || ANumeroPilier == 0) return false;
  try {
    const TypeAutorisationCompetencePersonnel c = DroitsPersonnel(ANumeroPersonnel).AutCompetence;
    if (!c.AccesCompetences) return false;
    switch (Requetes_Autorisation_DroitDePilier(*FPiliers, ANumeroPilier)) {
      case TypeDroitPilierAutorisation::Pilier1: return c.AccesPilier1;
      case TypeDroitPilierAutorisation::Pilier2: return c.AccesPilier2;
      case TypeDroitPilierAutorisation::Pilier3: return c.AccesPilier3;
      case TypeDroitPilierAutorisation::Pilier4: return c.AccesPilier4;
      case TypeDroitPilierAutorisation::Pilier5: return c.AccesPilier5;
      case TypeDroitPilierAutorisation::Pilier6: return c.AccesPilier6;
      case TypeDroitPilierAutorisation::Pilier7: return c.AccesPilier7;
      case TypeDroitPilierAutorisation::Perso: return c.AccesPilierPerso;
      case TypeDroitPilierAutorisation::Aucun: return false;
    }
  } catch (...) {
  }
  return false;
}

bool TRequetesAutorisation::PersonnelSaisirEvaluations(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutCompetence.SaisirEvaluations;
}

bool TRequetesAutorisation::PersonnelValiderItems(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutCompetence.ValiderItems;
}

bool TRequetesAutorisation::PersonnelValiderCompetences(uint32_t) { return false; }

bool TRequetesAutorisation::PersonnelModifierFichePersonnel(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutInfos.ModifierFichePersonnel;
}

bool TRequetesAutorisation::PersonnelEnvoiMailEtablissement(uint32_t ANumeroPersonnel,
                                                            TypeInfoBaseTypeApplication ATypeApplication) {
  return ATypeApplication == IBTA_ServeurHTTP &&
         DroitsPersonnel(ANumeroPersonnel).AutInfos.EstAutoriseAEnvoyerMailEtablissement;
}

bool TRequetesAutorisation::PersonnelTelechargementClient(uint32_t ANumeroPersonnel,
                                                          TypeInfoBaseTypeApplication ATypeApplication) {
  return ATypeApplication == IBTA_ServeurHTTP &&
         DroitsPersonnel(ANumeroPersonnel).AutInfos.EstAutoriseATelechargerClient;
}

bool TRequetesAutorisation::PersonnelConsulterRetenuesEtTIG(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutPunition.ConsulterRetenuesEtTIG;
}

bool TRequetesAutorisation::PersonnelConsulterAbsence(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutAbsence.ConsulterAbsence;
}

bool TRequetesAutorisation::PersonnelConsulterDispense(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutAbsence.ConsulterDispense;
}

bool TRequetesAutorisation::PersonnelSaisieSuivi(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutAbsence.AutoriserSaisie_Suivi;
}

bool TRequetesAutorisation::PersonnelSaisieFeuilleAppel(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutAbsence.AutoriserSaisie_FeuilleAppel;
}

bool TRequetesAutorisation::PersonnelSaisieSimplifieeFeuilleAppel(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutAbsence.SaisieSimplifiee_FeuilleAppel;
}

bool TRequetesAutorisation::PersonnelConsulterActualites(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutVieEtablissement.ConsulterActualites;
}

bool TRequetesAutorisation::PersonnelConsulterAgenda(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutVieEtablissement.ConsulterAgenda;
}

bool TRequetesAutorisation::PersonnelConsulterMenus(uint32_t ANumeroPersonnel) {
  return DroitsPersonnel(ANumeroPersonnel).AutVieEtablissement.ConsulterMenus;
}

bool TRequetesAutorisation::PersonnelAutoriseOnglet(uint32_t ANumeroPersonnel, TypeGenreOngletInternet AOnglet) {
  const uint32_t p = ANumeroPersonnel;
  switch (static_cast<TypeGenreOngletInternet>(static_cast<uint8_t>(AOnglet) % 128)) {
    case Onglet_Actualites: return PersonnelConsulterActualites(p);
    case Onglet_Agenda: return PersonnelConsulterAgenda(p);
    case Onglet_Menus: return PersonnelConsulterMenus(p);
    case Onglet_Saisie_Absences: return PersonnelSaisieFeuilleAppel(p);
    case Onglet_Competences_Releve:
    case Onglet_Competences_Grille: return PersonnelAccesCompetences(p);
    case Onglet_Evaluation:
    case Onglet_ListeEvaluation:
    case Onglet_ListeEvaluationHistorique: return PersonnelSaisirEvaluations(p);
    case Onglet_Punitions: return PersonnelConsulterRetenuesEtTIG(p);
    case Onglet_Dispenses: return PersonnelConsulterDispense(p);
    case Onglet_AbsencesEtRetards: return PersonnelConsulterAbsence(p);
    case Onglet_SuivisAbsenceRetard: return PersonnelSaisieSuivi(p);
    default: return true;
  }
}
