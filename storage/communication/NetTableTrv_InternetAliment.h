#pragma once
// Stored form of the dishes of the canteen meals (INTERNETALIMENT, file
// ".IAL"). The current record is written field by field; every product
// below 20 kept the name in a short string, the grades product below 11 in
// an aligned raw record with a single-byte short string (read only).
// Layouts: storage/communication/format-agenda-menus.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetAliment.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetInternetAliment {
  uint32_t Ident;
  Chaine Nom;
  uint8_t Plat;
};
MK_TYPEINFO_RECORD(TypeNetInternetAliment, MK_CHAMP(TypeNetInternetAliment, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetAliment, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetAliment, Plat, &TypeInfo_Byte));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetAliment) == 9);

#pragma pack(push, 1)
// Every product below 20, 207 bytes.
struct TypeNetInternetAlimentTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte100 Nom;
  uint8_t Plat;
};
// Grades product below 11 (read raw), 108 bytes, aligned as written. The
// name is a single-byte short string of capacity 100.
struct TypeNetInternetAlimentVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Nom[101];
  uint8_t Plat;
  uint8_t Bourrage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetAlimentTrvAvant2000) == 207 &&
              offsetof(TypeNetInternetAlimentTrvAvant2000, Plat) == 206);
static_assert(sizeof(TypeNetInternetAlimentVLMAvant11_0_0) == 108 &&
              offsetof(TypeNetInternetAlimentVLMAvant11_0_0, Plat) == 105);
MK_TYPEINFO_RECORD(TypeNetInternetAlimentTrvAvant2000,
                   MK_CHAMP(TypeNetInternetAlimentTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetAlimentTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte100),
                   MK_CHAMP(TypeNetInternetAlimentTrvAvant2000, Plat, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetInternetAlimentVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetAlimentVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetAlimentVLMAvant11_0_0, Nom, &TypeInfo_Octets101),
                   MK_CHAMP(TypeNetInternetAlimentVLMAvant11_0_0, Plat, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetAlimentVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets2));

// Plain copies; an unknown course is reported and read as a starter.
// Nothing for a deletion command.
class TNetInternetAliment
    : public TNetXiTrvType<TypeInternetAliment, TypeNetInternetAliment, &TypeInfo_TypeNetInternetAliment> {
  MK_CLASSE(TNetInternetAliment);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetAliment& ANet, TypeInternetAliment& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetAliment& AArticle, TypeNetInternetAliment& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInternetAlimentTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeInternetAliment, TypeNetInternetAlimentTrvAvant2000,
                                 &TypeInfo_TypeNetInternetAlimentTrvAvant2000> {
  MK_CLASSE(TNetInternetAlimentTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetAlimentTrvAvant2000& ANet, TypeInternetAliment& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInternetAlimentVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetAliment, TypeNetInternetAlimentVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetAlimentVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetAlimentVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetAlimentVLMAvant11_0_0& ANet, TypeInternetAliment& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetAliment {
 public:
  // ".IAL", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
