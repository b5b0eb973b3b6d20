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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
struct TypeNetJeuCoefficient {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentPeriode;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetJeuCoefficient, MK_CHAMP(TypeNetJeuCoefficient, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficient, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficient, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficient, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetJeuCoefficient) == 16);

// The single-byte short string of capacity 15 of the grades product below
// 11 (16 bytes), read as text only.

#pragma pack(push, 1)
// Grades product below 11 (read raw), 32 bytes, aligned: 3 bytes of padding
// after SuppressionClient.
struct TypeNetJeuCoefficientVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean SuppressionClient;
  uint8_t Bourrage[3];
  uint32_t IdentClasse;
  uint32_t IdentPeriode;
  TypeChaineCourteNAnsi<15> Libelle;
};
// Grades product from 11 to below 20, 38 bytes.
struct TypeNetJeuCoefficientVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentPeriode;
  TypeChaineCourte12 Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetJeuCoefficientVLMAvant11_0_0) == 32 &&
              offsetof(TypeNetJeuCoefficientVLMAvant11_0_0, SuppressionClient) == 4 &&
              offsetof(TypeNetJeuCoefficientVLMAvant11_0_0, IdentClasse) == 8 &&
              offsetof(TypeNetJeuCoefficientVLMAvant11_0_0, IdentPeriode) == 12 &&
              offsetof(TypeNetJeuCoefficientVLMAvant11_0_0, Libelle) == 16);
static_assert(sizeof(TypeNetJeuCoefficientVLMAvantTarvik) == 38 &&
              offsetof(TypeNetJeuCoefficientVLMAvantTarvik, Libelle) == 12);
MK_TYPEINFO_RECORD(TypeNetJeuCoefficientVLMAvant11_0_0,
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvant11_0_0, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvant11_0_0, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvant11_0_0, Libelle, &TypeInfo_ChaineCourteAnsiStockee15));
MK_TYPEINFO_RECORD(TypeNetJeuCoefficientVLMAvantTarvik,
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvantTarvik, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvantTarvik, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetJeuCoefficientVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte12));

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
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurJeuCoefficient {
 public:
  // JEUCOEFFICIENT, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others: the grades product
  // below 11, then below 20, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
