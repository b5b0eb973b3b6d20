#pragma once
// Stored form of the orientations offered by establishments
// (RELATIONORIENTATIONETABLISSEMENT, file ".ROE"), from 20 in the integrated base and the
// timetable product, in every version of the grades product.
// Grades bases below 12 named a host establishment of their own: the
// old records go through "SuppressionEtablissementAccueilAvantTarvik" to
// the establishment that replaced it.
// A deletion command converts nothing, in either direction.
// Layouts: storage/forecast/format-relations-offre-orientation.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationOrientationEtablissement(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationOrientationEtablissement, 12);
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
#define MK_CHAMPS_TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentEtablissementAccueil, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, 12);
using TypeNetRelationOrientationEtablissementAccueilVLMAvant12_0_0 =
    TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0;

// Orientation required; Etablissement required.
class TNetRelationOrientationEtablissement
    : public TNetXiTrvType<TypeRelationOrientationEtablissement, TypeNetRelationOrientationEtablissement,
                           &TypeInfo_TypeNetRelationOrientationEtablissement> {
  MK_CLASSE(TNetRelationOrientationEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationOrientationEtablissement& ANet,
                          TypeRelationOrientationEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationOrientationEtablissement& AArticle,
                        TypeNetRelationOrientationEtablissement& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The host establishment replaced by its establishment, then as the
// current format.
class TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationOrientationEtablissement,
                                 TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0& ANet,
                          TypeRelationOrientationEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Grades bases from 11 to below 12: the same record and conversion.
class TNetRelationOrientationEtablissementAccueilVLMAvant12_0_0
    : public TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0 {
  MK_CLASSE(TNetRelationOrientationEtablissementAccueilVLMAvant12_0_0);

 public:
  using TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0::
      TNetRelationOrientationEtablissementAccueilVLMAvant11_0_0;
};

class TInstanciateurRelationOrientationEtablissement {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
