#pragma once
// The older stored forms of a teacher's permission records, as the readers
// of older bases find them, and the converters that turn them into the
// current records. A converter gives every field of the current record a
// value: the field of the same name in the older form, False (0) for those
// the older form lacks, save the exceptions each converter states.
// The forms named VLMAvant11 are aligned records (a number starts on a
// multiple of four, the record's size is one too); the others are packed.
#include <cstddef>
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TypeInfo.h"
#include "tables/people/Type_AutorisationModeEnseignant.h"
#include "tables/people/Type_AutorisationTessarin.h"

#pragma pack(push, 1)

struct TypeNetAutorisationAbsenceVLMAvant12 {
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
};
MK_TYPEINFO_RECORD(TypeNetAutorisationAbsenceVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, AccederToutesAbsences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, AccederAbsencesSemaineEnCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, NbSemainesAvant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, NbSemainesApres, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, AutoriserSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, SaisieNbJoursAvant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, AccederStatistiqueParClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, SaisirAbsenceHorsDeSesCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, SaisieAbsenceOuverte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant12, SaisieSimplifiee, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationAbsenceVLMAvant12) == 19);
static_assert(offsetof(TypeNetAutorisationAbsenceVLMAvant12, NbSemainesAvant) == 2);
static_assert(offsetof(TypeNetAutorisationAbsenceVLMAvant12, NbSemainesApres) == 6);
static_assert(offsetof(TypeNetAutorisationAbsenceVLMAvant12, SaisieNbJoursAvant) == 11);

struct TypeNetAutorisationPunitionVLMAvant12 {
  Boolean AccesPunitions;
  Boolean SaisiePunitions;
  Boolean CreerMotif;
  Boolean AccesStatsPunitions;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationPunitionVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant12, AccesPunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant12, SaisiePunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant12, CreerMotif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant12, AccesStatsPunitions, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationPunitionVLMAvant12) == 4);

struct TypeNetAutorisationSanctionVLMAvant12 {
  Boolean AccesSanctions;
  Boolean SaisieSanctions;
  Boolean AccesStatsSanctions;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationSanctionVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationSanctionVLMAvant12, AccesSanctions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationSanctionVLMAvant12, SaisieSanctions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationSanctionVLMAvant12, AccesStatsSanctions, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationSanctionVLMAvant12) == 3);

struct TypeNetAutorisationCahierDeTexteVLMAvant12 {
  Boolean SaisieCahierDeTexte;
  Boolean ToutConsulter;
  Boolean JoindreDocument;
  int32_t TailleMaxDocJoint;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationCahierDeTexteVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant12, SaisieCahierDeTexte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant12, ToutConsulter, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant12, JoindreDocument, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant12, TailleMaxDocJoint, &TypeInfo_Integer));
static_assert(sizeof(TypeNetAutorisationCahierDeTexteVLMAvant12) == 7);
static_assert(offsetof(TypeNetAutorisationCahierDeTexteVLMAvant12, TailleMaxDocJoint) == 3);

struct TypeNetAutorisationProfPrincipalQELAvant20 {
  Boolean SaisieAppGenerale;
  Boolean ModifAppAutresProfs;
  Boolean ModifPhotoEleve;
  Boolean ImpressionBulletin;
  Boolean SaisieOrientation;
  Boolean ModifierMaquetteReleve;
  Boolean AccesModeConseilDeClasse;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfPrincipalQELAvant20,
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, SaisieAppGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, ModifAppAutresProfs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, ModifPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, ImpressionBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, SaisieOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, ModifierMaquetteReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalQELAvant20, AccesModeConseilDeClasse, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationProfPrincipalQELAvant20) == 7);

struct TypeNetAutorisationProfPrincipalVLMAvant12 {
  Boolean SaisieAppGenerale;
  Boolean ModifAppAutresProfs;
  Boolean ModifPhotoEleve;
  Boolean ImpressionBulletin;
  Boolean SaisieOrientation;
  Boolean ModifierMaquetteReleve;
  Boolean AccesModeConseilDeClasse;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfPrincipalVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, SaisieAppGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, ModifAppAutresProfs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, ModifPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, ImpressionBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, SaisieOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, ModifierMaquetteReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant12, AccesModeConseilDeClasse, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationProfPrincipalVLMAvant12) == 7);

