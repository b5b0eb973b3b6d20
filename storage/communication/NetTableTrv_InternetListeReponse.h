#pragma once
// Stored form of the choices of the news questions' lists
// (INTERNETLISTEREPONSE, file ".ILR"). The current record is written field
// by field; every product below 20 kept the text in a short string, the
// grades product below 11 in a single-byte short string (read only). The
// list is required in every format. Layouts:
// storage/communication/format-actualites-questionnaires.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInternetListeReponse(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, RangAffiche, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Texte, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetListeReponse, 16);

// Every product below 20, 74 bytes.
#define MK_CHAMPS_TypeNetInternetListeReponseTrvAvant2000(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, RangAffiche, &TypeInfo_Cardinal, Copie)        \
  CHAMP(TypeChaineCourte30, Texte, &TypeInfo_TypeChaineCourte30, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetListeReponseTrvAvant2000, 74);
// Grades product below 11 (read raw), 44 bytes: the text's length byte and
// characters fill the last 32 bytes.
#define MK_CHAMPS_TypeNetInternetListeReponseVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, RangAffiche, &TypeInfo_Cardinal, Copie)          \
  CHAMP(TypeChaineCourte31Ansi, Texte, &TypeInfo_TypeChaineCourte31Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetListeReponseVLMAvant11_0_0, 44);

// The list translated (required); nothing for a deletion command.
class TNetInternetListeReponse
    : public TNetXiTrvType<TypeInternetListeReponse, TypeNetInternetListeReponse,
                           &TypeInfo_TypeNetInternetListeReponse> {
  MK_CLASSE(TNetInternetListeReponse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetListeReponse& ANet, TypeInternetListeReponse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetListeReponse& AArticle, TypeNetInternetListeReponse& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInternetListeReponseTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeInternetListeReponse, TypeNetInternetListeReponseTrvAvant2000,
                                 &TypeInfo_TypeNetInternetListeReponseTrvAvant2000> {
  MK_CLASSE(TNetInternetListeReponseTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetListeReponseTrvAvant2000& ANet, TypeInternetListeReponse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInternetListeReponseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetListeReponse, TypeNetInternetListeReponseVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetListeReponseVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetListeReponseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetListeReponseVLMAvant11_0_0& ANet, TypeInternetListeReponse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetListeReponse {
 public:
  // ".ILR", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
