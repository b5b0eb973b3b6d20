#pragma once
// Stored form of the pupils' answers to the news questions
// (INTERNETREPONSEQUEST, file ".IRQ"). The current record is written field
// by field; the grades product kept the answer's text in its old texts
// table below 12, in an aligned raw record below 11 (read only). The chosen
// answers of a list are the 7 bytes of a week set. Layouts:
// storage/communication/format-actualites-questionnaires.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Domaine.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"

class TNetBase;

// Current record, 32 bytes as stored (the text counts 4).
struct TypeNetInternetReponseQuest {
  uint32_t Ident;
  uint32_t IdentInternetInfosDiverses;
  uint32_t IdentEleve;
  TDateTime DateReponse;
  TypeDomaineHebdomadaire ReponseEnumere;
  Chaine TexteReponse;
  Boolean ReponseSurInternet;
};
MK_TYPEINFO_RECORD(TypeNetInternetReponseQuest, MK_CHAMP(TypeNetInternetReponseQuest, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuest, IdentInternetInfosDiverses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuest, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuest, DateReponse, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetReponseQuest, ReponseEnumere, &TypeInfo_TypeDomaineHebdomadaire),
                   MK_CHAMP(TypeNetInternetReponseQuest, TexteReponse, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetReponseQuest, ReponseSurInternet, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetReponseQuest) == 32);

#pragma pack(push, 1)
// Grades product below 12, 32 bytes: the text by its ident in the old
// texts table.
struct TypeNetInternetReponseQuestVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentInternetInfosDiverses;
  uint32_t IdentEleve;
  TDateTime DateReponse;
  TypeDomaineHebdomadaire ReponseEnumere;
  uint32_t IdentTexteReponse;
  Boolean ReponseSurInternet;
};
// Grades product below 11 (read raw), 40 bytes, aligned as written.
struct TypeNetInternetReponseQuestVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentInternetInfosDiverses;
  uint32_t IdentEleve;
  uint8_t Bourrage1[4];
  TDateTime DateReponse;
  TypeDomaineHebdomadaire ReponseEnumere;
  uint8_t Bourrage2;
  uint32_t IdentTexteReponse;
  Boolean ReponseSurInternet;
  uint8_t Bourrage3[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetReponseQuestVLMAvant12_0_0) == 32 &&
              offsetof(TypeNetInternetReponseQuestVLMAvant12_0_0, ReponseEnumere) == 20 &&
              offsetof(TypeNetInternetReponseQuestVLMAvant12_0_0, IdentTexteReponse) == 27);
static_assert(sizeof(TypeNetInternetReponseQuestVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetInternetReponseQuestVLMAvant11_0_0, DateReponse) == 16 &&
              offsetof(TypeNetInternetReponseQuestVLMAvant11_0_0, ReponseEnumere) == 24 &&
              offsetof(TypeNetInternetReponseQuestVLMAvant11_0_0, IdentTexteReponse) == 32 &&
              offsetof(TypeNetInternetReponseQuestVLMAvant11_0_0, ReponseSurInternet) == 36);
MK_TYPEINFO_RECORD(TypeNetInternetReponseQuestVLMAvant12_0_0,
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, IdentInternetInfosDiverses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, DateReponse, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, ReponseEnumere,
                            &TypeInfo_TypeDomaineHebdomadaire),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, IdentTexteReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant12_0_0, ReponseSurInternet, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetInternetReponseQuestVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, IdentInternetInfosDiverses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, Bourrage1,
                            &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, DateReponse, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, ReponseEnumere,
                            &TypeInfo_TypeDomaineHebdomadaire),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, Bourrage2, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, IdentTexteReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, ReponseSurInternet, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetReponseQuestVLMAvant11_0_0, Bourrage3,
                            &TypeInfo_Octets3));

// The news item and the pupil translated (both required); nothing for a
// deletion command.
class TNetInternetReponseQuest
    : public TNetXiTrvType<TypeInternetReponseQuest, TypeNetInternetReponseQuest,
                           &TypeInfo_TypeNetInternetReponseQuest> {
  MK_CLASSE(TNetInternetReponseQuest);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetReponseQuest& ANet, TypeInternetReponseQuest& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetReponseQuest& AArticle, TypeNetInternetReponseQuest& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The answer's text from the old texts table.
class TNetInternetReponseQuestVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeInternetReponseQuest, TypeNetInternetReponseQuestVLMAvant12_0_0,
                                 &TypeInfo_TypeNetInternetReponseQuestVLMAvant12_0_0> {
  MK_CLASSE(TNetInternetReponseQuestVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetReponseQuestVLMAvant12_0_0& ANet, TypeInternetReponseQuest& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInternetReponseQuestVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetReponseQuest, TypeNetInternetReponseQuestVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetReponseQuestVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetReponseQuestVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetReponseQuestVLMAvant11_0_0& ANet, TypeInternetReponseQuest& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetReponseQuest {
 public:
  // ".IRQ", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
