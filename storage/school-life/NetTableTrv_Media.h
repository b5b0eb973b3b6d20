#pragma once
// Stored form of the contact media (MEDIA, file ".ADS"). The current record
// is written field by field; the grades product kept, below 20, a raw
// record with short strings and, below 11, its follow-up actions with
// single-byte strings (with a display order in the teachers' grade book);
// all read only, and those without origin give the predefined media their
// origin from their label. A deletion command carries no row data: no
// format converts anything for it. Each of the six predefined media exists
// once for sending and once for receiving: they are found or created once
// the table is read. Layouts: storage/school-life/format-medias.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "tables/school-life/TableTrv_Media.h"

class TNetBase;

// The single-byte label of the grades product below 11: a length byte and
// 25 characters of the system code page (26 bytes).
using TypeLibelleMediaVLM = TypeChaineCourteNAnsi<25>;
static_assert(sizeof(TypeLibelleMediaVLM) == 26);
inline constexpr TChampTypeInfo TypeLibelleMediaVLM_ChampsTypeInfo[] = {
    MK_CHAMP(TypeLibelleMediaVLM, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeLibelleMediaVLM, FCaracteres, &TypeInfo_CaracteresAnsi25)};
inline constexpr TTypeInfo TypeInfo_TypeLibelleMediaVLM =
    TypeInfoRecord<TypeLibelleMediaVLM>(u"TypeLibelleMediaVLM", TypeLibelleMediaVLM_ChampsTypeInfo);

// Current record, 14 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMedia(CHAMP)                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                              \
  CHAMP(TypeOrigineCreationMedia, OrigineCreation, &TypeInfo_TypeOrigineCreationMedia, Ecriture) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                                                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                \
  CHAMP(Boolean, Envoi, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMedia, 14);

// Grades product below 20, 69 bytes.
#define MK_CHAMPS_TypeNetMediaVLMAvantTarvik(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte5, Code, &TypeInfo_TypeChaineCourte5, Main)      \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main) \
  CHAMP(Boolean, Envoi, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMediaVLMAvantTarvik, 69);
// Grades product below 11 (aligned, read raw), 40 bytes: 3 bytes of padding
// after Envoi.
#define MK_CHAMPS_TypeNetActionDeSuiviVLMAvant11_0_0(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte5Ansi, Code, &TypeInfo_TypeChaineCourte5Ansi, Main) \
  CHAMP(TypeLibelleMediaVLM, Libelle, &TypeInfo_TypeLibelleMediaVLM, Main)  \
  CHAMP(Boolean, Envoi, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetActionDeSuiviVLMAvant11_0_0, 40);
// Teachers' grade book below 11 (aligned, read raw), 44 bytes.
#define MK_CHAMPS_TypeNetActionDeSuiviTessarinVLMAvant11_0_0(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte5Ansi, Code, &TypeInfo_TypeChaineCourte5Ansi, Main) \
  CHAMP(TypeLibelleMediaVLM, Libelle, &TypeInfo_TypeLibelleMediaVLM, Main)  \
  CHAMP(Boolean, Envoi, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetActionDeSuiviTessarinVLMAvant11_0_0, 44);
static_assert(sizeof(TypeNetActionDeSuiviVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetActionDeSuiviVLMAvant11_0_0, Code) == 4 &&
              offsetof(TypeNetActionDeSuiviVLMAvant11_0_0, Libelle) == 10 &&
              offsetof(TypeNetActionDeSuiviVLMAvant11_0_0, Envoi) == 36);
static_assert(sizeof(TypeNetActionDeSuiviTessarinVLMAvant11_0_0) == 44 &&
              offsetof(TypeNetActionDeSuiviTessarinVLMAvant11_0_0, Ordre) == 4 &&
              offsetof(TypeNetActionDeSuiviTessarinVLMAvant11_0_0, Code) == 8 &&
              offsetof(TypeNetActionDeSuiviTessarinVLMAvant11_0_0, Libelle) == 14 &&
              offsetof(TypeNetActionDeSuiviTessarinVLMAvant11_0_0, Envoi) == 40);

// Ident, origin, code, label and Envoi copied both ways; Ordre is not stored
// (0 when read). A stored origin the enumeration lacks reads as a user's
// medium, with an error.
class TNetMedia : public TNetXiTrvType<TypeMedia, TypeNetMedia, &TypeInfo_TypeNetMedia> {
  MK_CLASSE(TNetMedia);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMedia& ANet, TypeMedia& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMedia& AArticle, TypeNetMedia& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The older formats: ident, code, label, Envoi, and the origin the label
// stands for (TXiMedia::OrigineCreationDeLibelle); Ordre 0 except in the
// grade book's format, which stores it.
class TNetMediaVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeMedia, TypeNetMediaVLMAvantTarvik, &TypeInfo_TypeNetMediaVLMAvantTarvik> {
  MK_CLASSE(TNetMediaVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMediaVLMAvantTarvik& ANet, TypeMedia& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetActionDeSuiviVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMedia, TypeNetActionDeSuiviVLMAvant11_0_0,
                                 &TypeInfo_TypeNetActionDeSuiviVLMAvant11_0_0> {
  MK_CLASSE(TNetActionDeSuiviVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActionDeSuiviVLMAvant11_0_0& ANet, TypeMedia& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetActionDeSuiviTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMedia, TypeNetActionDeSuiviTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetActionDeSuiviTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetActionDeSuiviTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActionDeSuiviTessarinVLMAvant11_0_0& ANet, TypeMedia& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The six predefined media (telephone, letter, fax, e-mail, interview, SMS,
// with their translated labels and codes), each for sending then for
// receiving.
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMedia);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

  // The medium of that label and direction; when there is none and
  // ALectureSeule is False, created directly in the table (next ident) with
  // that origin, label and code. Its number, 0 when none (a refused
  // creation included).
  uint32_t CreerMediaPredefini(bool ALectureSeule, TypeOrigineCreationMedia AOrigine, const Chaine& ALibelle,
                               const Chaine& ACode, bool AEnvoi);
};

class TInstanciateurMedia {
 public:
  // MEDIA (".ADS"), stored from 20.0.0.0 in the integrated base and the
  // timetable product and in every version of the others; the grades
  // product below 11 (grade book or not) and below 20 reads its older
  // records. Declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
