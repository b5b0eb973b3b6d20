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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"

class TNetBase;

// Current record, 49 bytes as stored (the text counts 4); the grades
// product below 20 stored the same.
#define MK_CHAMPS_TypeNetPassageInfirmerie(CHAMP)                                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                                             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                            \
  CHAMP(TDateTime, HeureDepart, &TypeInfo_TDateTime, Ecriture)                                                     \
  CHAMP(TDateTime, HeureRetour, &TypeInfo_TDateTime, Ecriture)                                                     \
  CHAMP(uint32_t, IdentAccompagnateur, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                                                              \
  CHAMP(Boolean, HorsCours, &TypeInfo_Boolean, Ecriture)                                                           \
  CHAMP(uint32_t, IdentSymptomeMedical, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentActeMedical, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(uint32_t, TypeIntervention, &TypeInfo_Cardinal, Ecriture)  /* ordinal of TypeTypeInterventionInfirmerie */ \
  CHAMP(uint32_t, IssueIntervention, &TypeInfo_Cardinal, Ecriture) /* ordinal of TypeIssueInterventionInfirmerie */
MK_ENREGISTREMENT_STOCKE(TypeNetPassageInfirmerie, 49);
using TypeNetPassageInfirmerieVLMAvantTarvik = TypeNetPassageInfirmerie;

// Grades product from 11 to below 12, 43 bytes.
#define MK_CHAMPS_TypeNetPassageInfirmerieVLMAvant12_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(TDateTime, HeureDepart, &TypeInfo_TDateTime, Main)                                       \
  CHAMP(TDateTime, HeureRetour, &TypeInfo_TDateTime, Main)                                       \
  CHAMP(uint32_t, IdentAccompagnateur, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main) /* a row of the old texts table */ \
  CHAMP(Boolean, HorsCours, &TypeInfo_Boolean, Main)                                             \
  CHAMP(uint32_t, IdentSymptomeMedical, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentActeMedical, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint8_t, TypeIntervention, &TypeInfo_Byte, Main)  /* TypeTypeInterventionInfirmerie */   \
  CHAMP(uint8_t, IssueIntervention, &TypeInfo_Byte, Main) /* TypeIssueInterventionInfirmerie */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPassageInfirmerieVLMAvant12_0_0, 43);
// Grades product below 11 (read raw), 48 bytes: padding after HorsCours
// and at the end.
#define MK_CHAMPS_TypeNetPassageInfirmerieVLMAvant11_0_0(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(TDateTime, HeureDepart, &TypeInfo_TDateTime, Main)        \
  CHAMP(TDateTime, HeureRetour, &TypeInfo_TDateTime, Main)        \
  CHAMP(uint32_t, IdentAccompagnateur, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, HorsCours, &TypeInfo_Boolean, Main)              \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)         \
  CHAMP(uint32_t, IdentSymptomeMedical, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentActeMedical, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint8_t, TypeIntervention, &TypeInfo_Byte, Main)          \
  CHAMP(uint8_t, IssueIntervention, &TypeInfo_Byte, Main)         \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPassageInfirmerieVLMAvant11_0_0, 48);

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
