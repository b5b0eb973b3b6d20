#pragma once
// Stored form of the internship tutors (RELATIONSTAGEMAITREDESTAGE, file
// ".RSM"): an internship, its tutor, the tutor's appreciation and his rank
// among the internship's tutors. Bases below 21 kept no rank; grades bases
// below 12 kept the appreciation in the old texts table TEXTE, by ident,
// which is read before this table. Layouts:
// storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"

class TNetBase;

// Current record, 20 bytes as stored (the text counts 4).
struct TypeNetRelationStageMaitreDeStage {
  uint32_t Ident;
  uint32_t IdentStage;
  uint32_t IdentMaitreDeStage;
  Chaine Appreciation;
  int32_t OrdreHierarchique;
};
MK_TYPEINFO_RECORD(TypeNetRelationStageMaitreDeStage,
                   MK_CHAMP(TypeNetRelationStageMaitreDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStage, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStage, IdentMaitreDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStage, Appreciation, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStage, OrdreHierarchique, &TypeInfo_Integer));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationStageMaitreDeStage) == 20);

// Bases below 21, 16 bytes as stored: no rank.
struct TypeNetRelationStageMaitreDeStageVLMAvant21_0_0 {
  uint32_t Ident;
  uint32_t IdentStage;
  uint32_t IdentMaitreDeStage;
  Chaine Appreciation;
};
MK_TYPEINFO_RECORD(TypeNetRelationStageMaitreDeStageVLMAvant21_0_0,
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant21_0_0, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant21_0_0, IdentMaitreDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant21_0_0, Appreciation, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationStageMaitreDeStageVLMAvant21_0_0) == 16);

#pragma pack(push, 1)
// Grades bases below 12, 16 bytes: the appreciation is a row of TEXTE.
struct TypeNetRelationStageMaitreDeStageVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentStage;
  uint32_t IdentMaitreDeStage;
  uint32_t IdentAppreciation;
};
#pragma pack(pop)
using TypeNetRelationStageMaitreDeStageVLMAvant12_0_0 = TypeNetRelationStageMaitreDeStageVLMAvant11_0_0;
static_assert(sizeof(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0, IdentAppreciation) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0, IdentMaitreDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0, IdentAppreciation, &TypeInfo_Cardinal));

// Internship and tutor required; appreciation and rank copied.
class TNetRelationStageMaitreDeStage
    : public TNetXiTrvType<TypeRelationStageMaitreDeStage, TypeNetRelationStageMaitreDeStage,
                           &TypeInfo_TypeNetRelationStageMaitreDeStage> {
  MK_CLASSE(TNetRelationStageMaitreDeStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationStageMaitreDeStage& ANet, TypeRelationStageMaitreDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationStageMaitreDeStage& AArticle, TypeNetRelationStageMaitreDeStage& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The appreciation copied, the rank 0.
class TNetRelationStageMaitreDeStageVLMAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeRelationStageMaitreDeStage, TypeNetRelationStageMaitreDeStageVLMAvant21_0_0,
                                 &TypeInfo_TypeNetRelationStageMaitreDeStageVLMAvant21_0_0> {
  MK_CLASSE(TNetRelationStageMaitreDeStageVLMAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationStageMaitreDeStageVLMAvant21_0_0& ANet,
                          TypeRelationStageMaitreDeStage& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The appreciation is the text of its old TEXTE row (empty, without error,
// for ident 0 or a missing row); the rank keeps the new row's default.
class TNetRelationStageMaitreDeStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationStageMaitreDeStage, TypeNetRelationStageMaitreDeStageVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationStageMaitreDeStageVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationStageMaitreDeStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationStageMaitreDeStageVLMAvant11_0_0& ANet,
                          TypeRelationStageMaitreDeStage& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Grades bases from 11 to below 12: the same record and conversion.
class TNetRelationStageMaitreDeStageVLMAvant12_0_0 : public TNetRelationStageMaitreDeStageVLMAvant11_0_0 {
  MK_CLASSE(TNetRelationStageMaitreDeStageVLMAvant12_0_0);

 public:
  using TNetRelationStageMaitreDeStageVLMAvant11_0_0::TNetRelationStageMaitreDeStageVLMAvant11_0_0;
};

class TInstanciateurRelationStageMaitreDeStage {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
