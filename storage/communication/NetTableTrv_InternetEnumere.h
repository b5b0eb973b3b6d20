#pragma once
// Stored form of the lists of choices of the news questions
// (INTERNETENUMERE, file ".IEN"). The current record is written field by
// field; every product below 20 kept the name in a short string, the
// grades product below 11 in a single-byte short string (read only).
// Layouts: storage/communication/format-actualites-questionnaires.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetEnumere.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetInternetEnumere {
  uint32_t Ident;
  Chaine Nom;
  Boolean ChoixMultiple;
};
MK_TYPEINFO_RECORD(TypeNetInternetEnumere, MK_CHAMP(TypeNetInternetEnumere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEnumere, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetEnumere, ChoixMultiple, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetEnumere) == 9);

#pragma pack(push, 1)
// Every product below 20, 47 bytes.
struct TypeNetInternetEnumereTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte20 Nom;
  Boolean ChoixMultiple;
};
// Grades product below 11 (read raw), 28 bytes, aligned as written.
struct TypeNetInternetEnumereVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte20Ansi Nom;
  Boolean ChoixMultiple;
  uint8_t Bourrage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetEnumereTrvAvant2000) == 47 &&
              offsetof(TypeNetInternetEnumereTrvAvant2000, ChoixMultiple) == 46);
static_assert(sizeof(TypeNetInternetEnumereVLMAvant11_0_0) == 28 &&
              offsetof(TypeNetInternetEnumereVLMAvant11_0_0, ChoixMultiple) == 25);
MK_TYPEINFO_RECORD(TypeNetInternetEnumereTrvAvant2000,
                   MK_CHAMP(TypeNetInternetEnumereTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEnumereTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetInternetEnumereTrvAvant2000, ChoixMultiple, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetInternetEnumereVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetEnumereVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEnumereVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte20Ansi),
                   MK_CHAMP(TypeNetInternetEnumereVLMAvant11_0_0, ChoixMultiple, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEnumereVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets2));

// Plain copies; nothing for a deletion command.
class TNetInternetEnumere
    : public TNetXiTrvType<TypeInternetEnumere, TypeNetInternetEnumere, &TypeInfo_TypeNetInternetEnumere> {
  MK_CLASSE(TNetInternetEnumere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetEnumere& ANet, TypeInternetEnumere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetEnumere& AArticle, TypeNetInternetEnumere& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInternetEnumereTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeInternetEnumere, TypeNetInternetEnumereTrvAvant2000,
                                 &TypeInfo_TypeNetInternetEnumereTrvAvant2000> {
  MK_CLASSE(TNetInternetEnumereTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetEnumereTrvAvant2000& ANet, TypeInternetEnumere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInternetEnumereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetEnumere, TypeNetInternetEnumereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetEnumereVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetEnumereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetEnumereVLMAvant11_0_0& ANet, TypeInternetEnumere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetEnumere {
 public:
  // ".IEN", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
