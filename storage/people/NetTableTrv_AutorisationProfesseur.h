#pragma once
// Stored form of the teacher rights profiles (AUTORISATIONPROFESSEUR, file
// ".AUP"). The current record is written field by field; the older records
// of the grades product (below 10.0.1, 11, 12 and 20), of the timetable
// product (below 16.0.2, 16.0.2.4 and 20) and of every product below 21
// are read and converted: the rights they lack start False, some are
// derived from older rights, the export to calendars is always granted, and
// the timetable product's rights block (AutQel) is normalised. The two
// built-in profiles "Profil 1" and "Profil 2" are put in place each time the
// table's default rows are handled. Layout: storage/people/format-autorisations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/Ensemble.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/Type_NetAutorisationProfesseur.h"

class TNetBase;

// The web tabs of bases below 21: 72 tabs, 9 bytes. Never read: the tabs
// published then are not those of today.
using TypeGenresOngletInternetAvant21 = TEnsemble<TypeGenreOngletInternet, 0, 71>;
MK_TYPEINFO_ENSEMBLE(TypeGenresOngletInternetAvant21, &TypeInfo_TypeGenreOngletInternet);
static_assert(sizeof(TypeGenresOngletInternetAvant21) == 9);

// ---- Stored records written field by field (a text and the rights block
// count 4 bytes each)

struct TypeNetAutorisationProfesseur {
  uint32_t Ident;
  uint32_t OrigineCreation;  // TypeOrigineCreationAutorisationProfesseur
  Chaine Libelle;
  TypeAutorisationTessarin AutTessarin;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  TypeAutorisationQel AutQel;
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;
  TypeGenresOngletInternet OngletsPublies;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseur, MK_CHAMP(TypeNetAutorisationProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseur, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseur, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutorisationProfesseur, AutTessarin, &TypeInfo_TypeAutorisationTessarin),
                   MK_CHAMP(TypeNetAutorisationProfesseur, AutModeEnseignant,
                            &TypeInfo_TypeAutorisationModeEnseignant),
                   MK_CHAMP(TypeNetAutorisationProfesseur, AutInternet, &TypeInfo_TypeAutorisationModeEnseignant),
                   MK_CHAMP(TypeNetAutorisationProfesseur, AutQel, &TypeInfo_TypeAutorisationQel),
                   MK_CHAMP(TypeNetAutorisationProfesseur, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfesseur, DelaiDeconnexion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseur, OngletsPublies, &TypeInfo_TypeGenresOngletInternet));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutorisationProfesseur) == 284);

struct TypeNetAutorisationProfesseurAvant21_0_0 {
  uint32_t Ident;
  uint32_t OrigineCreation;
  Chaine Libelle;
  TypeAutorisationTessarin AutTessarin;
  TypeNetAutorisationModeEnseignantAvant21 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantAvant21 AutInternet;
  TypeAutorisationQel AutQel;
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;
  TypeGenresOngletInternetAvant21 OngletsPublies;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurAvant21_0_0,
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, AutTessarin, &TypeInfo_TypeAutorisationTessarin),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, AutModeEnseignant,
                            &TypeInfo_TypeNetAutorisationModeEnseignantAvant21),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, AutInternet,
                            &TypeInfo_TypeNetAutorisationModeEnseignantAvant21),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, AutQel, &TypeInfo_TypeAutorisationQel),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, DelaiDeconnexion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurAvant21_0_0, OngletsPublies,
                            &TypeInfo_TypeGenresOngletInternetAvant21));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutorisationProfesseurAvant21_0_0) == 267);

struct TypeNetAutorisationProfesseurVLMAvant20_0_0 {
  uint32_t Ident;
  uint32_t OrigineCreation;
  Chaine Libelle;
  TypeAutorisationTessarin AutTessarin;
  TypeNetAutorisationModeEnseignantVLMAvant20 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantVLMAvant20 AutInternet;
  TypeAutorisationQel AutQel;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurVLMAvant20_0_0,
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, AutTessarin,
                            &TypeInfo_TypeAutorisationTessarin),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, AutModeEnseignant,
                            &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, AutInternet,
                            &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant20_0_0, AutQel, &TypeInfo_TypeAutorisationQel));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutorisationProfesseurVLMAvant20_0_0) == 247);

