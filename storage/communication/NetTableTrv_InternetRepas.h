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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetRepas.h"

class TNetBase;

// Current record, 17 bytes as stored (the text counts 4).
struct TypeNetInternetRepas {
  uint32_t Ident;
  TDateTime Date;
  Chaine Nom;
  Boolean Publie;
};
MK_TYPEINFO_RECORD(TypeNetInternetRepas, MK_CHAMP(TypeNetInternetRepas, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRepas, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetRepas, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetRepas, Publie, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetRepas) == 17);

#pragma pack(push, 1)
// Every product below 20, 315 bytes.
struct TypeNetInternetRepasTrvAvant2000 {
  uint32_t Ident;
  TDateTime Date;
  TypeChaineCourte150 Nom;
  Boolean Publie;
};
// Grades product below 11 (read raw), 168 bytes, aligned as written. The
// name is a single-byte short string of capacity 150.
struct TypeNetInternetRepasVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Bourrage[4];
  TDateTime Date;
  uint8_t Nom[151];
  Boolean Publie;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetRepasTrvAvant2000) == 315 &&
              offsetof(TypeNetInternetRepasTrvAvant2000, Nom) == 12 &&
              offsetof(TypeNetInternetRepasTrvAvant2000, Publie) == 314);
static_assert(sizeof(TypeNetInternetRepasVLMAvant11_0_0) == 168 &&
              offsetof(TypeNetInternetRepasVLMAvant11_0_0, Date) == 8 &&
              offsetof(TypeNetInternetRepasVLMAvant11_0_0, Nom) == 16 &&
              offsetof(TypeNetInternetRepasVLMAvant11_0_0, Publie) == 167);
MK_TYPEINFO_RECORD(TypeNetInternetRepasTrvAvant2000,
                   MK_CHAMP(TypeNetInternetRepasTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRepasTrvAvant2000, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetRepasTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte150),
                   MK_CHAMP(TypeNetInternetRepasTrvAvant2000, Publie, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetInternetRepasVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetRepasVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRepasVLMAvant11_0_0, Bourrage, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetInternetRepasVLMAvant11_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetRepasVLMAvant11_0_0, Nom, &TypeInfo_Octets151),
                   MK_CHAMP(TypeNetInternetRepasVLMAvant11_0_0, Publie, &TypeInfo_Boolean));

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
