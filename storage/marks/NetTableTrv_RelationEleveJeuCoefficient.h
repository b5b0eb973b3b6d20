#pragma once
// Stored form of the coefficient sets of the pupils per period
// (RELATIONELEVEJEUCOEFFICIENT, file ".REJ"): the pupil, the set and the
// period are required. The grades product below 11 kept the same 16 bytes
// under an older, read-only class. A deletion command converts nothing.
// Layouts and examples: storage/marks/format-relations-periodes-notation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationEleveJeuCoefficient(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentJeuCoefficient, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveJeuCoefficient, 16);

// Grades product below 11: the same layout.
using TypeNetRelationEleveJeuCoefficientVLMAvant11_0_0 = TypeNetRelationEleveJeuCoefficient;

class TNetRelationEleveJeuCoefficient
    : public TNetXiTrvType<TypeRelationEleveJeuCoefficient, TypeNetRelationEleveJeuCoefficient,
                           &TypeInfo_TypeNetRelationEleveJeuCoefficient> {
  MK_CLASSE(TNetRelationEleveJeuCoefficient);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveJeuCoefficient& ANet, TypeRelationEleveJeuCoefficient& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveJeuCoefficient& AArticle, TypeNetRelationEleveJeuCoefficient& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationEleveJeuCoefficientVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationEleveJeuCoefficient, TypeNetRelationEleveJeuCoefficientVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationEleveJeuCoefficient> {
  MK_CLASSE(TNetRelationEleveJeuCoefficientVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEleveJeuCoefficientVLMAvant11_0_0& ANet,
                          TypeRelationEleveJeuCoefficient& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationEleveJeuCoefficient {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the grades product (older class below 11).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