struct TypeNetAutorisationProfesseurQELAvant20_0_0 {
  uint32_t Ident;
  uint32_t OrigineCreation;
  Chaine Libelle;
  TypeNetAutorisationTessarinQELAvant20 AutTessarin;
  TypeNetAutorisationModeEnseignantQELAvant20 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantQELAvant20 AutInternet;
  TypeAutorisationQel AutQel;
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurQELAvant20_0_0,
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, AutTessarin,
                            &TypeInfo_TypeNetAutorisationTessarinQELAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, AutModeEnseignant,
                            &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, AutInternet,
                            &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, AutQel, &TypeInfo_TypeAutorisationQel),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant20_0_0, DelaiDeconnexion, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutorisationProfesseurQELAvant20_0_0) == 228);

struct TypeNetAutorisationProfesseurQELAvant16_0_2 {
  uint32_t Ident;
  uint32_t OrigineCreation;
  Chaine Libelle;
  TypeNetAutorisationTessarinQELAvant20 AutTessarin;
  TypeNetAutorisationModeEnseignantQELAvant20 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantQELAvant20 AutInternet;
  TypeAutorisationQel AutQel;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurQELAvant16_0_2,
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, AutTessarin,
                            &TypeInfo_TypeNetAutorisationTessarinQELAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, AutModeEnseignant,
                            &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, AutInternet,
                            &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20),
                   MK_CHAMP(TypeNetAutorisationProfesseurQELAvant16_0_2, AutQel, &TypeInfo_TypeAutorisationQel));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutorisationProfesseurQELAvant16_0_2) == 223);

// ---- Stored records of the grades product below 12, read raw

#pragma pack(push, 1)
// From 11 to below 12, packed, 253 bytes.
struct TypeNetAutorisationProfesseurVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte30 Libelle;
  TypeNetAutorisationTessarinVLMAvant12 AutTessarin;
  TypeNetAutorisationModeEnseignantVLMAvant12 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantVLMAvant12 AutInternet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAutorisationProfesseurVLMAvant12_0_0) == 253);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant12_0_0, Libelle) == 4);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant12_0_0, AutTessarin) == 66);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant12_0_0, AutModeEnseignant) == 81);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant12_0_0, AutInternet) == 167);
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurVLMAvant12_0_0,
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant12_0_0, Libelle, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant12_0_0, AutTessarin,
                            &TypeInfo_TypeNetAutorisationTessarinVLMAvant12),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant12_0_0, AutModeEnseignant,
                            &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant12),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant12_0_0, AutInternet,
                            &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant12));

// The rights block of the grades product below 10.0.1: the block of the
// versions below 11 without its internship part. Aligned as they are (a
// number on a multiple of four, the size rounded up to four), 72 bytes.
struct TypeAutorisationModeEnseignant10_0_1 {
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
};
static_assert(sizeof(TypeAutorisationModeEnseignant10_0_1) == 72);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AutAbsence) == 16);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AutPunition) == 32);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AutSanction) == 36);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AutCahierDeTexte) == 40);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AutProfPrincipal) == 48);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, ImportTessarin) == 55);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AutNet) == 57);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, SaisirB2i) == 65);
static_assert(offsetof(TypeAutorisationModeEnseignant10_0_1, AccesFicheResponsables) == 68);
MK_TYPEINFO_RECORD(
    TypeAutorisationModeEnseignant10_0_1,
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, SaisieNotes, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, CreationSousService, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesServiceAutreProfs, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, MasquerAppreciation, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesOrientation, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesDossierEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesStage, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesFicheInfirmerie, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesDossierVieScolaire, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesHistorique, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesToutBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesAgenda, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesMenu, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesAssistantSaisie, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AutAbsence, &TypeInfo_TypeNetAutorisationAbsenceVLMAvant11),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AutPunition, &TypeInfo_TypeNetAutorisationPunitionVLMAvant11),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AutSanction, &TypeInfo_TypeNetAutorisationSanctionVLMAvant11),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AutCahierDeTexte,
             &TypeInfo_TypeNetAutorisationCahierDeTexteVLMAvant11),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AutProfPrincipal,
             &TypeInfo_TypeNetAutorisationProfPrincipalVLMAvant11),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, ImportTessarin, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, DeciderReceptionMailParents, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AutNet, &TypeInfo_TypeNetAutorisationNetVLMAvant11),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesNotesEtDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, ModifierFicheService, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, ModifCoefGeneral, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesTrombinoProf, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, SaisirB2i, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, SaisirNiveauA2, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesEmploiDuTemps, &TypeInfo_Boolean),
    MK_CHAMP(TypeAutorisationModeEnseignant10_0_1, AccesFicheResponsables, &TypeInfo_Boolean));

