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
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationEleveService.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 14 bytes.
struct TypeNetRelationEleveService {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentRelationPeriodeService;
  uint16_t Bonus;
};
// Grades product below 11: the same fields then 2 padding bytes, read raw.
struct TypeNetRelationEleveServiceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentRelationPeriodeService;
  uint16_t Bonus;
  uint8_t Bourrage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationEleveService) == 14 &&
              offsetof(TypeNetRelationEleveService, IdentRelationPeriodeService) == 8 &&
              offsetof(TypeNetRelationEleveService, Bonus) == 12);
static_assert(sizeof(TypeNetRelationEleveServiceVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetRelationEleveServiceVLMAvant11_0_0, Bonus) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationEleveService, MK_CHAMP(TypeNetRelationEleveService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveService, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveService, IdentRelationPeriodeService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveService, Bonus, &TypeInfo_Word));
MK_TYPEINFO_RECORD(TypeNetRelationEleveServiceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationEleveServiceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveServiceVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveServiceVLMAvant11_0_0, IdentRelationPeriodeService,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveServiceVLMAvant11_0_0, Bonus, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationEleveServiceVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets2));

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
