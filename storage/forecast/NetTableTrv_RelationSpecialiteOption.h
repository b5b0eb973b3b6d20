#pragma once
// Stored form of the option combinations that each speciality allows
// (RELATIONSPECIALITEOPTION, file ".RSO"), from 20 in the integrated base and the
// timetable product, in every version of the grades product.
// Grades bases below 11 kept the current record.
// A deletion command converts nothing, in either direction.
// Layouts: storage/forecast/format-relations-offre-orientation.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationSpecialiteOption(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentSpecialite, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentOption, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSpecialiteOption, 12);
using TypeNetRelationSpecialiteOptionVLMAvant11_0_0 = TypeNetRelationSpecialiteOption;

// Specialite required; Option required.
class TNetRelationSpecialiteOption : public TNetXiTrvType<TypeRelationSpecialiteOption, TypeNetRelationSpecialiteOption,
                                                          &TypeInfo_TypeNetRelationSpecialiteOption> {
  MK_CLASSE(TNetRelationSpecialiteOption);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationSpecialiteOption& ANet, TypeRelationSpecialiteOption& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationSpecialiteOption& AArticle, TypeNetRelationSpecialiteOption& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The current conversion over the same record, read only.
class TNetRelationSpecialiteOptionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationSpecialiteOption, TypeNetRelationSpecialiteOptionVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationSpecialiteOption> {
  MK_CLASSE(TNetRelationSpecialiteOptionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationSpecialiteOptionVLMAvant11_0_0& ANet,
                          TypeRelationSpecialiteOption& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationSpecialiteOption {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
