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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"

class TNetBase;

// Current record, 32 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInternetReponseQuest(CHAMP)                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                    \
  CHAMP(uint32_t, IdentInternetInfosDiverses, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TDateTime, DateReponse, &TypeInfo_TDateTime, Ecriture)                            \
  CHAMP(TypeDomaineHebdomadaire, ReponseEnumere, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(Chaine, TexteReponse, &TypeInfo_String, Copie)                                    \
  CHAMP(Boolean, ReponseSurInternet, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetReponseQuest, 32);

// Grades product below 12, 32 bytes: the text by its ident in the old
// texts table.
#define MK_CHAMPS_TypeNetInternetReponseQuestVLMAvant12_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(uint32_t, IdentInternetInfosDiverses, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TDateTime, DateReponse, &TypeInfo_TDateTime, Main)                                \
  CHAMP(TypeDomaineHebdomadaire, ReponseEnumere, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(uint32_t, IdentTexteReponse, &TypeInfo_Cardinal, Main)                            \
  CHAMP(Boolean, ReponseSurInternet, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetReponseQuestVLMAvant12_0_0, 32);
// Grades product below 11 (read raw), 40 bytes, aligned as written.
#define MK_CHAMPS_TypeNetInternetReponseQuestVLMAvant11_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(uint32_t, IdentInternetInfosDiverses, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)                                 \
  CHAMP(TDateTime, DateReponse, &TypeInfo_TDateTime, Main)                                \
  CHAMP(TypeDomaineHebdomadaire, ReponseEnumere, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(uint8_t, Bourrage2, &TypeInfo_Byte, Aucune)                                       \
  CHAMP(uint32_t, IdentTexteReponse, &TypeInfo_Cardinal, Main)                            \
  CHAMP(Boolean, ReponseSurInternet, &TypeInfo_Boolean, Main)                             \
  CHAMP(uint8_t[3], Bourrage3, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetReponseQuestVLMAvant11_0_0, 40);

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