struct TypeNetAutorisationNetVLMAvant12 {
  Boolean AccesLoginEleve;
  Boolean AccesActualites;
  Boolean SaisirActualites;
  Boolean SaisirFournituresScolaires;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationNetVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant12, AccesLoginEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant12, AccesActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant12, SaisirActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant12, SaisirFournituresScolaires, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationNetVLMAvant12) == 4);

struct TypeNetAutorisationStageQELAvant20 {
  Boolean ConsulterStage;
  Boolean SaisieStage;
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
};
MK_TYPEINFO_RECORD(TypeNetAutorisationStageQELAvant20,
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, ConsulterStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, SaisieStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, AccesOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, SaisieOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, AccesSession, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, SaisieSession, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, AccesEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, SaisieEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, AccesMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, SaisieMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, SaisieSuivi, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageQELAvant20, PublipostageConvention, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationStageQELAvant20) == 12);

struct TypeNetAutorisationStageVLMAvant20 {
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
  Boolean PublipostageAbsence;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationStageVLMAvant20,
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, ConsulterStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, LimiterConsultEleves, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, LimiterConsultClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, SaisieStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, LimiterSaisieEleves, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, LimiterSaisieClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, AccesOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, SaisieOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, AccesSession, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, SaisieSession, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, AccesEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, SaisieEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, AccesMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, SaisieMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, SaisieSuivi, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, PublipostageConvention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant20, PublipostageAbsence, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationStageVLMAvant20) == 17);

struct TypeNetAutorisationStageVLMAvant12 {
  Boolean ConsulterStage;
  Boolean SaisieStage;
  Boolean AccesOffreDeStage;
  Boolean SaisieOffreDeStage;
  Boolean AccesEntreprise;
  Boolean SaisieEntreprise;
  Boolean AccesMaitreDeStage;
  Boolean SaisieMaitreDeStage;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationStageVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, ConsulterStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, SaisieStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, AccesOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, SaisieOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, AccesEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, SaisieEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, AccesMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant12, SaisieMaitreDeStage, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationStageVLMAvant12) == 8);

struct TypeNetAutorisationCompetenceQELAvant20 {
  Boolean SaisirCompetences;
  Boolean SaisirPilier1;
  Boolean SaisirNiveauA2;
  Boolean SaisirPilier3;
  Boolean SaisirPilier4;
  Boolean SaisirPilier5;
  Boolean SaisirPilier6;
  Boolean SaisirPilier7;
  Boolean SaisirPilierPerso;
  Boolean SaisirGrille;
  Boolean SaisirSousItems;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationCompetenceQELAvant20,
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilier1, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilier3, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilier4, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilier5, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilier6, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilier7, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirPilierPerso, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirGrille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceQELAvant20, SaisirSousItems, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationCompetenceQELAvant20) == 11);

struct TypeNetAutorisationCompetenceVLMAvant12 {
  Boolean SaisirCompetences;
  Boolean SaisirPilier1;
  Boolean SaisirNiveauA2;
  Boolean SaisirPilier3;
  Boolean SaisirPilier4;
  Boolean SaisirPilier5;
  Boolean SaisirPilier6;
  Boolean SaisirPilier7;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationCompetenceVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirPilier1, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirPilier3, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirPilier4, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirPilier5, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirPilier6, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCompetenceVLMAvant12, SaisirPilier7, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationCompetenceVLMAvant12) == 8);

struct TypeNetAutorisationTessarinQELAvant20 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesOrientation;
  Boolean AccesHistorique;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  Boolean SaisirNiveauA2;
  Boolean SaisirB2i;
  TypeNetAutorisationProfPrincipalQELAvant20 AutProfPrincipal;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationTessarinQELAvant20,
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, SaisieNotes, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, CreationSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, AccesOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, AccesHistorique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, AccesAssistantSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, SaisirB2i, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinQELAvant20, AutProfPrincipal,
                            &TypeInfo_TypeNetAutorisationProfPrincipalQELAvant20));