// Below 11 and from 10.0.1, aligned, 212 bytes (2 bytes of padding before
// the first block).
struct TypeNetAutorisationProfesseurVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte30Ansi Libelle;
  TypeNetAutorisationTessarinVLMAvant11 AutTessarin;
  TypeNetAutorisationModeEnseignantVLMAvant11 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantVLMAvant11 AutInternet;
};
static_assert(sizeof(TypeNetAutorisationProfesseurVLMAvant11_0_0) == 212);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, Libelle) == 4);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutTessarin) == 35);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutModeEnseignant) == 52);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutInternet) == 132);
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurVLMAvant11_0_0,
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutTessarin,
                            &TypeInfo_TypeNetAutorisationTessarinVLMAvant11),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutModeEnseignant,
                            &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant11),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutInternet,
                            &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant11));

// Below 10.0.1, aligned, 196 bytes.
struct TypeNetAutorisationProfesseurVLMAvant10_0_1 {
  uint32_t Ident;
  TypeChaineCourte30Ansi Libelle;
  TypeNetAutorisationTessarinVLMAvant11 AutTessarin;
  TypeAutorisationModeEnseignant10_0_1 AutModeEnseignant;
  TypeAutorisationModeEnseignant10_0_1 AutInternet;
};
static_assert(sizeof(TypeNetAutorisationProfesseurVLMAvant10_0_1) == 196);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutTessarin) == 35);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutModeEnseignant) == 52);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutInternet) == 124);
MK_TYPEINFO_RECORD(TypeNetAutorisationProfesseurVLMAvant10_0_1,
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant10_0_1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant10_0_1, Libelle, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutTessarin,
                            &TypeInfo_TypeNetAutorisationTessarinVLMAvant11),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutModeEnseignant,
                            &TypeInfo_TypeAutorisationModeEnseignant10_0_1),
                   MK_CHAMP(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutInternet,
                            &TypeInfo_TypeAutorisationModeEnseignant10_0_1));

// ---- Rules shared by the old formats

namespace NetTableTrv_AutorisationProfesseur {

// The timetable product's rights block: two sets of 256 members (member i
// is bit i mod 8 of byte i div 8), then two 32-bit integers.
inline constexpr size_t kTailleAutQel = 72;

// The block as 72 bytes: a shorter array is completed with zeros (members
// absent, integers 0), a longer one is cut.
TypeAutorisationQel BlocAutQel(const TypeAutorisationQel& AAutQel);
// The members the timetable product no longer knows are removed, those it
// always grants are added (see the .cpp); the integers are kept.
void NormaliserAutQel(TypeAutorisationQel& AAutQel);
// Timetable bases below 16.0.2.4 and grades bases below 20: the rights of
// the second set that were split or merged, then DernierTraitementAutQel.
void MigrerAutQel(TypeAutorisationQel& AAutQel);
// Normalised, without member 179 of the second set, normalised again.
void DernierTraitementAutQel(TypeAutorisationQel& AAutQel);
// The block of a profile that had none: the same for every profile.
TypeAutorisationQel AutQelParDefaut();
bool MembreAutQel(const TypeAutorisationQel& AAutQel, int ASet, int AMembre);

// The rights block of the grades product below 10.0.1: the block below 11
// (ConvertirModeEnseignantVLMAvant11) without its internship part, the
// guardians' form still part of the pupil's file.
void ConvertirBloc10_0_1(const TypeAutorisationModeEnseignant10_0_1& AAncien, TypeAutorisationModeEnseignant& ANouveau);

// The built-in origin of a label of the old formats: "Profil 1" and
// "Profil 2" without regard to case, in the user's locale.
TypeOrigineCreationAutorisationProfesseur OrigineCreationDeLibelle(const Chaine& ALibelle);

}  // namespace NetTableTrv_AutorisationProfesseur

