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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationSpecialiteEtablissement(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, IdentSpecialite, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSpecialiteEtablissement, 12);
// Grades bases below 11 (aligned, read raw) and below 12: the same 12
// bytes, the establishment being the old host establishment.
#define MK_CHAMPS_TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint32_t, IdentSpecialite, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentEtablissementAccueil, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0, 12);
using TypeNetRelationSpecialiteEtablissementAccueilVLMAvant12_0_0 =
    TypeNetRelationSpecialiteEtablissementAccueilVLMAvant11_0_0;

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
