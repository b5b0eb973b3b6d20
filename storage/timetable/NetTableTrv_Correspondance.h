#pragma once
// Stored form of the pairings of timetable-product labels with rows of the
// grades product (CORRESPONDANCE, file ".COR"). The current record is
// written field by field; grades bases below 20 kept short strings, those
// below 11 an aligned record of length-prefixed strings read as raw bytes.
// IdentVLM is a grades-product number, copied as it is.
// Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_Correspondance.h"

class TNetBase;

// Current record, 17 bytes as stored (each text counts 4).
struct TypeNetCorrespondance {
  uint32_t Ident;
  uint32_t IdentVLM;
  Chaine Libelle1QeL;
  Chaine Libelle2QeL;
  uint8_t Genre;  // TypeCorrespondanceRessourceQeL
};
MK_TYPEINFO_RECORD(TypeNetCorrespondance, MK_CHAMP(TypeNetCorrespondance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondance, IdentVLM, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondance, Libelle1QeL, &TypeInfo_String),
                   MK_CHAMP(TypeNetCorrespondance, Libelle2QeL, &TypeInfo_String),
                   MK_CHAMP(TypeNetCorrespondance, Genre, &TypeInfo_Byte));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCorrespondance) == 17);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 113 bytes.
struct TypeNetCorrespondanceVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentVLM;
  TypeChaineCourte25 Libelle1QeL;
  TypeChaineCourte25 Libelle2QeL;
  uint8_t Genre;
};
// Grades product below 11 (read raw), 64 bytes.
struct TypeNetCorrespondanceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentVLM;
  TypeChaineCourteNAnsi<25> Libelle1QeL;
  TypeChaineCourteNAnsi<25> Libelle2QeL;
  uint8_t Genre;
  uint8_t Bourrage[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCorrespondanceVLMAvantTarvik) == 113 &&
              offsetof(TypeNetCorrespondanceVLMAvantTarvik, Libelle2QeL) == 60 &&
              offsetof(TypeNetCorrespondanceVLMAvantTarvik, Genre) == 112);
static_assert(sizeof(TypeNetCorrespondanceVLMAvant11_0_0) == 64 &&
              offsetof(TypeNetCorrespondanceVLMAvant11_0_0, Libelle2QeL) == 34 &&
              offsetof(TypeNetCorrespondanceVLMAvant11_0_0, Genre) == 60);
MK_TYPEINFO_RECORD(TypeNetCorrespondanceVLMAvantTarvik,
                   MK_CHAMP(TypeNetCorrespondanceVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvantTarvik, IdentVLM, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvantTarvik, Libelle1QeL, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvantTarvik, Libelle2QeL, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvantTarvik, Genre, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetCorrespondanceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetCorrespondanceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvant11_0_0, IdentVLM, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvant11_0_0, Libelle1QeL, &TypeInfo_ChaineCourteAnsiStockee25),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvant11_0_0, Libelle2QeL, &TypeInfo_ChaineCourteAnsiStockee25),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvant11_0_0, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetCorrespondanceVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3));

// The genre byte is checked while reading: an unknown value reads as the
// first genre and is reported.
class TNetCorrespondance
    : public TNetXiTrvType<TypeCorrespondance, TypeNetCorrespondance, &TypeInfo_TypeNetCorrespondance> {
  MK_CLASSE(TNetCorrespondance);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCorrespondance& ANet, TypeCorrespondance& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCorrespondance& AArticle, TypeNetCorrespondance& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetCorrespondanceVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCorrespondance, TypeNetCorrespondanceVLMAvantTarvik,
                                 &TypeInfo_TypeNetCorrespondanceVLMAvantTarvik> {
  MK_CLASSE(TNetCorrespondanceVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCorrespondanceVLMAvantTarvik& ANet, TypeCorrespondance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetCorrespondanceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCorrespondance, TypeNetCorrespondanceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCorrespondanceVLMAvant11_0_0> {
  MK_CLASSE(TNetCorrespondanceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCorrespondanceVLMAvant11_0_0& ANet, TypeCorrespondance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCorrespondance {
 public:
  // CORRESPONDANCE, stored from 20.0.0.0 in the integrated base and the
  // timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
