#pragma once
// The permissions of a teacher in the teacher mode of the suite's client and
// in the teachers' web space (one record for both), with their parts:
// absences, punishments, sanctions, lesson book, web space, competences and
// internships. Packed records (Booleans on one byte, numbers on four, nothing
// between fields): they are laid so inside the stored forms. Read their
// numbers by value: a reference to a packed number would be misaligned.
#include <cstddef>
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TypeInfo.h"
#include "tables/people/Type_AutorisationTessarin.h"

#pragma pack(push, 1)

// Absences.
struct TypeAutorisationAbsence {
  Boolean AccederToutesAbsences;
  Boolean AccederAbsencesSemaineEnCours;
  uint32_t NbSemainesAvant;
  uint32_t NbSemainesApres;
  Boolean AutoriserSaisie;
  uint32_t SaisieNbJoursAvant;
  Boolean AccederStatistiqueParClasse;
  Boolean SaisirAbsenceHorsDeSesCours;
  Boolean SaisieAbsenceOuverte;
  Boolean SaisieSimplifiee;
  Boolean SaisieExclusion;
  Boolean SaisieAutrePunition;
  Boolean SaisieAbsenceDemiPension;
};
MK_TYPEINFO_RECORD(TypeAutorisationAbsence, MK_CHAMP(TypeAutorisationAbsence, AccederToutesAbsences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AccederAbsencesSemaineEnCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, NbSemainesAvant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAutorisationAbsence, NbSemainesApres, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieNbJoursAvant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAutorisationAbsence, AccederStatistiqueParClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisirAbsenceHorsDeSesCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieAbsenceOuverte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieSimplifiee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieExclusion, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieAutrePunition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieAbsenceDemiPension, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationAbsence) == 22);
static_assert(offsetof(TypeAutorisationAbsence, NbSemainesAvant) == 2);
static_assert(offsetof(TypeAutorisationAbsence, NbSemainesApres) == 6);
static_assert(offsetof(TypeAutorisationAbsence, SaisieNbJoursAvant) == 11);

// Punishments.
struct TypeAutorisationPunition {
  Boolean AccesPunitions;
  Boolean SaisiePunitions;
  Boolean CreerMotif;
  Boolean AccesStatsPunitions;
};
MK_TYPEINFO_RECORD(TypeAutorisationPunition, MK_CHAMP(TypeAutorisationPunition, AccesPunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationPunition, SaisiePunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationPunition, CreerMotif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationPunition, AccesStatsPunitions, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationPunition) == 4);

// Sanctions.
struct TypeAutorisationSanction {
  Boolean AccesSanctions;
  Boolean SaisieSanctions;
  Boolean AccesStatsSanctions;
};
MK_TYPEINFO_RECORD(TypeAutorisationSanction, MK_CHAMP(TypeAutorisationSanction, AccesSanctions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationSanction, SaisieSanctions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationSanction, AccesStatsSanctions, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationSanction) == 3);

// The lesson book; TailleMaxDocJoint limits an attached document.
struct TypeAutorisationCahierDeTexte {
  Boolean SaisieCahierDeTexte;
  Boolean ToutConsulter;
  Boolean JoindreDocument;
  int32_t TailleMaxDocJoint;
};
MK_TYPEINFO_RECORD(TypeAutorisationCahierDeTexte,
                   MK_CHAMP(TypeAutorisationCahierDeTexte, SaisieCahierDeTexte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCahierDeTexte, ToutConsulter, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCahierDeTexte, JoindreDocument, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCahierDeTexte, TailleMaxDocJoint, &TypeInfo_Integer));
static_assert(sizeof(TypeAutorisationCahierDeTexte) == 7);
static_assert(offsetof(TypeAutorisationCahierDeTexte, TailleMaxDocJoint) == 3);

// The web space.
struct TypeAutorisationNet {
  Boolean AccesLoginEleve;
  Boolean AccesActualites;
  Boolean SaisirActualites;
  Boolean SaisirFournituresScolaires;
};
MK_TYPEINFO_RECORD(TypeAutorisationNet, MK_CHAMP(TypeAutorisationNet, AccesLoginEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationNet, AccesActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationNet, SaisirActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationNet, SaisirFournituresScolaires, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationNet) == 4);

// Competences.
struct TypeAutorisationCompetence {
  Boolean SaisirCompetences;
  Boolean SaisirPilier1;
  Boolean SaisirNiveauA2;
  Boolean SaisirPilier3;
  Boolean SaisirPilier4;
  Boolean SaisirPilier5;
  Boolean SaisirPilier6;
  Boolean SaisirPilier7;
  Boolean SaisirPilierPerso;
  Boolean CreerGrille;
  Boolean ModifierGrille;
  Boolean SaisirEvaluations;
  Boolean ValiderItems;
  Boolean ValiderCompetences;
  Boolean AccesRecapitulatif;
  Boolean AccesBilanClasse;
  Boolean ValiderPalier;
  Boolean AccesNonAttibue;
};
MK_TYPEINFO_RECORD(TypeAutorisationCompetence,
                   MK_CHAMP(TypeAutorisationCompetence, SaisirCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilier1, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilier3, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilier4, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilier5, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilier6, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilier7, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirPilierPerso, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, CreerGrille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, ModifierGrille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, SaisirEvaluations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, ValiderItems, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, ValiderCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, AccesRecapitulatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, AccesBilanClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, ValiderPalier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetence, AccesNonAttibue, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationCompetence) == 18);