static_assert(sizeof(TypeNetAutorisationTessarinQELAvant20) == 15);
static_assert(offsetof(TypeNetAutorisationTessarinQELAvant20, AutProfPrincipal) == 8);

struct TypeNetAutorisationTessarinVLMAvant12 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesOrientation;
  Boolean AccesHistorique;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  Boolean SaisirNiveauA2;
  Boolean SaisirB2i;
  TypeNetAutorisationProfPrincipalVLMAvant12 AutProfPrincipal;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationTessarinVLMAvant12,
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, SaisieNotes, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, CreationSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, AccesOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, AccesHistorique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, AccesAssistantSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, SaisirB2i, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant12, AutProfPrincipal,
                            &TypeInfo_TypeNetAutorisationProfPrincipalVLMAvant12));
static_assert(sizeof(TypeNetAutorisationTessarinVLMAvant12) == 15);
static_assert(offsetof(TypeNetAutorisationTessarinVLMAvant12, AutProfPrincipal) == 8);

struct TypeNetAutorisationModeEnseignantAvant21 {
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
  Boolean AccesPhotoEleve;
  Boolean AccesHistorique;
  Boolean AccesToutBulletin;
  Boolean AccesAgenda;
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
};
MK_TYPEINFO_RECORD(
    TypeNetAutorisationModeEnseignantAvant21,
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, SaisieNotes, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, CreationSousService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesServiceAutreProfs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, MasquerAppreciation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesOrientation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesDossierEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesStage, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesFicheInfirmerie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, CreerDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, ModifierDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesHistorique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesToutBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesAgenda, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesMenu, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesAssistantSaisie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutAbsence, &TypeInfo_TypeAutorisationAbsence),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutPunition, &TypeInfo_TypeAutorisationPunition),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutSanction, &TypeInfo_TypeAutorisationSanction),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutCahierDeTexte, &TypeInfo_TypeAutorisationCahierDeTexte),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutProfPrincipal, &TypeInfo_TypeAutorisationProfPrincipal),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, ImportTessarin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, DeciderReceptionMailParents, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutNet, &TypeInfo_TypeAutorisationNet),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesNotesEtDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, ModifierFicheService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, ModifCoefGeneral, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesTrombinoProf, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesEmploiDuTemps, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesFicheResponsables, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutCompetence, &TypeInfo_TypeAutorisationCompetence),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutStage, &TypeInfo_TypeAutorisationStage),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, AccesExportICAL, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantAvant21, ModifierFicheProf, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationModeEnseignantAvant21) == 111);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutAbsence) == 18);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutPunition) == 40);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutSanction) == 44);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutCahierDeTexte) == 47);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutProfPrincipal) == 54);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutNet) == 63);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutCompetence) == 73);
static_assert(offsetof(TypeNetAutorisationModeEnseignantAvant21, AutStage) == 91);

struct TypeNetAutorisationModeEnseignantQELAvant20 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesServiceAutreProfs;
  Boolean MasquerAppreciation;
  Boolean AccesOrientation;
  Boolean AccesDossierEleve;
  Boolean AccesStage;
  Boolean AccesFicheInfirmerie;
  Boolean AccesDossierVieScolaire;
  Boolean AccesPhotoEleve;
  Boolean AccesHistorique;
  Boolean AccesToutBulletin;
  Boolean AccesAgenda;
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
  TypeAutorisationNet AutNet;
  Boolean AccesNotesEtDevoirs;
  Boolean ModifierFicheService;
  Boolean ModifCoefGeneral;
  Boolean AccesTrombinoProf;
  Boolean AccesEmploiDuTemps;
  Boolean AccesFicheResponsables;
  TypeNetAutorisationCompetenceQELAvant20 AutCompetence;
  TypeNetAutorisationStageQELAvant20 AutStage;
  Boolean AccesExportICAL;
  Boolean ModifierFicheProf;
};
MK_TYPEINFO_RECORD(
    TypeNetAutorisationModeEnseignantQELAvant20,
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, SaisieNotes, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, CreationSousService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesServiceAutreProfs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, MasquerAppreciation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesOrientation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesDossierEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesStage, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesFicheInfirmerie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesHistorique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesToutBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesAgenda, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesMenu, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesAssistantSaisie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutAbsence, &TypeInfo_TypeAutorisationAbsence),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutPunition, &TypeInfo_TypeAutorisationPunition),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutSanction, &TypeInfo_TypeAutorisationSanction),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutCahierDeTexte, &TypeInfo_TypeAutorisationCahierDeTexte),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutProfPrincipal, &TypeInfo_TypeAutorisationProfPrincipal),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, ImportTessarin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, DeciderReceptionMailParents, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutNet, &TypeInfo_TypeAutorisationNet),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesNotesEtDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, ModifierFicheService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, ModifCoefGeneral, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesTrombinoProf, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesEmploiDuTemps, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesFicheResponsables, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutCompetence,
             &TypeInfo_TypeNetAutorisationCompetenceQELAvant20),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutStage, &TypeInfo_TypeNetAutorisationStageQELAvant20),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AccesExportICAL, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, ModifierFicheProf, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationModeEnseignantQELAvant20) == 96);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutAbsence) == 16);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutPunition) == 38);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutSanction) == 42);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutCahierDeTexte) == 45);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutProfPrincipal) == 52);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutNet) == 61);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutCompetence) == 71);
