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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetEnumere.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInternetEnumere(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(Boolean, ChoixMultiple, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetEnumere, 9);

// Every product below 20, 47 bytes.
#define MK_CHAMPS_TypeNetInternetEnumereTrvAvant2000(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(TypeChaineCourte20, Nom, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(Boolean, ChoixMultiple, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetEnumereTrvAvant2000, 47);
// Grades product below 11 (read raw), 28 bytes, aligned as written.
#define MK_CHAMPS_TypeNetInternetEnumereVLMAvant11_0_0(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte20Ansi, Nom, &TypeInfo_TypeChaineCourte20Ansi, Main) \
  CHAMP(Boolean, ChoixMultiple, &TypeInfo_Boolean, Copie)                    \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetEnumereVLMAvant11_0_0, 28);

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
