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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_SuiviStage.h"

class TNetBase;

// Current record, 40 bytes as stored (the text counts 4).
struct TypeNetSuiviStage {
  uint32_t Ident;
  uint32_t IdentStage;
  uint32_t IdentObjetDossier;
  TDateTime Date;
  uint32_t IdentLieuDossier;
  Chaine Commentaire;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint32_t IdentMaitreDeStage;
};
MK_TYPEINFO_RECORD(TypeNetSuiviStage, MK_CHAMP(TypeNetSuiviStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStage, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStage, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStage, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSuiviStage, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStage, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSuiviStage, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStage, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStage, IdentMaitreDeStage, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSuiviStage) == 40);

#pragma pack(push, 1)
// Grades product below 12, 44 bytes.
struct TypeNetSuiviStageVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;  // not read
  uint32_t IdentStage;
  uint32_t IdentObjetDossier;
  TDateTime Date;
  uint32_t IdentLieuDossier;
  uint32_t IdentCommentaire;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint32_t IdentMaitreDeStage;
};
// Grades product below 11 (read raw), 48 bytes: the same, then padding.
struct TypeNetSuiviStageVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentStage;
  uint32_t IdentObjetDossier;
  TDateTime Date;
  uint32_t IdentLieuDossier;
  uint32_t IdentCommentaire;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint32_t IdentMaitreDeStage;
  uint8_t Bourrage[4];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSuiviStageVLMAvant12_0_0) == 44 && offsetof(TypeNetSuiviStageVLMAvant12_0_0, Date) == 16 &&
              offsetof(TypeNetSuiviStageVLMAvant12_0_0, IdentMaitreDeStage) == 40);
static_assert(sizeof(TypeNetSuiviStageVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetSuiviStageVLMAvant11_0_0, IdentMaitreDeStage) == 40);
MK_TYPEINFO_RECORD(TypeNetSuiviStageVLMAvant12_0_0, MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentCommentaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant12_0_0, IdentMaitreDeStage, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetSuiviStageVLMAvant11_0_0, MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentCommentaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, IdentMaitreDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviStageVLMAvant11_0_0, Bourrage, &TypeInfo_Octets4));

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