static_assert(offsetof(TypeNetAutorisationModeEnseignantQELAvant20, AutStage) == 82);

struct TypeNetAutorisationModeEnseignantVLMAvant20 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesServiceAutreProfs;
  Boolean MasquerAppreciation;
  Boolean AccesOrientation;
  Boolean AccesDossierEleve;
  Boolean AccesStage;
  Boolean AccesFicheInfirmerie;
  Boolean AccesDossierVieScolaire;
  Boolean AccesPhotoEleve;
  Boolean AccesHistorique;
  Boolean AccesToutBulletin;
  Boolean AccesAgenda;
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
  TypeAutorisationNet AutNet;
  Boolean AccesNotesEtDevoirs;
  Boolean ModifierFicheService;
  Boolean ModifCoefGeneral;
  Boolean AccesTrombinoProf;
  Boolean AccesEmploiDuTemps;
  Boolean AccesFicheResponsables;
  TypeAutorisationCompetence AutCompetence;
  TypeNetAutorisationStageVLMAvant20 AutStage;
  Boolean AccesExportICAL;
  Boolean ModifierFicheProf;
};
MK_TYPEINFO_RECORD(
    TypeNetAutorisationModeEnseignantVLMAvant20,
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, SaisieNotes, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, CreationSousService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesServiceAutreProfs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, MasquerAppreciation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesOrientation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesDossierEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesStage, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesFicheInfirmerie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesHistorique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesToutBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesAgenda, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesMenu, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesAssistantSaisie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutAbsence, &TypeInfo_TypeAutorisationAbsence),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutPunition, &TypeInfo_TypeAutorisationPunition),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutSanction, &TypeInfo_TypeAutorisationSanction),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutCahierDeTexte, &TypeInfo_TypeAutorisationCahierDeTexte),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutProfPrincipal, &TypeInfo_TypeAutorisationProfPrincipal),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, ImportTessarin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, DeciderReceptionMailParents, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutNet, &TypeInfo_TypeAutorisationNet),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesNotesEtDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, ModifierFicheService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, ModifCoefGeneral, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesTrombinoProf, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesEmploiDuTemps, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesFicheResponsables, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutCompetence, &TypeInfo_TypeAutorisationCompetence),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutStage, &TypeInfo_TypeNetAutorisationStageVLMAvant20),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AccesExportICAL, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, ModifierFicheProf, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationModeEnseignantVLMAvant20) == 108);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutAbsence) == 16);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutPunition) == 38);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutSanction) == 42);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutCahierDeTexte) == 45);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutProfPrincipal) == 52);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutNet) == 61);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutCompetence) == 71);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant20, AutStage) == 89);

