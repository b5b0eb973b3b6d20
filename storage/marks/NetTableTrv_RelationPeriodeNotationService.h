#pragma once
// Stored form of the grading periods of the teaching services
// (RELATIONPERIODENOTATIONSERVICE, file ".RPS"): the service is required,
// the period is not. Bases of every product below 21 had no ECTS credits;
// the grades product below 11 kept an aligned record.
// Layouts and examples: storage/marks/format-relations-periodes-notation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 33 bytes.
struct TypeNetRelationPeriodeNotationService {
  uint32_t Ident;
  uint32_t IdentService;
  uint32_t IdentPeriodeNotation;
  Boolean PeriodeActive;
  Boolean MoyenneParSousMatiere;
  Boolean AvecBonus;
  Boolean UniquementNotesSupA10;
  Boolean RefBulletinSurLaClasse;
  uint16_t CoefficientService;
  uint16_t CoefficientNoteHaute;
  uint16_t CoefficientNoteBasse;
  uint8_t Arrondi;
  uint8_t ArrondiMoyClasseGroupe;
  uint32_t VolumeHoraire;
  int32_t NombreECTS;
};
// Every product below 21, 29 bytes: the same without NombreECTS.
struct TypeNetRelationPeriodeNotationServiceAvant21_0_0 {
  uint32_t Ident;
  uint32_t IdentService;
  uint32_t IdentPeriodeNotation;
  Boolean PeriodeActive;
  Boolean MoyenneParSousMatiere;
  Boolean AvecBonus;
  Boolean UniquementNotesSupA10;
  Boolean RefBulletinSurLaClasse;
  uint16_t CoefficientService;
  uint16_t CoefficientNoteHaute;
  uint16_t CoefficientNoteBasse;
  uint8_t Arrondi;
  uint8_t ArrondiMoyClasseGroupe;
  uint32_t VolumeHoraire;
};
// Grades product below 11: an aligned record of 32 bytes read raw.
struct TypeNetRelationPeriodeServiceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentService;
  uint32_t IdentPeriode;
  Boolean PeriodeActive;
  Boolean MoyenneParSousMatiere;
  Boolean AvecBonus;
  Boolean UniquementNotesSupA10;
  Boolean RefBulletinSurLaClasse;
  uint8_t Bourrage1;
  uint16_t CoefficientService;
  uint16_t CoefficientNoteHaute;
  uint16_t CoefficientNoteBasse;
  uint8_t Arrondi;
  uint8_t ArrondiMoyClasseGroupe;
  uint8_t Bourrage2[2];
  uint32_t VolumeHoraire;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationPeriodeNotationService) == 33 &&
              offsetof(TypeNetRelationPeriodeNotationService, PeriodeActive) == 12 &&
              offsetof(TypeNetRelationPeriodeNotationService, RefBulletinSurLaClasse) == 16 &&
              offsetof(TypeNetRelationPeriodeNotationService, CoefficientService) == 17 &&
              offsetof(TypeNetRelationPeriodeNotationService, CoefficientNoteHaute) == 19 &&
              offsetof(TypeNetRelationPeriodeNotationService, CoefficientNoteBasse) == 21 &&
              offsetof(TypeNetRelationPeriodeNotationService, Arrondi) == 23 &&
              offsetof(TypeNetRelationPeriodeNotationService, ArrondiMoyClasseGroupe) == 24 &&
              offsetof(TypeNetRelationPeriodeNotationService, VolumeHoraire) == 25 &&
              offsetof(TypeNetRelationPeriodeNotationService, NombreECTS) == 29);
static_assert(sizeof(TypeNetRelationPeriodeNotationServiceAvant21_0_0) == 29);
static_assert(sizeof(TypeNetRelationPeriodeServiceVLMAvant11_0_0) == 32 &&
              offsetof(TypeNetRelationPeriodeServiceVLMAvant11_0_0, CoefficientService) == 18 &&
              offsetof(TypeNetRelationPeriodeServiceVLMAvant11_0_0, CoefficientNoteHaute) == 20 &&
              offsetof(TypeNetRelationPeriodeServiceVLMAvant11_0_0, CoefficientNoteBasse) == 22 &&
              offsetof(TypeNetRelationPeriodeServiceVLMAvant11_0_0, Arrondi) == 24 &&
              offsetof(TypeNetRelationPeriodeServiceVLMAvant11_0_0, ArrondiMoyClasseGroupe) == 25 &&
              offsetof(TypeNetRelationPeriodeServiceVLMAvant11_0_0, VolumeHoraire) == 28);

