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
#include "storage/common/ChampsStockes.h"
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

#define MK_CHAMPS_TypeNetAutorisationProfesseur(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Ecriture) /* TypeOrigineCreationAutorisationProfesseur */ \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                \
  CHAMP(TypeAutorisationTessarin, AutTessarin, &TypeInfo_TypeAutorisationTessarin, Copie)                        \
  CHAMP(TypeAutorisationModeEnseignant, AutModeEnseignant, &TypeInfo_TypeAutorisationModeEnseignant, Copie)      \
  CHAMP(TypeAutorisationModeEnseignant, AutInternet, &TypeInfo_TypeAutorisationModeEnseignant, Copie)            \
  CHAMP(TypeAutorisationQel, AutQel, &TypeInfo_TypeAutorisationQel, Copie)                                       \
  CHAMP(Boolean, DeconnexionAuto, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(uint32_t, DelaiDeconnexion, &TypeInfo_Cardinal, Copie)                                                   \
  CHAMP(TypeGenresOngletInternet, OngletsPublies, &TypeInfo_TypeGenresOngletInternet, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationProfesseur, 284);

#define MK_CHAMPS_TypeNetAutorisationProfesseurAvant21_0_0(CHAMP)                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                  \
  CHAMP(TypeAutorisationTessarin, AutTessarin, &TypeInfo_TypeAutorisationTessarin, Copie)                          \
  CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutModeEnseignant,                                               \
        &TypeInfo_TypeNetAutorisationModeEnseignantAvant21, Main)                                                  \
  CHAMP(TypeNetAutorisationModeEnseignantAvant21, AutInternet, &TypeInfo_TypeNetAutorisationModeEnseignantAvant21, \
        Main)                                                                                                      \
  CHAMP(TypeAutorisationQel, AutQel, &TypeInfo_TypeAutorisationQel, Copie)                                         \
  CHAMP(Boolean, DeconnexionAuto, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(uint32_t, DelaiDeconnexion, &TypeInfo_Cardinal, Copie)                                                     \
  CHAMP(TypeGenresOngletInternetAvant21, OngletsPublies, &TypeInfo_TypeGenresOngletInternetAvant21, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationProfesseurAvant21_0_0, 267);

#define MK_CHAMPS_TypeNetAutorisationProfesseurVLMAvant20_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)                             \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)                                         \
  CHAMP(TypeAutorisationTessarin, AutTessarin, &TypeInfo_TypeAutorisationTessarin, Main) \
  CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutModeEnseignant,                  \
        &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant20, Main)                     \
  CHAMP(TypeNetAutorisationModeEnseignantVLMAvant20, AutInternet,                        \
        &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant20, Main)                     \
  CHAMP(TypeAutorisationQel, AutQel, &TypeInfo_TypeAutorisationQel, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationProfesseurVLMAvant20_0_0, 247);

#define MK_CHAMPS_TypeNetAutorisationProfesseurQELAvant20_0_0(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)                                                                   \
  CHAMP(TypeNetAutorisationTessarinQELAvant20, AutTessarin, &TypeInfo_TypeNetAutorisationTessarinQELAvant20, Main) \
  CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutModeEnseignant,                                            \
        &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20, Main)                                               \
  CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutInternet,                                                  \
        &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20, Main)                                               \
  CHAMP(TypeAutorisationQel, AutQel, &TypeInfo_TypeAutorisationQel, Main)                                          \
  CHAMP(Boolean, DeconnexionAuto, &TypeInfo_Boolean, Main)                                                         \
  CHAMP(uint32_t, DelaiDeconnexion, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationProfesseurQELAvant20_0_0, 228);

#define MK_CHAMPS_TypeNetAutorisationProfesseurQELAvant16_0_2(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)                                                                   \
  CHAMP(TypeNetAutorisationTessarinQELAvant20, AutTessarin, &TypeInfo_TypeNetAutorisationTessarinQELAvant20, Main) \
  CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutModeEnseignant,                                            \
        &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20, Main)                                               \
  CHAMP(TypeNetAutorisationModeEnseignantQELAvant20, AutInternet,                                                  \
        &TypeInfo_TypeNetAutorisationModeEnseignantQELAvant20, Main)                                               \
  CHAMP(TypeAutorisationQel, AutQel, &TypeInfo_TypeAutorisationQel, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationProfesseurQELAvant16_0_2, 223);

// ---- Stored records of the grades product below 12, read raw

// From 11 to below 12, packed, 253 bytes.
#define MK_CHAMPS_TypeNetAutorisationProfesseurVLMAvant12_0_0(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main)                                           \
  CHAMP(TypeNetAutorisationTessarinVLMAvant12, AutTessarin, &TypeInfo_TypeNetAutorisationTessarinVLMAvant12, Main) \
  CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutModeEnseignant,                                            \
        &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant12, Main)                                               \
  CHAMP(TypeNetAutorisationModeEnseignantVLMAvant12, AutInternet,                                                  \
        &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant12, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAutorisationProfesseurVLMAvant12_0_0, 253);