struct TypeNetAutorisationModeEnseignantVLMAvant12 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesServiceAutreProfs;
  Boolean MasquerAppreciation;
  Boolean AccesOrientation;
  Boolean AccesDossierEleve;
  Boolean AccesStage;
  Boolean AccesFicheInfirmerie;
  Boolean AccesDossierVieScolaire;
  Boolean AccesPhotoEleve;
  Boolean AccesHistorique;
  Boolean AccesToutBulletin;
  Boolean AccesAgenda;
  Boolean AccesMenu;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceVLMAvant12 AutAbsence;
  TypeNetAutorisationPunitionVLMAvant12 AutPunition;
  TypeNetAutorisationSanctionVLMAvant12 AutSanction;
  TypeNetAutorisationCahierDeTexteVLMAvant12 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalVLMAvant12 AutProfPrincipal;
  Boolean ImportTessarin;
  Boolean DeciderReceptionMailParents;
  TypeNetAutorisationNetVLMAvant12 AutNet;
  Boolean AccesNotesEtDevoirs;
  Boolean ModifierFicheService;
  Boolean ModifCoefGeneral;
  Boolean AccesTrombinoProf;
  Boolean SaisirB2i;
  Boolean AccesEmploiDuTemps;
  Boolean AccesFicheResponsables;
  TypeNetAutorisationCompetenceVLMAvant12 AutCompetence;
  TypeNetAutorisationStageVLMAvant12 AutStage;
  Boolean AccesExportICAL;
};
MK_TYPEINFO_RECORD(
    TypeNetAutorisationModeEnseignantVLMAvant12,
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, SaisieNotes, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, CreationSousService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesServiceAutreProfs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, MasquerAppreciation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesOrientation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesDossierEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesStage, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesFicheInfirmerie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesHistorique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesToutBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesAgenda, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesMenu, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesAssistantSaisie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutAbsence, &TypeInfo_TypeNetAutorisationAbsenceVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutPunition, &TypeInfo_TypeNetAutorisationPunitionVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutSanction, &TypeInfo_TypeNetAutorisationSanctionVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutCahierDeTexte,
             &TypeInfo_TypeNetAutorisationCahierDeTexteVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutProfPrincipal,
             &TypeInfo_TypeNetAutorisationProfPrincipalVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, ImportTessarin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, DeciderReceptionMailParents, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutNet, &TypeInfo_TypeNetAutorisationNetVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesNotesEtDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, ModifierFicheService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, ModifCoefGeneral, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesTrombinoProf, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, SaisirB2i, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesEmploiDuTemps, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesFicheResponsables, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutCompetence,
             &TypeInfo_TypeNetAutorisationCompetenceVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutStage, &TypeInfo_TypeNetAutorisationStageVLMAvant12),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AccesExportICAL, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationModeEnseignantVLMAvant12) == 86);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutAbsence) == 16);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutPunition) == 35);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutSanction) == 39);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutCahierDeTexte) == 42);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutProfPrincipal) == 49);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutNet) == 58);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutCompetence) == 69);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant12, AutStage) == 77);

#pragma pack(pop)

struct TypeNetAutorisationAbsenceVLMAvant11 {
  Boolean AccederToutesAbsences;
  Boolean AccederAbsencesSemaineEnCours;
  uint32_t NbSemainesAvant;
  uint32_t NbSemainesApres;
  Boolean SaisirAbsenceDuJour;
  Boolean AccederStatistiqueParClasse;
  Boolean SaisirAbsenceHorsDeSesCours;
  Boolean SaisieAbsenceOuverte;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationAbsenceVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, AccederToutesAbsences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, AccederAbsencesSemaineEnCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, NbSemainesAvant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, NbSemainesApres, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, SaisirAbsenceDuJour, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, AccederStatistiqueParClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, SaisirAbsenceHorsDeSesCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceVLMAvant11, SaisieAbsenceOuverte, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationAbsenceVLMAvant11) == 16);
static_assert(offsetof(TypeNetAutorisationAbsenceVLMAvant11, NbSemainesAvant) == 4);
static_assert(offsetof(TypeNetAutorisationAbsenceVLMAvant11, NbSemainesApres) == 8);

struct TypeNetAutorisationPunitionVLMAvant11 {
  Boolean AccesPunitions;
  Boolean SaisiePunitions;
  Boolean CreerMotif;
  Boolean AccesStatsPunitions;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationPunitionVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant11, AccesPunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant11, SaisiePunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant11, CreerMotif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationPunitionVLMAvant11, AccesStatsPunitions, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationPunitionVLMAvant11) == 4);

