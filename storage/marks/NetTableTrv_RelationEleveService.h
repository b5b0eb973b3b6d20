#pragma once
// Stored form of the pupils' services of a period (RELATIONELEVESERVICE,
// file ".RES"): the pupil and the period-service link are required. The
// grades product below 11 kept an aligned record. A deletion command
// converts nothing.
// Layouts and examples: storage/marks/format-relations-periodes-notation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationEleveService.h"

class TNetBase;

// Current record, 14 bytes.
#define MK_CHAMPS_TypeNetRelationEleveService(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentRelationPeriodeService, &TypeInfo_Cardinal, Main) \
  CHAMP(uint16_t, Bonus, &TypeInfo_Word, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveService, 14);
// Grades product below 11: the same fields then 2 padding bytes, read raw.
#define MK_CHAMPS_TypeNetRelationEleveServiceVLMAvant11_0_0(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentRelationPeriodeService, &TypeInfo_Cardinal, Main) \
  CHAMP(uint16_t, Bonus, &TypeInfo_Word, Main)                           \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveServiceVLMAvant11_0_0, 16);

class TNetRelationEleveService
    : public TNetXiTrvType<TypeRelationEleveService, TypeNetRelationEleveService,
                           &TypeInfo_TypeNetRelationEleveService> {
  MK_CLASSE(TNetRelationEleveService);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveService& ANet, TypeRelationEleveService& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveService& AArticle, TypeNetRelationEleveService& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationEleveServiceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationEleveService, TypeNetRelationEleveServiceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationEleveServiceVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationEleveServiceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEleveServiceVLMAvant11_0_0& ANet, TypeRelationEleveService& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationEleveService {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the grades product (older format below 11).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
