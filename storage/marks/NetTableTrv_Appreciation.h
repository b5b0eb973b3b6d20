#pragma once
// Stored form of the report-card appreciations (APPRECIATION, file ".APS").
// The current record, and the grades product's one below 20 which has the
// same fields, are written field by field; the grades product below 11 kept
// an aligned record whose text area holds either the text or the trend, by
// rank. In the grades product's forms an appreciation whose pupil is not
// found keeps no reference error (it is loaded without pupil). In a
// teacher's grade-book base below 11, an appreciation deleted in the grade
// book is recorded among the deleted articles and still loaded.
// Layouts and examples: storage/marks/format-appreciations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Appreciation.h"

class TNetBase;

// Current record, 30 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetAppreciation(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Copie)        \
  CHAMP(Chaine, Intitule, &TypeInfo_String, Copie)        \
  CHAMP(uint16_t, Evolution, &TypeInfo_Word, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAppreciation, 30);

// Grades product from 11 to below 20: the current record.
#define MK_CHAMPS_TypeNetAppreciationVLMAvantTarvik(CHAMP) MK_CHAMPS_TypeNetAppreciation(CHAMP)
MK_ENREGISTREMENT_STOCKE(TypeNetAppreciationVLMAvantTarvik, 30);

// Grades product below 11 (read raw), 284 bytes, aligned: 3 bytes of
// padding after SuppressionClient. The 256-byte Zone holds, by Rang, the
// text as a single-byte short string (ranks 0 to 7 and 9), the trend in its
// first byte (rank 8), or nothing that is read (higher ranks).
#define MK_CHAMPS_TypeNetAppreciationVLMAvant11_0_0(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main) \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)     \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Copie)           \
  CHAMP(TypeChaineCourte255Ansi, Zone, &TypeInfo_TypeChaineCourte255Ansi, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetAppreciationVLMAvant11_0_0, 284);
static_assert(sizeof(TypeNetAppreciationVLMAvant11_0_0) == 284 &&
              offsetof(TypeNetAppreciationVLMAvant11_0_0, SuppressionClient) == 4 &&
              offsetof(TypeNetAppreciationVLMAvant11_0_0, IdentEleve) == 8 &&
              offsetof(TypeNetAppreciationVLMAvant11_0_0, Rang) == 24 &&
              offsetof(TypeNetAppreciationVLMAvant11_0_0, Zone) == 28);

// References: the class is required; pupil, service and period are
// optional. The trend is the low byte of Evolution (an unknown trend is
// reported and read as none).
class TNetAppreciation : public TNetXiTrvType<TypeAppreciation, TypeNetAppreciation, &TypeInfo_TypeNetAppreciation> {
  MK_CLASSE(TNetAppreciation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAppreciation& ANet, TypeAppreciation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAppreciation& AArticle, TypeNetAppreciation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAppreciationVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeAppreciation, TypeNetAppreciationVLMAvantTarvik,
                                                                  &TypeInfo_TypeNetAppreciationVLMAvantTarvik> {
  MK_CLASSE(TNetAppreciationVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAppreciationVLMAvantTarvik& ANet, TypeAppreciation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAppreciationVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeAppreciation, TypeNetAppreciationVLMAvant11_0_0,
                                                                  &TypeInfo_TypeNetAppreciationVLMAvant11_0_0> {
  MK_CLASSE(TNetAppreciationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAppreciationVLMAvant11_0_0& ANet, TypeAppreciation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurAppreciation {
 public:
  // APPRECIATION, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others: the grades product
  // below 11, then below 20, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};

namespace NetTableTrv_Appreciation {
// What the grades product's forms below 20 do once the fields are
// converted: an appreciation without pupil keeps no reference error, and is
// dropped silently (TErreurAbandonLectureArticle in AErreur) when its stored
// pupil AIdentEleve went to the pupils' history, as the base's
// "SeparationEleveHistoriqueVLM" converter records it.
void AbandonSiEleveHistorique(TNetXiTrv* ANetXi, uint32_t AIdentEleve, uint32_t ANumeroEleve, IPtr<IResultat>& AErreur);
// The grade-book deletion of the article ANumero of ANetXi's table, when the
// base is a teacher's grade book and ASuppressionClient is set.
void SignalerSuppressionClient(TNetXiTrv* ANetXi, bool ASuppressionClient, uint32_t ANumero);
}  // namespace NetTableTrv_Appreciation
