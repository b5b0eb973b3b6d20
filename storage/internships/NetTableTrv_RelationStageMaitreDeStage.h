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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"

class TNetBase;

// Current record, 20 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationStageMaitreDeStage(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentMaitreDeStage, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Appreciation, &TypeInfo_String, Copie)          \
  CHAMP(int32_t, OrdreHierarchique, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationStageMaitreDeStage, 20);

// Bases below 21, 16 bytes as stored: no rank.
#define MK_CHAMPS_TypeNetRelationStageMaitreDeStageVLMAvant21_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentMaitreDeStage, &TypeInfo_Cardinal, Main)          \
  CHAMP(Chaine, Appreciation, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationStageMaitreDeStageVLMAvant21_0_0, 16);

// Grades bases below 12, 16 bytes: the appreciation is a row of TEXTE.
#define MK_CHAMPS_TypeNetRelationStageMaitreDeStageVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentMaitreDeStage, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentAppreciation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationStageMaitreDeStageVLMAvant11_0_0, 16);
using TypeNetRelationStageMaitreDeStageVLMAvant12_0_0 = TypeNetRelationStageMaitreDeStageVLMAvant11_0_0;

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
