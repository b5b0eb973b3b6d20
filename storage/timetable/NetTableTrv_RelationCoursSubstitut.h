#pragma once
// Stored form of the substitute courses (RELATIONCOURSSUBSTITUT, file
// ".RCR"): the normal course and its substitute are required, the weeks of
// the substitution copied. A deletion command reads nothing; writing
// converts in every mode. The grades product below 11 kept the weeks as a
// 7-byte set followed by one padding byte.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationCoursSubstitut(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentCoursNormal, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentCoursSubstitut, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeDomaine, Domaine, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursSubstitut, 20);
// Grades product below 11, 20 bytes (an aligned record read raw).
#define MK_CHAMPS_TypeNetRelationCoursSubstitutVLMAvant11_0_0(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentCoursNormal, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentCoursSubstitut, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeDomaineHebdomadaire, Domaine, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(uint8_t[1], Remplissage, &TypeInfo_Octets1, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursSubstitutVLMAvant11_0_0, 20);

class TNetRelationCoursSubstitut
    : public TNetXiTrvType<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut,
                           &TypeInfo_TypeNetRelationCoursSubstitut> {
  MK_CLASSE(TNetRelationCoursSubstitut);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationCoursSubstitut& ANet, TypeRelationCoursSubstitut& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationCoursSubstitut& AArticle, TypeNetRelationCoursSubstitut& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The 7 bytes of weeks become the first 7 bytes of the row's set, bit for
// bit; the eighth is 0.
class TNetRelationCoursSubstitutVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitutVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationCoursSubstitutVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationCoursSubstitutVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationCoursSubstitutVLMAvant11_0_0& ANet,
                          TypeRelationCoursSubstitut& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationCoursSubstitut {
 public:
  // Stored from 20.0.0.0 in the integrated base, from 8.0.1.0 in the grades
  // product, in every version of the others; the grades product below 11
  // reads its older class.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