struct TypeNetAutorisationSanctionVLMAvant11 {
  Boolean AccesSanctions;
  Boolean SaisieSanctions;
  Boolean AccesStatsSanctions;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationSanctionVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationSanctionVLMAvant11, AccesSanctions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationSanctionVLMAvant11, SaisieSanctions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationSanctionVLMAvant11, AccesStatsSanctions, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationSanctionVLMAvant11) == 3);

struct TypeNetAutorisationCahierDeTexteVLMAvant11 {
  Boolean SaisieCahierDeTexte;
  Boolean ToutConsulter;
  Boolean JoindreDocument;
  int32_t TailleMaxDocJoint;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationCahierDeTexteVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant11, SaisieCahierDeTexte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant11, ToutConsulter, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant11, JoindreDocument, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant11, TailleMaxDocJoint, &TypeInfo_Integer));
static_assert(sizeof(TypeNetAutorisationCahierDeTexteVLMAvant11) == 8);
static_assert(offsetof(TypeNetAutorisationCahierDeTexteVLMAvant11, TailleMaxDocJoint) == 4);

struct TypeNetAutorisationProfPrincipalVLMAvant11 {
  Boolean SaisieAppGenerale;
  Boolean ModifAppAutresProfs;
  Boolean ModifPhotoEleve;
  Boolean ImpressionBulletin;
  Boolean SaisieOrientation;
  Boolean ModifierMaquetteReleve;
  Boolean AccesModeConseilDeClasse;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfPrincipalVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, SaisieAppGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, ModifAppAutresProfs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, ModifPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, ImpressionBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, SaisieOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, ModifierMaquetteReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, AccesModeConseilDeClasse, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationProfPrincipalVLMAvant11) == 7);

struct TypeNetAutorisationNetVLMAvant11 {
  Boolean AccesLoginEleve;
  Boolean AccesActualites;
  Boolean SaisirActualites;
  Boolean SaisirFournituresScolaires;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationNetVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant11, AccesLoginEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant11, AccesActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant11, SaisirActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationNetVLMAvant11, SaisirFournituresScolaires, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationNetVLMAvant11) == 4);

struct TypeNetAutorisationStageVLMAvant11 {
  Boolean ConsulterStage;
  Boolean SaisieStage;
  Boolean AccesOffreDeStage;
  Boolean SaisieOffreDeStage;
  Boolean AccesEntreprise;
  Boolean SaisieEntreprise;
  Boolean AccesMaitreDeStage;
  Boolean SaisieMaitreDeStage;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationStageVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, ConsulterStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, SaisieStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, AccesOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, SaisieOffreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, AccesEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, SaisieEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, AccesMaitreDeStage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationStageVLMAvant11, SaisieMaitreDeStage, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationStageVLMAvant11) == 8);

struct TypeNetAutorisationTessarinVLMAvant11 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesOrientation;
  Boolean AccesHistorique;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  Boolean SaisirNiveauA2;
  Boolean SaisirB2i;
  TypeNetAutorisationProfPrincipalVLMAvant11 AutProfPrincipal;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationTessarinVLMAvant11,
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, SaisieNotes, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, CreationSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, AccesOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, AccesHistorique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, AccesAssistantSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, SaisirB2i, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationTessarinVLMAvant11, AutProfPrincipal,
                            &TypeInfo_TypeNetAutorisationProfPrincipalVLMAvant11));
static_assert(sizeof(TypeNetAutorisationTessarinVLMAvant11) == 15);
static_assert(offsetof(TypeNetAutorisationTessarinVLMAvant11, AutProfPrincipal) == 8);

