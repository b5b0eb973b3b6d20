#pragma once
// Stored form of the subjects attached to a forecast alignment
// (ALIGNEMENTMATIEREPREVISIONNEL, in the base's main file): the subject and
// the alignment are both required. One format only, 12 packed bytes.
// Layouts and examples: storage/school-life/format-infirmerie-personnel-previsionnel.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetAlignementMatierePrevisionnel {
  uint32_t Ident;
  uint32_t IdentMatiere;
  uint32_t IdentAlignementPrevisionnel;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAlignementMatierePrevisionnel) == 12 &&
              offsetof(TypeNetAlignementMatierePrevisionnel, IdentMatiere) == 4 &&
              offsetof(TypeNetAlignementMatierePrevisionnel, IdentAlignementPrevisionnel) == 8);
MK_TYPEINFO_RECORD(TypeNetAlignementMatierePrevisionnel,
                   MK_CHAMP(TypeNetAlignementMatierePrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlignementMatierePrevisionnel, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlignementMatierePrevisionnel, IdentAlignementPrevisionnel, &TypeInfo_Cardinal));

class TNetAlignementMatierePrevisionnel
    : public TNetXiTrvType<TypeAlignementMatierePrevisionnel, TypeNetAlignementMatierePrevisionnel,
                           &TypeInfo_TypeNetAlignementMatierePrevisionnel> {
  MK_CLASSE(TNetAlignementMatierePrevisionnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAlignementMatierePrevisionnel& ANet, TypeAlignementMatierePrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAlignementMatierePrevisionnel& AArticle, TypeNetAlignementMatierePrevisionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurAlignementMatierePrevisionnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
