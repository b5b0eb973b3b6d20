#pragma once
// Stored form of the orientations open after each level, with the nature of the move
// (RELATIONORIENTATIONNIVEAU, file ".RON"), from 20 in the integrated base and the
// timetable product, in every version of the grades product.
// Grades bases below 11 kept the current record.
// A deletion command converts nothing, in either direction.
// Layouts: storage/forecast/format-relations-offre-orientation.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"

class TNetBase;

// Current record, 16 bytes.
#define MK_CHAMPS_TypeNetRelationOrientationNiveau(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentNature, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationOrientationNiveau, 16);
using TypeNetRelationOrientationNiveauVLMAvant11_0_0 = TypeNetRelationOrientationNiveau;

// Niveau required; Orientation required; Nature optional (ident 0 reads as 0 without error).
class TNetRelationOrientationNiveau
    : public TNetXiTrvType<TypeRelationOrientationNiveau, TypeNetRelationOrientationNiveau,
                           &TypeInfo_TypeNetRelationOrientationNiveau> {
  MK_CLASSE(TNetRelationOrientationNiveau);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationOrientationNiveau& ANet, TypeRelationOrientationNiveau& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationOrientationNiveau& AArticle, TypeNetRelationOrientationNiveau& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The current conversion over the same record, read only.
class TNetRelationOrientationNiveauVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationOrientationNiveau, TypeNetRelationOrientationNiveauVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationOrientationNiveau> {
  MK_CLASSE(TNetRelationOrientationNiveauVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationOrientationNiveauVLMAvant11_0_0& ANet,
                          TypeRelationOrientationNiveau& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationOrientationNiveau {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
