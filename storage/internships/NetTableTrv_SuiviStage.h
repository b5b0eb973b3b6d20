#pragma once
// Stored form of the follow-up entries of the internships (SUIVISTAGE,
// file ".SVS"). The current record is written field by field; the grades
// product below 12 kept the comment in its old texts table and the pupil
// (not read), below 11 in an aligned raw record (read only). A letter
// template of 4294967295 stands for a free letter: kept as it is by the
// current format, turned into a follow-up without template whose comment
// tells of the free letter by the old ones. Layouts:
// storage/internships/format-stages.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_SuiviStage.h"

class TNetBase;

// Current record, 40 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSuiviStage(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)         \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Ecriture)        \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)  \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentMaitreDeStage, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSuiviStage, 40);

// Grades product below 12, 44 bytes.
#define MK_CHAMPS_TypeNetSuiviStageVLMAvant12_0_0(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main) /* not read */ \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)         \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                    \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentMaitreDeStage, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSuiviStageVLMAvant12_0_0, 44);
// Grades product below 11 (read raw), 48 bytes: the same, then padding.
#define MK_CHAMPS_TypeNetSuiviStageVLMAvant11_0_0(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)  \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)             \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentMaitreDeStage, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t[4], Bourrage, &TypeInfo_Octets4, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSuiviStageVLMAvant11_0_0, 48);

namespace NetTableTrv_SuiviStage {
// The letter template of a free letter written without template.
inline constexpr uint32_t cLettreLibre = 4294967295u;
}  // namespace NetTableTrv_SuiviStage

// The internship and the incident-file object required; place, letter
// template, SMS template and internship master optional; the free letter
// kept as it is both ways.
class TNetSuiviStage : public TNetXiTrvType<TypeSuiviStage, TypeNetSuiviStage, &TypeInfo_TypeNetSuiviStage> {
  MK_CLASSE(TNetSuiviStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSuiviStage& ANet, TypeSuiviStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSuiviStage& AArticle, TypeNetSuiviStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The comment from the old texts table; a free letter becomes a follow-up
// without template whose comment tells of it.
class TNetSuiviStageVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeSuiviStage, TypeNetSuiviStageVLMAvant12_0_0,
                                 &TypeInfo_TypeNetSuiviStageVLMAvant12_0_0> {
  MK_CLASSE(TNetSuiviStageVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSuiviStageVLMAvant12_0_0& ANet, TypeSuiviStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSuiviStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSuiviStage, TypeNetSuiviStageVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSuiviStageVLMAvant11_0_0> {
  MK_CLASSE(TNetSuiviStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSuiviStageVLMAvant11_0_0& ANet, TypeSuiviStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSuiviStage {
 public:
  // ".SVS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, from 10.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