#define MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_CHAMPS(T, Periode)                      \
  MK_CHAMP(T, Ident, &TypeInfo_Cardinal), MK_CHAMP(T, IdentService, &TypeInfo_Cardinal),       \
      MK_CHAMP(T, Periode, &TypeInfo_Cardinal), MK_CHAMP(T, PeriodeActive, &TypeInfo_Boolean), \
      MK_CHAMP(T, MoyenneParSousMatiere, &TypeInfo_Boolean), MK_CHAMP(T, AvecBonus, &TypeInfo_Boolean), \
      MK_CHAMP(T, UniquementNotesSupA10, &TypeInfo_Boolean),                                   \
      MK_CHAMP(T, RefBulletinSurLaClasse, &TypeInfo_Boolean)
#define MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_COEFFICIENTS(T)                                          \
  MK_CHAMP(T, CoefficientService, &TypeInfo_Word), MK_CHAMP(T, CoefficientNoteHaute, &TypeInfo_Word),           \
      MK_CHAMP(T, CoefficientNoteBasse, &TypeInfo_Word), MK_CHAMP(T, Arrondi, &TypeInfo_Byte),                  \
      MK_CHAMP(T, ArrondiMoyClasseGroupe, &TypeInfo_Byte)
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeNotationService,
                   MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_CHAMPS(TypeNetRelationPeriodeNotationService,
                                                                        IdentPeriodeNotation),
                   MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_COEFFICIENTS(TypeNetRelationPeriodeNotationService),
                   MK_CHAMP(TypeNetRelationPeriodeNotationService, VolumeHoraire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPeriodeNotationService, NombreECTS, &TypeInfo_Integer));
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeNotationServiceAvant21_0_0,
                   MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_CHAMPS(
                       TypeNetRelationPeriodeNotationServiceAvant21_0_0, IdentPeriodeNotation),
                   MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_COEFFICIENTS(
                       TypeNetRelationPeriodeNotationServiceAvant21_0_0),
                   MK_CHAMP(TypeNetRelationPeriodeNotationServiceAvant21_0_0, VolumeHoraire, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationPeriodeServiceVLMAvant11_0_0,
                   MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_CHAMPS(TypeNetRelationPeriodeServiceVLMAvant11_0_0,
                                                                        IdentPeriode),
                   MK_CHAMP(TypeNetRelationPeriodeServiceVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_COEFFICIENTS(
                       TypeNetRelationPeriodeServiceVLMAvant11_0_0),
                   MK_CHAMP(TypeNetRelationPeriodeServiceVLMAvant11_0_0, Bourrage2,
                            &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetRelationPeriodeServiceVLMAvant11_0_0, VolumeHoraire, &TypeInfo_Cardinal));
#undef MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_CHAMPS
#undef MK_NETTABLETRV_RELATIONPERIODENOTATIONSERVICE_COEFFICIENTS

// Every field both ways; a rounding byte beyond its enumeration is reported
// and read as the first value.
class TNetRelationPeriodeNotationService
    : public TNetXiTrvType<TypeRelationPeriodeNotationService, TypeNetRelationPeriodeNotationService,
                           &TypeInfo_TypeNetRelationPeriodeNotationService> {
  MK_CLASSE(TNetRelationPeriodeNotationService);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeNotationService& ANet,
                          TypeRelationPeriodeNotationService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPeriodeNotationService& AArticle,
                        TypeNetRelationPeriodeNotationService& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// NombreECTS keeps the value of a new row.
class TNetRelationPeriodeNotationServiceAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationService, TypeNetRelationPeriodeNotationServiceAvant21_0_0,
                                 &TypeInfo_TypeNetRelationPeriodeNotationServiceAvant21_0_0> {
  MK_CLASSE(TNetRelationPeriodeNotationServiceAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeNotationServiceAvant21_0_0& ANet,
                          TypeRelationPeriodeNotationService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// NombreECTS keeps the value of a new row.
class TNetRelationPeriodeServiceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationPeriodeNotationService, TypeNetRelationPeriodeServiceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationPeriodeServiceVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationPeriodeServiceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPeriodeServiceVLMAvant11_0_0& ANet,
                          TypeRelationPeriodeNotationService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationPeriodeNotationService {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the grades product; older formats below 11 in the
  // grades product and below 21 in every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
