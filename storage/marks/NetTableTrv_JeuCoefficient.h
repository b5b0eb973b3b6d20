#pragma once
// Stored form of the coefficient sets of a class for a grading period
// (JEUCOEFFICIENT, file ".JEU"). The current record is written field by
// field; the grades product below 20 kept the label in a wide short string,
// below 11 an aligned record with a single-byte short string. Class and
// period are required. In a teacher's grade-book base below 11, a set
// deleted in the grade book is recorded among the deleted articles and still
// loaded. Layouts: storage/marks/format-coefficients-ponderations-simulations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetJeuCoefficient(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)    \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetJeuCoefficient, 16);

// The single-byte short string of capacity 15 of the grades product below
// 11 (16 bytes), read as text only.

// Grades product below 11 (read raw), 32 bytes, aligned: 3 bytes of padding
// after SuppressionClient.
#define MK_CHAMPS_TypeNetJeuCoefficientVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)           \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main) \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)     \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)    \
  CHAMP(TypeChaineCourteNAnsi<15>, Libelle, &TypeInfo_ChaineCourteAnsiStockee15, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetJeuCoefficientVLMAvant11_0_0, 32);
// Grades product from 11 to below 20, 38 bytes.
#define MK_CHAMPS_TypeNetJeuCoefficientVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)    \
  CHAMP(TypeChaineCourte12, Libelle, &TypeInfo_TypeChaineCourte12, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetJeuCoefficientVLMAvantTarvik, 38);

class TNetJeuCoefficient
    : public TNetXiTrvType<TypeJeuCoefficient, TypeNetJeuCoefficient, &TypeInfo_TypeNetJeuCoefficient> {
  MK_CLASSE(TNetJeuCoefficient);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetJeuCoefficient& ANet, TypeJeuCoefficient& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeJeuCoefficient& AArticle, TypeNetJeuCoefficient& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetJeuCoefficientVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeJeuCoefficient, TypeNetJeuCoefficientVLMAvantTarvik,
                                 &TypeInfo_TypeNetJeuCoefficientVLMAvantTarvik> {
  MK_CLASSE(TNetJeuCoefficientVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetJeuCoefficientVLMAvantTarvik& ANet, TypeJeuCoefficient& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetJeuCoefficientVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeJeuCoefficient, TypeNetJeuCoefficientVLMAvant11_0_0,
                                 &TypeInfo_TypeNetJeuCoefficientVLMAvant11_0_0> {
  MK_CLASSE(TNetJeuCoefficientVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetJeuCoefficientVLMAvant11_0_0& ANet, TypeJeuCoefficient& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurJeuCoefficient {
 public:
  // JEUCOEFFICIENT, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others: the grades product
  // below 11, then below 20, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
