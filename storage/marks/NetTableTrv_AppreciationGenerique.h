#pragma once
// Stored form of the ready-made appreciation texts (APPRECIATIONGENERIQUE,
// file ".AGN"). The current record is written field by field; the grades
// product below 11 kept an aligned record with a single-byte text, and in a
// teacher's grade-book base a text deleted in the grade book is recorded
// among the deleted articles and still loaded.
// Layouts and examples: storage/marks/format-appreciations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetAppreciationGenerique(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, IdentFamilleGenerique, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                  \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAppreciationGenerique, 16);

// Grades product below 11 (read raw), 272 bytes, aligned: 3 bytes of
// padding after SuppressionClient.
#define MK_CHAMPS_TypeNetAppreciationGeneriqueVLMAvant11_0_0(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                       \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)                           \
  CHAMP(uint32_t, IdentFamilleGenerique, &TypeInfo_Cardinal, Main)                 \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetAppreciationGeneriqueVLMAvant11_0_0, 272);
static_assert(sizeof(TypeNetAppreciationGeneriqueVLMAvant11_0_0) == 272 &&
              offsetof(TypeNetAppreciationGeneriqueVLMAvant11_0_0, IdentFamilleGenerique) == 8 &&
              offsetof(TypeNetAppreciationGeneriqueVLMAvant11_0_0, Libelle) == 12 &&
              offsetof(TypeNetAppreciationGeneriqueVLMAvant11_0_0, IdentProfesseur) == 268);

// References: the family required, the teacher optional.
class TNetAppreciationGenerique : public TNetXiTrvType<TypeAppreciationGenerique, TypeNetAppreciationGenerique,
                                                       &TypeInfo_TypeNetAppreciationGenerique> {
  MK_CLASSE(TNetAppreciationGenerique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAppreciationGenerique& ANet, TypeAppreciationGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAppreciationGenerique& AArticle, TypeNetAppreciationGenerique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAppreciationGeneriqueVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAppreciationGenerique, TypeNetAppreciationGeneriqueVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAppreciationGeneriqueVLMAvant11_0_0> {
  MK_CLASSE(TNetAppreciationGeneriqueVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAppreciationGeneriqueVLMAvant11_0_0& ANet, TypeAppreciationGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurAppreciationGenerique {
 public:
  // APPRECIATIONGENERIQUE, stored from 20.0.0.0 in the integrated base and
  // in the timetable product, in every version of the others: the grades
  // product below 11 reads its older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
