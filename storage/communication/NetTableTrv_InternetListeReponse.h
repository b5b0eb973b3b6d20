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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
struct TypeNetInternetListeReponse {
  uint32_t Ident;
  uint32_t IdentEnumere;
  uint32_t RangAffiche;
  Chaine Texte;
};
MK_TYPEINFO_RECORD(TypeNetInternetListeReponse, MK_CHAMP(TypeNetInternetListeReponse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponse, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponse, RangAffiche, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponse, Texte, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetListeReponse) == 16);

#pragma pack(push, 1)
// Every product below 20, 74 bytes.
struct TypeNetInternetListeReponseTrvAvant2000 {
  uint32_t Ident;
  uint32_t IdentEnumere;
  uint32_t RangAffiche;
  TypeChaineCourte30 Texte;
};
// Grades product below 11 (read raw), 44 bytes: the text's length byte and
// characters fill the last 32 bytes.
struct TypeNetInternetListeReponseVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEnumere;
  uint32_t RangAffiche;
  TypeChaineCourte31Ansi Texte;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetListeReponseTrvAvant2000) == 74 &&
              offsetof(TypeNetInternetListeReponseTrvAvant2000, Texte) == 12);
static_assert(sizeof(TypeNetInternetListeReponseVLMAvant11_0_0) == 44 &&
              offsetof(TypeNetInternetListeReponseVLMAvant11_0_0, Texte) == 12);
MK_TYPEINFO_RECORD(TypeNetInternetListeReponseTrvAvant2000,
                   MK_CHAMP(TypeNetInternetListeReponseTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponseTrvAvant2000, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponseTrvAvant2000, RangAffiche, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponseTrvAvant2000, Texte, &TypeInfo_TypeChaineCourte30));
MK_TYPEINFO_RECORD(TypeNetInternetListeReponseVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetListeReponseVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponseVLMAvant11_0_0, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponseVLMAvant11_0_0, RangAffiche, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetListeReponseVLMAvant11_0_0, Texte, &TypeInfo_TypeChaineCourte31Ansi));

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
