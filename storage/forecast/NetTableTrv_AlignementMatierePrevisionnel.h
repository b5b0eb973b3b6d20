#pragma once
// Stored form of the subjects attached to a forecast alignment
// (ALIGNEMENTMATIEREPREVISIONNEL, in the base's main file): the subject and
// the alignment are both required. One format only, 12 packed bytes.
// Layouts and examples: storage/school-life/format-infirmerie-personnel-previsionnel.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"

class TNetBase;

#define MK_CHAMPS_TypeNetAlignementMatierePrevisionnel(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentAlignementPrevisionnel, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAlignementMatierePrevisionnel, 12);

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
