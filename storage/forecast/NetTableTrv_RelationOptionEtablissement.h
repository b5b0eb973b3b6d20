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
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationOptionEtablissement {
  uint32_t Ident;
  uint32_t IdentRelationSpecialiteOption;
  uint32_t IdentEtablissement;
};
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
struct TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentRelationSpecialiteOption;
  uint32_t IdentEtablissementAccueil;
};
#pragma pack(pop)
using TypeNetRelationOptionEtablissementAccueilVLMAvant12_0_0 = TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0;
static_assert(sizeof(TypeNetRelationOptionEtablissement) == 12 &&
              offsetof(TypeNetRelationOptionEtablissement, IdentEtablissement) == 8);
static_assert(sizeof(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0, IdentEtablissementAccueil) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationOptionEtablissement,
                   MK_CHAMP(TypeNetRelationOptionEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOptionEtablissement, IdentRelationSpecialiteOption, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOptionEtablissement, IdentEtablissement, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0, IdentRelationSpecialiteOption,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationOptionEtablissementAccueilVLMAvant11_0_0, IdentEtablissementAccueil,
                            &TypeInfo_Cardinal));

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
