#pragma once
// Stored form of the visits of pupils to the infirmary (PASSAGEINFIRMERIE,
// file ".IFI"). The current record refers to the pupil, the accompanying
// pupil, the symptom and the act by ident and keeps the kind and outcome of
// the intervention as 32-bit values; the grades product kept the same
// record below 20, and below 12 a comment by ident in its old texts table
// (packed below 12, aligned below 11), all read only. In these older bases a
// visit of a pupil that went to the history of pupils is dropped silently.
// Layouts and examples: storage/school-life/format-infirmerie.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"

class TNetBase;

// Current record, 49 bytes as stored (the text counts 4); the grades
// product below 20 stored the same.
struct TypeNetPassageInfirmerie {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  uint32_t IdentAccompagnateur;
  Chaine Commentaire;
  Boolean HorsCours;
  uint32_t IdentSymptomeMedical;
  uint32_t IdentActeMedical;
  uint32_t TypeIntervention;   // ordinal of TypeTypeInterventionInfirmerie
  uint32_t IssueIntervention;  // ordinal of TypeIssueInterventionInfirmerie
};
MK_TYPEINFO_RECORD(TypeNetPassageInfirmerie, MK_CHAMP(TypeNetPassageInfirmerie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerie, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerie, HeureDepart, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPassageInfirmerie, HeureRetour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPassageInfirmerie, IdentAccompagnateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerie, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetPassageInfirmerie, HorsCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPassageInfirmerie, IdentSymptomeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerie, IdentActeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerie, TypeIntervention, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerie, IssueIntervention, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPassageInfirmerie) == 49);
using TypeNetPassageInfirmerieVLMAvantTarvik = TypeNetPassageInfirmerie;

#pragma pack(push, 1)
// Grades product from 11 to below 12, 43 bytes.
struct TypeNetPassageInfirmerieVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  uint32_t IdentAccompagnateur;
  uint32_t IdentCommentaire;  // a row of the old texts table
  Boolean HorsCours;
  uint32_t IdentSymptomeMedical;
  uint32_t IdentActeMedical;
  uint8_t TypeIntervention;   // TypeTypeInterventionInfirmerie
  uint8_t IssueIntervention;  // TypeIssueInterventionInfirmerie
};
// Grades product below 11 (read raw), 48 bytes: padding after HorsCours
// and at the end.
struct TypeNetPassageInfirmerieVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  uint32_t IdentAccompagnateur;
  uint32_t IdentCommentaire;
  Boolean HorsCours;
  uint8_t Bourrage1[3];
  uint32_t IdentSymptomeMedical;
  uint32_t IdentActeMedical;
  uint8_t TypeIntervention;
  uint8_t IssueIntervention;
  uint8_t Bourrage2[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPassageInfirmerieVLMAvant12_0_0) == 43 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentCommentaire) == 28 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant12_0_0, HorsCours) == 32 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentSymptomeMedical) == 33 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentActeMedical) == 37 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant12_0_0, TypeIntervention) == 41 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant12_0_0, IssueIntervention) == 42);
static_assert(sizeof(TypeNetPassageInfirmerieVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant11_0_0, HeureDepart) == 8 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant11_0_0, HorsCours) == 32 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentSymptomeMedical) == 36 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentActeMedical) == 40 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant11_0_0, TypeIntervention) == 44 &&
              offsetof(TypeNetPassageInfirmerieVLMAvant11_0_0, IssueIntervention) == 45);
MK_TYPEINFO_RECORD(TypeNetPassageInfirmerieVLMAvant12_0_0,
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, HeureDepart, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, HeureRetour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentAccompagnateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentCommentaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, HorsCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentSymptomeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, IdentActeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, TypeIntervention, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant12_0_0, IssueIntervention, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetPassageInfirmerieVLMAvant11_0_0,
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, HeureDepart, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, HeureRetour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentAccompagnateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentCommentaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, HorsCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentSymptomeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, IdentActeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, TypeIntervention, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, IssueIntervention, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPassageInfirmerieVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets2));

class TNetPassageInfirmerie
    : public TNetXiTrvType<TypePassageInfirmerie, TypeNetPassageInfirmerie, &TypeInfo_TypeNetPassageInfirmerie> {
  MK_CLASSE(TNetPassageInfirmerie);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // The pupil is required, the other references not; a kind or outcome the
  // enumerations lack reads as their first value and is reported.
  void ConvertirDepuisNet(const TypeNetPassageInfirmerie& ANet, TypePassageInfirmerie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypePassageInfirmerie& AArticle, TypeNetPassageInfirmerie& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetPassageInfirmerieVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypePassageInfirmerie, TypeNetPassageInfirmerieVLMAvantTarvik,
                                 &TypeInfo_TypeNetPassageInfirmerie> {
  MK_CLASSE(TNetPassageInfirmerieVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPassageInfirmerieVLMAvantTarvik& ANet, TypePassageInfirmerie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetPassageInfirmerieVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypePassageInfirmerie, TypeNetPassageInfirmerieVLMAvant12_0_0,
                                 &TypeInfo_TypeNetPassageInfirmerieVLMAvant12_0_0> {
  MK_CLASSE(TNetPassageInfirmerieVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPassageInfirmerieVLMAvant12_0_0& ANet, TypePassageInfirmerie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetPassageInfirmerieVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypePassageInfirmerie, TypeNetPassageInfirmerieVLMAvant11_0_0,
                                 &TypeInfo_TypeNetPassageInfirmerieVLMAvant11_0_0> {
  MK_CLASSE(TNetPassageInfirmerieVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPassageInfirmerieVLMAvant11_0_0& ANet, TypePassageInfirmerie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurPassageInfirmerie {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // 10.0.0.0 in the grades product, which reads its own records below 11,
  // 12 and 20. No default rows.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
