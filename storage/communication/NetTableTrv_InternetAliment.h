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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetAliment.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInternetAliment(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(uint8_t, Plat, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetAliment, 9);

// Every product below 20, 207 bytes.
#define MK_CHAMPS_TypeNetInternetAlimentTrvAvant2000(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(TypeChaineCourte100, Nom, &TypeInfo_TypeChaineCourte100, Main) \
  CHAMP(uint8_t, Plat, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetAlimentTrvAvant2000, 207);
// Grades product below 11 (read raw), 108 bytes, aligned as written. The
// name is a single-byte short string of capacity 100.
#define MK_CHAMPS_TypeNetInternetAlimentVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint8_t[101], Nom, &TypeInfo_Octets101, Main)         \
  CHAMP(uint8_t, Plat, &TypeInfo_Byte, Main)                  \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetAlimentVLMAvant11_0_0, 108);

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