// Internships.
struct TypeAutorisationStage {
  Boolean ConsulterStage;
  Boolean LimiterConsultEleves;
  Boolean LimiterConsultClasse;
  Boolean SaisieStage;
  Boolean LimiterSaisieEleves;
  Boolean LimiterSaisieClasse;
  Boolean AccesOffreDeStage;
  Boolean SaisieOffreDeStage;
  Boolean AccesSession;
  Boolean SaisieSession;
  Boolean AccesEntreprise;
  Boolean SaisieEntreprise;
  Boolean AccesMaitreDeStage;
  Boolean SaisieMaitreDeStage;
  Boolean SaisieSuivi;
  Boolean PublipostageConvention;
  Boolean ModifierConvention;
  Boolean PublipostageAbsence;
};
MK_TYPEINFO_RECORD(TypeAutorisationStage, MK_CHAMP(TypeAutorisationStage, ConsulterStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, LimiterConsultEleves, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, LimiterConsultClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, SaisieStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, LimiterSaisieEleves, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, LimiterSaisieClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, AccesOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, SaisieOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, AccesSession, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, SaisieSession, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, AccesEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, SaisieEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, AccesMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, SaisieMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, SaisieSuivi, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, PublipostageConvention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, ModifierConvention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationStage, PublipostageAbsence, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationStage) == 18);

// Permissions in the teacher mode of the client, and in the teachers' web
// space.
struct TypeAutorisationModeEnseignant {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesServiceAutreProfs;
  Boolean MasquerAppreciation;
  Boolean AccesOrientation;
  Boolean AccesDossierEleve;
  Boolean AccesStage;
  Boolean AccesFicheInfirmerie;
  Boolean AccesDossierVieScolaire;
  Boolean CreerDossierVieScolaire;
  Boolean ModifierDossierVieScolaire;
  Boolean CreerMotifDossierVieScolaire;
  Boolean AccesPhotoEleve;
  Boolean AccesHistorique;
  Boolean AccesToutBulletin;
  Boolean AccesAgenda;
  Boolean SaisieAgenda;
  Boolean UniquementMesEvenements;
  Boolean UniquementPublicDEvenements;
  Boolean ModifToutEvenement;
  Boolean AccesMenu;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  Boolean ImportTessarin;
  Boolean DeciderReceptionMailParents;
  Boolean AutoriserEnvoieMailEtablissement;
  Boolean AutoriserTelechargementClient;
  TypeAutorisationNet AutNet;
  Boolean AccesNotesEtDevoirs;
  Boolean ModifierFicheService;
  Boolean ModifCoefGeneral;
  Boolean AccesTrombinoProf;
  Boolean AccesEmploiDuTemps;
  Boolean AccesFicheResponsables;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  Boolean AccesExportICAL;
  Boolean ModifierFicheProf;
  Boolean AccesSimulation;
};
MK_TYPEINFO_RECORD(TypeAutorisationModeEnseignant,
                   MK_CHAMP(TypeAutorisationModeEnseignant, SaisieNotes, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, CreationSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesServiceAutreProfs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, MasquerAppreciation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesDossierEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesFicheInfirmerie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesDossierVieScolaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, CreerDossierVieScolaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, ModifierDossierVieScolaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, CreerMotifDossierVieScolaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesHistorique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesToutBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesAgenda, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, SaisieAgenda, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, UniquementMesEvenements, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, UniquementPublicDEvenements, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, ModifToutEvenement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesMenu, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesAssistantSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutAbsence, &TypeInfo_TypeAutorisationAbsence),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutPunition, &TypeInfo_TypeAutorisationPunition),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutSanction, &TypeInfo_TypeAutorisationSanction),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutCahierDeTexte, &TypeInfo_TypeAutorisationCahierDeTexte),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutProfPrincipal, &TypeInfo_TypeAutorisationProfPrincipal),
                   MK_CHAMP(TypeAutorisationModeEnseignant, ImportTessarin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, DeciderReceptionMailParents, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutoriserEnvoieMailEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutoriserTelechargementClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutNet, &TypeInfo_TypeAutorisationNet),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesNotesEtDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, ModifierFicheService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, ModifCoefGeneral, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesTrombinoProf, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesEmploiDuTemps, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesFicheResponsables, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutCompetence, &TypeInfo_TypeAutorisationCompetence),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AutStage, &TypeInfo_TypeAutorisationStage),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesExportICAL, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, ModifierFicheProf, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationModeEnseignant, AccesSimulation, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationModeEnseignant) == 119);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutAbsence) == 23);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutPunition) == 45);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutSanction) == 49);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutCahierDeTexte) == 52);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutProfPrincipal) == 59);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutNet) == 70);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutCompetence) == 80);
static_assert(offsetof(TypeAutorisationModeEnseignant, AutStage) == 98);

#pragma pack(pop)
