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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationEtablissementLV1(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentLV1, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEtablissementLV1, 12);
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
#define MK_CHAMPS_TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentEtablissementAccueil, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentLV1, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0, 12);
using TypeNetRelationEtablissementLV1VLMAvant12_0_0 = TypeNetRelationEtablissementAccueilLV1VLMAvant11_0_0;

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
