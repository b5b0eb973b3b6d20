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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

class TNetBase;

// The five flags and the coefficients with the two roundings (each a
// Type_Arrondi::TypeArrondi), as every format holds them.
#define MK_CHAMPS_NET_RELATION_PERIODE_SERVICE_DRAPEAUX(CHAMP)    \
  CHAMP(Boolean, PeriodeActive, &TypeInfo_Boolean, Copie)         \
  CHAMP(Boolean, MoyenneParSousMatiere, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, AvecBonus, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, UniquementNotesSupA10, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, RefBulletinSurLaClasse, &TypeInfo_Boolean, Copie)
#define MK_CHAMPS_NET_RELATION_PERIODE_SERVICE_COEFFICIENTS(CHAMP) \
  CHAMP(uint16_t, CoefficientService, &TypeInfo_Word, Copie)       \
  CHAMP(uint16_t, CoefficientNoteHaute, &TypeInfo_Word, Copie)     \
  CHAMP(uint16_t, CoefficientNoteBasse, &TypeInfo_Word, Copie)     \
  CHAMP(uint8_t, Arrondi, &TypeInfo_Byte, Main)                    \
  CHAMP(uint8_t, ArrondiMoyClasseGroupe, &TypeInfo_Byte, Main)

// Every product below 21, 29 bytes: the current record without NombreECTS.
#define MK_CHAMPS_TypeNetRelationPeriodeNotationServiceAvant21_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main)         \
  MK_CHAMPS_NET_RELATION_PERIODE_SERVICE_DRAPEAUX(CHAMP)                  \
  MK_CHAMPS_NET_RELATION_PERIODE_SERVICE_COEFFICIENTS(CHAMP)              \
  CHAMP(uint32_t, VolumeHoraire, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeNotationServiceAvant21_0_0, 29);
// Current record, 33 bytes.
#define MK_CHAMPS_TypeNetRelationPeriodeNotationService(CHAMP) \
  MK_CHAMPS_TypeNetRelationPeriodeNotationServiceAvant21_0_0(CHAMP) CHAMP(int32_t, NombreECTS, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeNotationService, 33);
// Grades product below 11: an aligned record of 32 bytes read raw.
#define MK_CHAMPS_TypeNetRelationPeriodeServiceVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)            \
  MK_CHAMPS_NET_RELATION_PERIODE_SERVICE_DRAPEAUX(CHAMP)             \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                  \
  MK_CHAMPS_NET_RELATION_PERIODE_SERVICE_COEFFICIENTS(CHAMP)         \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)            \
  CHAMP(uint32_t, VolumeHoraire, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationPeriodeServiceVLMAvant11_0_0, 32);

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
  void ConvertirVersNet(const TypeRelationPeriodeNotationService& AArticle, TypeNetRelationPeriodeNotationService& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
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
