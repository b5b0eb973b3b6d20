#pragma once
// Stored form of the kinds of additional staff hours (AHE, in the base's
// main file). The current record is written field by field; every product
// below 20 kept the texts in wide short strings (120 packed bytes), read
// only. Layouts and examples:
// storage/school-life/format-infirmerie-personnel-previsionnel.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_AHE.h"

class TNetBase;

// Current record, 18 bytes as stored (each text counts 4).
struct TypeNetAHE {
  uint32_t Ident;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleLong;
  TypeGenreAHE Genre;
  Boolean DepuisGEP;
};
MK_TYPEINFO_RECORD(TypeNetAHE, MK_CHAMP(TypeNetAHE, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAHE, Code, &TypeInfo_String), MK_CHAMP(TypeNetAHE, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAHE, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetAHE, Genre, &TypeInfo_TypeGenreAHE),
                   MK_CHAMP(TypeNetAHE, DepuisGEP, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAHE) == 18);

#pragma pack(push, 1)
// Every product below 20, 120 bytes.
struct TypeNetAHETRVAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte4 Code;
  TypeChaineCourte10 Libelle;
  TypeChaineCourte40 LibelleLong;
  TypeGenreAHE Genre;
  Boolean DepuisGEP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAHETRVAvant20_0_0) == 120 && offsetof(TypeNetAHETRVAvant20_0_0, Code) == 4 &&
              offsetof(TypeNetAHETRVAvant20_0_0, Libelle) == 14 &&
              offsetof(TypeNetAHETRVAvant20_0_0, LibelleLong) == 36 &&
              offsetof(TypeNetAHETRVAvant20_0_0, Genre) == 118 && offsetof(TypeNetAHETRVAvant20_0_0, DepuisGEP) == 119);
MK_TYPEINFO_RECORD(TypeNetAHETRVAvant20_0_0, MK_CHAMP(TypeNetAHETRVAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAHETRVAvant20_0_0, Code, &TypeInfo_TypeChaineCourte4),
                   MK_CHAMP(TypeNetAHETRVAvant20_0_0, Libelle, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetAHETRVAvant20_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetAHETRVAvant20_0_0, Genre, &TypeInfo_TypeGenreAHE),
                   MK_CHAMP(TypeNetAHETRVAvant20_0_0, DepuisGEP, &TypeInfo_Boolean));

// A genre beyond the known ones is reported and read as Etablissement.
class TNetAHE : public TNetXiTrvType<TypeAHE, TypeNetAHE, &TypeInfo_TypeNetAHE> {
  MK_CLASSE(TNetAHE);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAHE& ANet, TypeAHE& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAHE& AArticle, TypeNetAHE& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetAHETRVAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeAHE, TypeNetAHETRVAvant20_0_0, &TypeInfo_TypeNetAHETRVAvant20_0_0> {
  MK_CLASSE(TNetAHETRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAHETRVAvant20_0_0& ANet, TypeAHE& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurAHE {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the others; any
  // product below 20 reads the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