// ---- Mapping classes

// A stored origin outside the enumeration reads as a user's profile and is
// reported.
class TNetAutorisationProfesseur
    : public TNetXiTrvType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur,
                           &TypeInfo_TypeNetAutorisationProfesseur> {
  MK_CLASSE(TNetAutorisationProfesseur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAutorisationProfesseur& AArticle, TypeNetAutorisationProfesseur& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAutorisationProfesseurAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurAvant21_0_0,
                                 &TypeInfo_TypeNetAutorisationProfesseurAvant21_0_0> {
  MK_CLASSE(TNetAutorisationProfesseurAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurAvant21_0_0& ANet, TypeAutorisationProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationProfesseurVLMAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurVLMAvant20_0_0,
                                 &TypeInfo_TypeNetAutorisationProfesseurVLMAvant20_0_0> {
  MK_CLASSE(TNetAutorisationProfesseurVLMAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurVLMAvant20_0_0& ANet,
                          TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Timetable bases from 16.0.2.4 to below 20.
class TNetAutorisationProfesseurQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurQELAvant20_0_0,
                                 &TypeInfo_TypeNetAutorisationProfesseurQELAvant20_0_0> {
  MK_CLASSE(TNetAutorisationProfesseurQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurQELAvant20_0_0& ANet,
                          TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;

 protected:
  // The last step alone here; the older versions migrate first.
  virtual void TraiterAutQel(TypeAutorisationQel& AAutQel);
};

// Timetable bases from 16.0.2 to below 16.0.2.4: the same record, whose
// rights block is migrated.
class TNetAutorisationProfesseurQELAvant16_0_2_4 : public TNetAutorisationProfesseurQELAvant20_0_0 {
  MK_CLASSE(TNetAutorisationProfesseurQELAvant16_0_2_4);

 public:
  using TNetAutorisationProfesseurQELAvant20_0_0::TNetAutorisationProfesseurQELAvant20_0_0;

 protected:
  void TraiterAutQel(TypeAutorisationQel& AAutQel) override;
};

class TNetAutorisationProfesseurQELAvant16_0_2
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurQELAvant16_0_2,
                                 &TypeInfo_TypeNetAutorisationProfesseurQELAvant16_0_2> {
  MK_CLASSE(TNetAutorisationProfesseurQELAvant16_0_2);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurQELAvant16_0_2& ANet,
                          TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationProfesseurVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurVLMAvant12_0_0,
                                 &TypeInfo_TypeNetAutorisationProfesseurVLMAvant12_0_0> {
  MK_CLASSE(TNetAutorisationProfesseurVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurVLMAvant12_0_0& ANet,
                          TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationProfesseurVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAutorisationProfesseurVLMAvant11_0_0> {
  MK_CLASSE(TNetAutorisationProfesseurVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurVLMAvant11_0_0& ANet,
                          TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationProfesseurVLMAvant10_0_1
    : public TNetXiTrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurVLMAvant10_0_1,
                                 &TypeInfo_TypeNetAutorisationProfesseurVLMAvant10_0_1> {
  MK_CLASSE(TNetAutorisationProfesseurVLMAvant10_0_1);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseurVLMAvant10_0_1& ANet,
                          TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The built-in profiles "Profil 1" and "Profil 2" (translated labels): the
// row of the origin is kept as it is; else the row of the label takes the
// origin (its rights stay) through the service, even while the main
// server's base is read; else, outside server-copy mode, the profile is
// created with its built-in rights through the service. Failures are
// swallowed.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

  // The record of a built-in profile (OCAPr_Pre_Profil1 or
  // OCAPr_Pre_Profil2) as it is created, from a new row of ATable.
  static TypeAutorisationProfesseur ProfilPredefini(TXiAutorisationProfesseur& ATable,
                                                    TypeOrigineCreationAutorisationProfesseur AOrigine);
};

class TInstanciateurAutorisationProfesseur {
 public:
  // AUTORISATIONPROFESSEUR, stored from 20.0.0.0 in the integrated base,
  // from 16.0.0.0 in the timetable product, in every version of the others.
  // Declares the default-row manager whatever the registration returned.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
