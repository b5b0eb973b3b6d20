#pragma once
// Stored form of the canteen meals of the web spaces (INTERNETREPAS, file
// ".IRE"): one per date. The current record is written field by field;
// every product below 20 kept the name in a short string, the grades
// product below 11 in an aligned raw record with a single-byte short string
// (read only). Layouts: storage/communication/format-agenda-menus.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetRepas.h"

class TNetBase;

// Current record, 17 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInternetRepas(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)  \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)        \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetRepas, 17);

// Every product below 20, 315 bytes.
#define MK_CHAMPS_TypeNetInternetRepasTrvAvant2000(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                   \
  CHAMP(TypeChaineCourte150, Nom, &TypeInfo_TypeChaineCourte150, Main) \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetRepasTrvAvant2000, 315);
// Grades product below 11 (read raw), 168 bytes, aligned as written. The
// name is a single-byte short string of capacity 150.
#define MK_CHAMPS_TypeNetInternetRepasVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint8_t[4], Bourrage, &TypeInfo_Octets4, Aucune)    \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)        \
  CHAMP(uint8_t[151], Nom, &TypeInfo_Octets151, Main)       \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetRepasVLMAvant11_0_0, 168);

// Plain copies; nothing for a deletion command.
class TNetInternetRepas
    : public TNetXiTrvType<TypeInternetRepas, TypeNetInternetRepas, &TypeInfo_TypeNetInternetRepas> {
  MK_CLASSE(TNetInternetRepas);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetRepas& ANet, TypeInternetRepas& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetRepas& AArticle, TypeNetInternetRepas& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInternetRepasTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeInternetRepas, TypeNetInternetRepasTrvAvant2000,
                                 &TypeInfo_TypeNetInternetRepasTrvAvant2000> {
  MK_CLASSE(TNetInternetRepasTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRepasTrvAvant2000& ANet, TypeInternetRepas& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInternetRepasVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRepas, TypeNetInternetRepasVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRepasVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetRepasVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRepasVLMAvant11_0_0& ANet, TypeInternetRepas& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetRepas {
 public:
  // ".IRE", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