struct TypeNetAutorisationModeEnseignantVLMAvant11 {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesServiceAutreProfs;
  Boolean MasquerAppreciation;
  Boolean AccesOrientation;
  Boolean AccesDossierEleve;
  Boolean AccesStage;
  Boolean AccesFicheInfirmerie;
  Boolean AccesDossierVieScolaire;
  Boolean AccesPhotoEleve;
  Boolean AccesHistorique;
  Boolean AccesToutBulletin;
  Boolean AccesAgenda;
  Boolean AccesMenu;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceVLMAvant11 AutAbsence;
  TypeNetAutorisationPunitionVLMAvant11 AutPunition;
  TypeNetAutorisationSanctionVLMAvant11 AutSanction;
  TypeNetAutorisationCahierDeTexteVLMAvant11 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalVLMAvant11 AutProfPrincipal;
  Boolean ImportTessarin;
  Boolean DeciderReceptionMailParents;
  TypeNetAutorisationNetVLMAvant11 AutNet;
  Boolean AccesNotesEtDevoirs;
  Boolean ModifierFicheService;
  Boolean ModifCoefGeneral;
  Boolean AccesTrombinoProf;
  Boolean SaisirB2i;
  Boolean SaisirNiveauA2;
  Boolean AccesEmploiDuTemps;
  Boolean AccesFicheResponsables;
  TypeNetAutorisationStageVLMAvant11 AutStage;
};
MK_TYPEINFO_RECORD(
    TypeNetAutorisationModeEnseignantVLMAvant11,
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, SaisieNotes, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, CreationSousService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesServiceAutreProfs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, MasquerAppreciation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesOrientation, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesDossierEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesStage, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesFicheInfirmerie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesHistorique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesToutBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesAgenda, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesMenu, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesAssistantSaisie, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutAbsence, &TypeInfo_TypeNetAutorisationAbsenceVLMAvant11),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutPunition, &TypeInfo_TypeNetAutorisationPunitionVLMAvant11),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutSanction, &TypeInfo_TypeNetAutorisationSanctionVLMAvant11),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutCahierDeTexte,
             &TypeInfo_TypeNetAutorisationCahierDeTexteVLMAvant11),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutProfPrincipal,
             &TypeInfo_TypeNetAutorisationProfPrincipalVLMAvant11),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, ImportTessarin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, DeciderReceptionMailParents, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutNet, &TypeInfo_TypeNetAutorisationNetVLMAvant11),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesNotesEtDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, ModifierFicheService, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, ModifCoefGeneral, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesTrombinoProf, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, SaisirB2i, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, SaisirNiveauA2, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesEmploiDuTemps, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AccesFicheResponsables, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutStage, &TypeInfo_TypeNetAutorisationStageVLMAvant11));
static_assert(sizeof(TypeNetAutorisationModeEnseignantVLMAvant11) == 80);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutAbsence) == 16);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutPunition) == 32);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutSanction) == 36);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutCahierDeTexte) == 40);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutProfPrincipal) == 48);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutNet) == 57);
static_assert(offsetof(TypeNetAutorisationModeEnseignantVLMAvant11, AutStage) == 69);

// AccesExportICAL True whatever the older value.
void ConvertirModeEnseignantAvant21(const TypeNetAutorisationModeEnseignantAvant21& AAncien,
                                    TypeAutorisationModeEnseignant& ANouveau);
// AutCompetence and AutStage through their QELAvant20 converters;
// AccesExportICAL True, ModifierFicheProf False whatever the older values.
void ConvertirModeEnseignantQELAvant20(const TypeNetAutorisationModeEnseignantQELAvant20& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau);
// AutStage through ConvertirStageVLMAvant20; AccesExportICAL True.
void ConvertirModeEnseignantVLMAvant20(const TypeNetAutorisationModeEnseignantVLMAvant20& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau);
// The parts through their VLMAvant12 converters; SaisirPilier4 of
// AutCompetence takes the older top-level SaisirB2i; AccesExportICAL True.
void ConvertirModeEnseignantVLMAvant12(const TypeNetAutorisationModeEnseignantVLMAvant12& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau);
// The parts through their VLMAvant11 converters; AutCompetence holds only
// SaisirCompetences and SaisirNiveauA2, both from the older top-level
// SaisirNiveauA2 (SaisirB2i is not read); AccesExportICAL True.
void ConvertirModeEnseignantVLMAvant11(const TypeNetAutorisationModeEnseignantVLMAvant11& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau);

