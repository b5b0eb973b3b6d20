#pragma once
// Stored form of the forecast alignments (ALIGNEMENTPREVISIONNEL, in the
// base's main file), each on a subject (required) with a colour. One format
// only, 12 packed bytes. Layouts and examples:
// storage/school-life/format-infirmerie-personnel-previsionnel.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"

class TNetBase;

#define MK_CHAMPS_TypeNetAlignementPrevisionnel(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie) /* TColor */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAlignementPrevisionnel, 12);

class TNetAlignementPrevisionnel : public TNetXiTrvType<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel,
                                                        &TypeInfo_TypeNetAlignementPrevisionnel> {
  MK_CLASSE(TNetAlignementPrevisionnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAlignementPrevisionnel& ANet, TypeAlignementPrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAlignementPrevisionnel& AArticle, TypeNetAlignementPrevisionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurAlignementPrevisionnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