// The rights block of the grades product below 10.0.1: the block of the
// versions below 11 without its internship part. Aligned as they are (a
// number on a multiple of four, the size rounded up to four), 72 bytes.
#define MK_CHAMPS_TypeAutorisationModeEnseignant10_0_1(CHAMP)                                                      \
  CHAMP(Boolean, SaisieNotes, &TypeInfo_Boolean, Main)                                                             \
  CHAMP(Boolean, CreationSousService, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(Boolean, AccesServiceAutreProfs, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, MasquerAppreciation, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(Boolean, AccesOrientation, &TypeInfo_Boolean, Main)                                                        \
  CHAMP(Boolean, AccesDossierEleve, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(Boolean, AccesStage, &TypeInfo_Boolean, Main)                                                              \
  CHAMP(Boolean, AccesFicheInfirmerie, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(Boolean, AccesDossierVieScolaire, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(Boolean, AccesPhotoEleve, &TypeInfo_Boolean, Main)                                                         \
  CHAMP(Boolean, AccesHistorique, &TypeInfo_Boolean, Main)                                                         \
  CHAMP(Boolean, AccesToutBulletin, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(Boolean, AccesAgenda, &TypeInfo_Boolean, Main)                                                             \
  CHAMP(Boolean, AccesMenu, &TypeInfo_Boolean, Main)                                                               \
  CHAMP(Boolean, AccesAssistantSaisie, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(Boolean, AccesCorrecteurOrthographique, &TypeInfo_Boolean, Main)                                           \
  CHAMP(TypeNetAutorisationAbsenceVLMAvant11, AutAbsence, &TypeInfo_TypeNetAutorisationAbsenceVLMAvant11, Main)    \
  CHAMP(TypeNetAutorisationPunitionVLMAvant11, AutPunition, &TypeInfo_TypeNetAutorisationPunitionVLMAvant11, Main) \
  CHAMP(TypeNetAutorisationSanctionVLMAvant11, AutSanction, &TypeInfo_TypeNetAutorisationSanctionVLMAvant11, Main) \
  CHAMP(TypeNetAutorisationCahierDeTexteVLMAvant11, AutCahierDeTexte,                                              \
        &TypeInfo_TypeNetAutorisationCahierDeTexteVLMAvant11, Main)                                                \
  CHAMP(TypeNetAutorisationProfPrincipalVLMAvant11, AutProfPrincipal,                                              \
        &TypeInfo_TypeNetAutorisationProfPrincipalVLMAvant11, Main)                                                \
  CHAMP(Boolean, ImportTessarin, &TypeInfo_Boolean, Main)                                                          \
  CHAMP(Boolean, DeciderReceptionMailParents, &TypeInfo_Boolean, Main)                                             \
  CHAMP(TypeNetAutorisationNetVLMAvant11, AutNet, &TypeInfo_TypeNetAutorisationNetVLMAvant11, Main)                \
  CHAMP(Boolean, AccesNotesEtDevoirs, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(Boolean, ModifierFicheService, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(Boolean, ModifCoefGeneral, &TypeInfo_Boolean, Main)                                                        \
  CHAMP(Boolean, AccesTrombinoProf, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(Boolean, SaisirB2i, &TypeInfo_Boolean, Main)                                                               \
  CHAMP(Boolean, SaisirNiveauA2, &TypeInfo_Boolean, Main)                                                          \
  CHAMP(Boolean, AccesEmploiDuTemps, &TypeInfo_Boolean, Main)                                                      \
  CHAMP(Boolean, AccesFicheResponsables, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeAutorisationModeEnseignant10_0_1, 72);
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

// Below 11 and from 10.0.1, aligned, 212 bytes (2 bytes of padding before
// the first block).
#define MK_CHAMPS_TypeNetAutorisationProfesseurVLMAvant11_0_0(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(TypeChaineCourte30Ansi, Libelle, &TypeInfo_TypeChaineCourte30Ansi, Main)                                   \
  CHAMP(TypeNetAutorisationTessarinVLMAvant11, AutTessarin, &TypeInfo_TypeNetAutorisationTessarinVLMAvant11, Main) \
  CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutModeEnseignant,                                            \
        &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant11, Main)                                               \
  CHAMP(TypeNetAutorisationModeEnseignantVLMAvant11, AutInternet,                                                  \
        &TypeInfo_TypeNetAutorisationModeEnseignantVLMAvant11, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetAutorisationProfesseurVLMAvant11_0_0, 212);
static_assert(sizeof(TypeNetAutorisationProfesseurVLMAvant11_0_0) == 212);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, Libelle) == 4);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutTessarin) == 35);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutModeEnseignant) == 52);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant11_0_0, AutInternet) == 132);

// Below 10.0.1, aligned, 196 bytes.
#define MK_CHAMPS_TypeNetAutorisationProfesseurVLMAvant10_0_1(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                     \
  CHAMP(TypeChaineCourte30Ansi, Libelle, &TypeInfo_TypeChaineCourte30Ansi, Main)                                       \
  CHAMP(TypeNetAutorisationTessarinVLMAvant11, AutTessarin, &TypeInfo_TypeNetAutorisationTessarinVLMAvant11, Main)     \
  CHAMP(TypeAutorisationModeEnseignant10_0_1, AutModeEnseignant, &TypeInfo_TypeAutorisationModeEnseignant10_0_1, Main) \
  CHAMP(TypeAutorisationModeEnseignant10_0_1, AutInternet, &TypeInfo_TypeAutorisationModeEnseignant10_0_1, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetAutorisationProfesseurVLMAvant10_0_1, 196);
static_assert(sizeof(TypeNetAutorisationProfesseurVLMAvant10_0_1) == 196);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutTessarin) == 35);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutModeEnseignant) == 52);
static_assert(offsetof(TypeNetAutorisationProfesseurVLMAvant10_0_1, AutInternet) == 124);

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
class TNetAutorisationProfesseur : public TNetXiTrvCopie<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur,
                                                         &TypeInfo_TypeNetAutorisationProfesseur> {
  MK_CLASSE(TNetAutorisationProfesseur);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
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