void ConvertirTessarinQELAvant20(const TypeNetAutorisationTessarinQELAvant20& AAncien,
                                 TypeAutorisationTessarin& ANouveau);
void ConvertirTessarinVLMAvant12(const TypeNetAutorisationTessarinVLMAvant12& AAncien,
                                 TypeAutorisationTessarin& ANouveau);
void ConvertirTessarinVLMAvant11(const TypeNetAutorisationTessarinVLMAvant11& AAncien,
                                 TypeAutorisationTessarin& ANouveau);

void ConvertirAbsenceVLMAvant12(const TypeNetAutorisationAbsenceVLMAvant12& AAncien, TypeAutorisationAbsence& ANouveau);
// AutoriserSaisie takes SaisirAbsenceDuJour; SaisieNbJoursAvant is 1 when it
// is set, 0 otherwise.
void ConvertirAbsenceVLMAvant11(const TypeNetAutorisationAbsenceVLMAvant11& AAncien, TypeAutorisationAbsence& ANouveau);
void ConvertirSanctionVLMAvant12(const TypeNetAutorisationSanctionVLMAvant12& AAncien,
                                 TypeAutorisationSanction& ANouveau);
void ConvertirSanctionVLMAvant11(const TypeNetAutorisationSanctionVLMAvant11& AAncien,
                                 TypeAutorisationSanction& ANouveau);
void ConvertirPunitionVLMAvant12(const TypeNetAutorisationPunitionVLMAvant12& AAncien,
                                 TypeAutorisationPunition& ANouveau);
void ConvertirPunitionVLMAvant11(const TypeNetAutorisationPunitionVLMAvant11& AAncien,
                                 TypeAutorisationPunition& ANouveau);
void ConvertirCahierDeTexteVLMAvant12(const TypeNetAutorisationCahierDeTexteVLMAvant12& AAncien,
                                      TypeAutorisationCahierDeTexte& ANouveau);
void ConvertirCahierDeTexteVLMAvant11(const TypeNetAutorisationCahierDeTexteVLMAvant11& AAncien,
                                      TypeAutorisationCahierDeTexte& ANouveau);
void ConvertirProfPrincipalQELAvant20(const TypeNetAutorisationProfPrincipalQELAvant20& AAncien,
                                      TypeAutorisationProfPrincipal& ANouveau);
void ConvertirProfPrincipalVLMAvant12(const TypeNetAutorisationProfPrincipalVLMAvant12& AAncien,
                                      TypeAutorisationProfPrincipal& ANouveau);
void ConvertirProfPrincipalVLMAvant11(const TypeNetAutorisationProfPrincipalVLMAvant11& AAncien,
                                      TypeAutorisationProfPrincipal& ANouveau);
void ConvertirNetVLMAvant12(const TypeNetAutorisationNetVLMAvant12& AAncien, TypeAutorisationNet& ANouveau);
void ConvertirNetVLMAvant11(const TypeNetAutorisationNetVLMAvant11& AAncien, TypeAutorisationNet& ANouveau);
// LimiterConsultEleves and LimiterSaisieClasse take the older ConsulterStage.
void ConvertirStageQELAvant20(const TypeNetAutorisationStageQELAvant20& AAncien, TypeAutorisationStage& ANouveau);
void ConvertirStageVLMAvant20(const TypeNetAutorisationStageVLMAvant20& AAncien, TypeAutorisationStage& ANouveau);
void ConvertirStageVLMAvant12(const TypeNetAutorisationStageVLMAvant12& AAncien, TypeAutorisationStage& ANouveau);
// LimiterConsultEleves takes ConsulterStage; LimiterSaisieEleves True.
void ConvertirStageVLMAvant11(const TypeNetAutorisationStageVLMAvant11& AAncien, TypeAutorisationStage& ANouveau);
// SaisirPilierPerso and SaisirEvaluations take the older SaisirCompetences.
void ConvertirCompetenceQELAvant20(const TypeNetAutorisationCompetenceQELAvant20& AAncien,
                                   TypeAutorisationCompetence& ANouveau);
void ConvertirCompetenceVLMAvant12(const TypeNetAutorisationCompetenceVLMAvant12& AAncien,
                                   TypeAutorisationCompetence& ANouveau);
