#pragma once
// Stored form of the speciality options offered by establishments
// (RELATIONOPTIONETABLISSEMENT, file ".ROA"), from 20 in the integrated base and the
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
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationOptionEtablissement(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                     \
  CHAMP(uint32_t, IdentRelationSpecialiteOption, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationOptionEtablissement, 12);
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
#define MK_CHAMPS_TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentRelationSpecialiteOption, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentEtablissementAccueil, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0, 12);
using TypeNetRelationOptionEtablissementAccueilVLMAvant12_0_0 = TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0;

// RelationSpecialiteOption required; Etablissement required.
class TNetRelationOptionEtablissement
    : public TNetXiTrvType<TypeRelationOptionEtablissement, TypeNetRelationOptionEtablissement,
                           &TypeInfo_TypeNetRelationOptionEtablissement> {
  MK_CLASSE(TNetRelationOptionEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationOptionEtablissement& ANet, TypeRelationOptionEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationOptionEtablissement& AArticle, TypeNetRelationOptionEtablissement& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The host establishment replaced by its establishment, then as the
// current format.
class TNetRelationOptionEtablissementAccueilVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationOptionEtablissement,
                                 TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationOptionEtablissementAccueilVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0& ANet,
                          TypeRelationOptionEtablissement& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Grades bases from 11 to below 12: the same record and conversion.
class TNetRelationOptionEtablissementAccueilVLMAvant12_0_0
    : public TNetRelationOptionEtablissementAccueilVLMAvant11_0_0 {
  MK_CLASSE(TNetRelationOptionEtablissementAccueilVLMAvant12_0_0);

 public:
  using TNetRelationOptionEtablissementAccueilVLMAvant11_0_0::TNetRelationOptionEtablissementAccueilVLMAvant11_0_0;
};

class TInstanciateurRelationOptionEtablissement {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
