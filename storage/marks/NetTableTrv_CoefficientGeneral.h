#pragma once
// Stored form of the general coefficients of the subjects
// (COEFFICIENTGENERAL, file ".COE"): subject and grading period required,
// simulation and coefficient set optional, and the class required exactly
// when the row belongs to no simulation. The grades product below 11 kept
// two bytes of padding (read only). A deletion converts nothing.
// Layouts: storage/people/format-structure-classes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"

class TNetBase;

// 26 bytes.
#define MK_CHAMPS_TypeNetCoefficientGeneral(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentSimulation, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentJeuCoefficient, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoefficientGeneral, 26);
// Grades product below 11 (read raw), 28 bytes.
#define MK_CHAMPS_TypeNetCoefficientGeneralVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentSimulation, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentJeuCoefficient, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)             \
  CHAMP(uint16_t, Bourrage, &TypeInfo_Word, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoefficientGeneralVLMAvant11_0_0, 28);

class TNetCoefficientGeneral : public TNetXiTrvType<TypeCoefficientGeneral, TypeNetCoefficientGeneral,
                                                    &TypeInfo_TypeNetCoefficientGeneral> {
  MK_CLASSE(TNetCoefficientGeneral);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCoefficientGeneral& ANet, TypeCoefficientGeneral& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCoefficientGeneral& AArticle, TypeNetCoefficientGeneral& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetCoefficientGeneralVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCoefficientGeneral, TypeNetCoefficientGeneralVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCoefficientGeneralVLMAvant11_0_0> {
  MK_CLASSE(TNetCoefficientGeneralVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCoefficientGeneralVLMAvant11_0_0& ANet, TypeCoefficientGeneral& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCoefficientGeneral {
 public:
  // From 20.0.0.0 in the integrated base and the timetable product, in
  // every version of the grades product (its own record below 11); no other
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
