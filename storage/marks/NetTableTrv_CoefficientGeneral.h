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
#include "tables/marks/TableTrv_CoefficientGeneral.h"

class TNetBase;

#pragma pack(push, 1)
// 26 bytes.
struct TypeNetCoefficientGeneral {
  uint32_t Ident;
  uint32_t IdentMatiere;
  uint32_t IdentSimulation;
  uint32_t IdentJeuCoefficient;
  uint32_t IdentClasse;
  uint32_t IdentPeriode;
  uint16_t Coefficient;
};
// Grades product below 11 (read raw), 28 bytes.
struct TypeNetCoefficientGeneralVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentMatiere;
  uint32_t IdentSimulation;
  uint32_t IdentJeuCoefficient;
  uint32_t IdentClasse;
  uint32_t IdentPeriode;
  uint16_t Coefficient;
  uint16_t Bourrage;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCoefficientGeneral) == 26 && offsetof(TypeNetCoefficientGeneral, Coefficient) == 24);
static_assert(sizeof(TypeNetCoefficientGeneralVLMAvant11_0_0) == 28 &&
              offsetof(TypeNetCoefficientGeneralVLMAvant11_0_0, Coefficient) == 24);
MK_TYPEINFO_RECORD(TypeNetCoefficientGeneral, MK_CHAMP(TypeNetCoefficientGeneral, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneral, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneral, IdentSimulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneral, IdentJeuCoefficient, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneral, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneral, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneral, Coefficient, &TypeInfo_Word));
MK_TYPEINFO_RECORD(TypeNetCoefficientGeneralVLMAvant11_0_0,
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, IdentSimulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, IdentJeuCoefficient, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetCoefficientGeneralVLMAvant11_0_0, Bourrage, &TypeInfo_Word));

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
