#pragma once
// Stored form of the links between levels and grading periods
// (RELATIONNIVEAUPERIODENOTATION, file ".RNP"): the level and the period
// are required. The grades product below 20 kept no origin: it is computed
// from the built-in level and period the row joins. The default-row
// manager gives a new base the links of the mock exams.
// Layouts and examples: storage/marks/format-relations-periodes-notation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"

class TNetBase;

// Current record, 13 bytes.
#define MK_CHAMPS_TypeNetRelationNiveauPeriodeNotation(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)       \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationNiveauPeriodeNotation, 13);
// Grades product below 20 (and below 11), 12 bytes.
#define MK_CHAMPS_TypeNetRelationNiveauPeriodeVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationNiveauPeriodeVLMAvantTarvik, 12);
using TypeNetRelationNiveauPeriodeVLMAvant11_0_0 = TypeNetRelationNiveauPeriodeVLMAvantTarvik;

// Every field both ways; an origin byte beyond its enumeration is reported
// and read as OCRNPN_Utilisateur.
class TNetRelationNiveauPeriodeNotation
    : public TNetXiTrvType<TypeRelationNiveauPeriodeNotation, TypeNetRelationNiveauPeriodeNotation,
                           &TypeInfo_TypeNetRelationNiveauPeriodeNotation> {
  MK_CLASSE(TNetRelationNiveauPeriodeNotation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationNiveauPeriodeNotation& ANet,
                          TypeRelationNiveauPeriodeNotation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationNiveauPeriodeNotation& AArticle,
                        TypeNetRelationNiveauPeriodeNotation& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The origin comes from the origins of the level and the period when both
// exist; otherwise it keeps the value of a new row.
class TNetRelationNiveauPeriodeVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationNiveauPeriodeNotation, TypeNetRelationNiveauPeriodeVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationNiveauPeriodeVLMAvantTarvik> {
  MK_CLASSE(TNetRelationNiveauPeriodeVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationNiveauPeriodeVLMAvantTarvik& ANet,
                          TypeRelationNiveauPeriodeNotation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The same as below 20.
class TNetRelationNiveauPeriodeVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationNiveauPeriodeNotation, TypeNetRelationNiveauPeriodeVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationNiveauPeriodeVLMAvantTarvik> {
  MK_CLASSE(TNetRelationNiveauPeriodeVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationNiveauPeriodeVLMAvant11_0_0& ANet,
                          TypeRelationNiveauPeriodeNotation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// A new base (no link read) receives the mock exams' links: the
// lower-secondary final year with the mock lower-secondary exam, then the
// upper-secondary final year with the mock upper-secondary exam.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
  // The link of the first level of origin AOrigineNiveau and the first
  // period of origin AOriginePeriode (0 when either is missing), created
  // through the service when there is none (a failure is swallowed), then
  // given the origin AOrigineRelation directly in the table. Its number, or
  // 0 when there is still none.
  uint32_t TrouverOuCreerRelation(TypeOrigineCreationRelationNiveauperiodeNotation AOrigineRelation,
                                  TypeOrigineCreationNiveau AOrigineNiveau,
                                  TypeOrigineCreationPeriodeNotation AOriginePeriode);
};

class TInstanciateurRelationNiveauPeriodeNotation {
 public:
  // Stored from 20.0.0.0 in the integrated base, in every version of the
  // grades product (older formats below 11 and 20), nowhere else. Declares
  // the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
