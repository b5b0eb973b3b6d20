#pragma once
// Stored form of the first modern languages taught by establishments
// (RELATIONETABLISSEMENTLV1, file ".REL"), from 20 in the integrated base and the
// timetable product, in every version of the grades product.
// Grades bases below 12 named a host establishment of their own: the
// old records go through "SuppressionEtablissementAccueilAvantTarvik" to
// the establishment that replaced it.
// A deletion command converts nothing, in either direction.
// Layouts: storage/forecast/format-relations-offre-orientation.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationEtablissementLV1 {
  uint32_t Ident;
  uint32_t IdentEtablissement;
  uint32_t IdentLV1;
};
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
struct TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEtablissementAccueil;
  uint32_t IdentLV1;
};
#pragma pack(pop)
using TypeNetRelationEtablissementLV1VLMAvant12_0_0 = TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0;
static_assert(sizeof(TypeNetRelationEtablissementLV1) == 12 &&
              offsetof(TypeNetRelationEtablissementLV1, IdentLV1) == 8);
static_assert(sizeof(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0) == 12 &&
              offsetof(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0, IdentLV1) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationEtablissementLV1,
                   MK_CHAMP(TypeNetRelationEtablissementLV1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEtablissementLV1, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEtablissementLV1, IdentLV1, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0, IdentEtablissementAccueil,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0, IdentLV1, &TypeInfo_Cardinal));

// Etablissement required; LV1 required.
class TNetRelationEtablissementLV1 : public TNetXiTrvType<TypeRelationEtablissementLV1, TypeNetRelationEtablissementLV1,
                                                          &TypeInfo_TypeNetRelationEtablissementLV1> {
  MK_CLASSE(TNetRelationEtablissementLV1);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEtablissementLV1& ANet, TypeRelationEtablissementLV1& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEtablissementLV1& AArticle, TypeNetRelationEtablissementLV1& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The host establishment replaced by its establishment, then as the
// current format.
class TNetRelationEtablissementAccueilLV1VLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationEtablissementLV1, TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0> {
  MK_CLASSE(TNetRelationEtablissementAccueilLV1VLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0& ANet,
                          TypeRelationEtablissementLV1& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Grades bases from 11 to below 12: the same record and conversion.
class TNetRelationEtablissementAccueilLV1VLMAvant12_0_0 : public TNetRelationEtablissementAccueilLV1VLMAvant11_0_0 {
  MK_CLASSE(TNetRelationEtablissementAccueilLV1VLMAvant12_0_0);

 public:
  using TNetRelationEtablissementAccueilLV1VLMAvant11_0_0::TNetRelationEtablissementAccueilLV1VLMAvant11_0_0;
};

class TInstanciateurRelationEtablissementLV1 {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
