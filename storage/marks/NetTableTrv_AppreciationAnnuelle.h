#pragma once
// Stored form of the yearly appreciations of pupils (APPRECIATIONANNUELLE,
// file ".APA"). The current record, and the grades product's one below 20
// which has the same fields, are written field by field; the grades product
// below 11 kept an aligned record with a single-byte text. In the grades
// product's forms an appreciation whose pupil is not found keeps no
// reference error; in a teacher's grade-book base below 11, one deleted in
// the grade book is recorded among the deleted articles and still loaded.
// Layouts and examples: storage/marks/format-appreciations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"

class TNetBase;

// Current record, 25 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetAppreciationAnnuelle(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, Prioritaire, &TypeInfo_Boolean, Copie)       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAppreciationAnnuelle, 25);

// Grades product from 11 to below 20: the current record.
#define MK_CHAMPS_TypeNetAppreciationAnnuelleVLMAvantTarvik(CHAMP) MK_CHAMPS_TypeNetAppreciationAnnuelle(CHAMP)
MK_ENREGISTREMENT_STOCKE(TypeNetAppreciationAnnuelleVLMAvantTarvik, 25);

// Grades product below 11 (read raw), 284 bytes, aligned: 3 bytes of
// padding after SuppressionClient and after the text.
#define MK_CHAMPS_TypeNetAppreciationAnnuelleVLMAvant11_0_0(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                 \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                        \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)                            \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                           \
  CHAMP(Boolean, Prioritaire, &TypeInfo_Boolean, Copie)                             \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(uint8_t[3], BourrageFin, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetAppreciationAnnuelleVLMAvant11_0_0, 284);
static_assert(sizeof(TypeNetAppreciationAnnuelleVLMAvant11_0_0) == 284 &&
              offsetof(TypeNetAppreciationAnnuelleVLMAvant11_0_0, IdentEleve) == 8 &&
              offsetof(TypeNetAppreciationAnnuelleVLMAvant11_0_0, IdentService) == 20 &&
              offsetof(TypeNetAppreciationAnnuelleVLMAvant11_0_0, Prioritaire) == 24 &&
              offsetof(TypeNetAppreciationAnnuelleVLMAvant11_0_0, Libelle) == 25 &&
              offsetof(TypeNetAppreciationAnnuelleVLMAvant11_0_0, BourrageFin) == 281);

// References: pupil and level required; subject and service optional.
class TNetAppreciationAnnuelle : public TNetXiTrvType<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelle,
                                                      &TypeInfo_TypeNetAppreciationAnnuelle> {
  MK_CLASSE(TNetAppreciationAnnuelle);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAppreciationAnnuelle& ANet, TypeAppreciationAnnuelle& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAppreciationAnnuelle& AArticle, TypeNetAppreciationAnnuelle& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAppreciationAnnuelleVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelleVLMAvantTarvik,
                                 &TypeInfo_TypeNetAppreciationAnnuelleVLMAvantTarvik> {
  MK_CLASSE(TNetAppreciationAnnuelleVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAppreciationAnnuelleVLMAvantTarvik& ANet, TypeAppreciationAnnuelle& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAppreciationAnnuelleVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelleVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAppreciationAnnuelleVLMAvant11_0_0> {
  MK_CLASSE(TNetAppreciationAnnuelleVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAppreciationAnnuelleVLMAvant11_0_0& ANet, TypeAppreciationAnnuelle& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurAppreciationAnnuelle {
 public:
  // APPRECIATIONANNUELLE, stored from 20.0.0.0 in the integrated base and
  // in the timetable product, in every version of the others: the grades
  // product below 11, then below 20, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
