#pragma once
// Stored form of the specialities offered by establishments
// (RELATIONSPECIALITEETABLISSEMENT, file ".RSE"), from 20 in the integrated base and the
// timetable product, in every version of the grades product.
// Grades bases below 12 named a host establishment of their own: the
// old records go through "SuppressionEtablissementAccueilAvantTarvik" to
// the establishment that replaced it.
// Layouts: storage/forecast/format-relations-offre-orientation.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationSpecialiteEtablissement {
  uint32_t Ident;
  uint32_t IdentSpecialite;
  uint32_t IdentEtablissement;
};
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
struct TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentSpecialite;
  uint32_t IdentEtablissementAccueil;
};
#pragma pack(pop)
using TypeNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0 =
    TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0;
static_assert(sizeof(TypeNetRelationSpecialiteEtablissement) == 12 &&
              offsetof(TypeNetRelationSpecialiteEtablissement, IdentEtablissement) == 8);
static_assert(sizeof(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, IdentEtablissementAccueil) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationSpecialiteEtablissement,
                   MK_CHAMP(TypeNetRelationSpecialiteEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSpecialiteEtablissement, IdentSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSpecialiteEtablissement, IdentEtablissement, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, IdentSpecialite,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, IdentEtablissementAccueil,
                            &TypeInfo_Cardinal));

// Specialite required; Etablissement required.
class TNetRelationSpecialiteEtablissement
    : public TNetXiTrvType<TypeRelationSpecialiteEtablissement, TypeNetRelationSpecialiteEtablissement,
                           &TypeInfo_TypeNetRelationSpecialiteEtablissement> {
  MK_CLASSE(TNetRelationSpecialiteEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationSpecialiteEtablissement& ANet,
                          TypeRelationSpecialiteEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationSpecialiteEtablissement& AArticle,
                        TypeNetRelationSpecialiteEtablissement& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The host establishment replaced by its establishment, then as the
// current format.
class TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationSpecialiteEtablissement,
                                 TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0& ANet,
                          TypeRelationSpecialiteEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Grades bases from 11 to below 12: the same record and conversion.
class TNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0
    : public TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0 {
  MK_CLASSE(TNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0);

 public:
  using TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0::
      TNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0;
};

class TInstanciateurRelationSpecialiteEtablissement {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
