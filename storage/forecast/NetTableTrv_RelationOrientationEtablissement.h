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
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationOrientationEtablissement {
  uint32_t Ident;
  uint32_t IdentOrientation;
  uint32_t IdentEtablissement;
};
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
struct TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentOrientation;
  uint32_t IdentEtablissementAccueil;
};
#pragma pack(pop)
using TypeNetRelationOrientationEtablissementAccueilVLMAvant12_0_0 =
    TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0;
static_assert(sizeof(TypeNetRelationOrientationEtablissement) == 12 &&
              offsetof(TypeNetRelationOrientationEtablissement, IdentEtablissement) == 8);
static_assert(sizeof(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, IdentEtablissementAccueil) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationOrientationEtablissement,
                   MK_CHAMP(TypeNetRelationOrientationEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOrientationEtablissement, IdentOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOrientationEtablissement, IdentEtablissement, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, IdentOrientation,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOrientationEtablissementAccueilVLMAvant11_0_0, IdentEtablissementAccueil,
                            &TypeInfo_Cardinal));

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
