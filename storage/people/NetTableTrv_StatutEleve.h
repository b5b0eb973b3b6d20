#pragma once
// Stored form of the pupils' statuses (STATUTELEVE, file ".STE"). The
// current record is written field by field; every base below 20 kept a raw
// record with short strings, and the grades product below 11 an aligned one
// with single-byte strings; both read only. No reference, no default row.
// Layouts: storage/people/format-statuts.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_StatutEleve.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetStatutEleve {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetStatutEleve, MK_CHAMP(TypeNetStatutEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatutEleve, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetStatutEleve, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetStatutEleve, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetStatutEleve) == 16);

#pragma pack(push, 1)
// Every product below 20, 114 bytes.
struct TypeNetStatutEleveTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeSconet;
};
#pragma pack(pop)
// Grades product below 11 (aligned, read raw), 60 bytes.
struct TypeNetStatutEleveVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte40Ansi LibelleLong;
  TypeChaineCourte10Ansi LibelleCourt;
  TypeChaineCourte3Ansi CodeSconet;
};
static_assert(sizeof(TypeNetStatutEleveTrvAvant20_0_0) == 114 &&
              offsetof(TypeNetStatutEleveTrvAvant20_0_0, LibelleCourt) == 86 &&
              offsetof(TypeNetStatutEleveTrvAvant20_0_0, CodeSconet) == 108);
static_assert(sizeof(TypeNetStatutEleveVLMAvantTarvik) == 60 &&
              offsetof(TypeNetStatutEleveVLMAvantTarvik, LibelleLong) == 4 &&
              offsetof(TypeNetStatutEleveVLMAvantTarvik, LibelleCourt) == 45 &&
              offsetof(TypeNetStatutEleveVLMAvantTarvik, CodeSconet) == 56);
MK_TYPEINFO_RECORD(TypeNetStatutEleveTrvAvant20_0_0,
                   MK_CHAMP(TypeNetStatutEleveTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatutEleveTrvAvant20_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetStatutEleveTrvAvant20_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetStatutEleveTrvAvant20_0_0, CodeSconet, &TypeInfo_TypeChaineCourte2));
MK_TYPEINFO_RECORD(TypeNetStatutEleveVLMAvantTarvik,
                   MK_CHAMP(TypeNetStatutEleveVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatutEleveVLMAvantTarvik, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetStatutEleveVLMAvantTarvik, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetStatutEleveVLMAvantTarvik, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi));

// Every field copied both ways.
class TNetStatutEleve : public TNetXiTrvType<TypeStatutEleve, TypeNetStatutEleve, &TypeInfo_TypeNetStatutEleve> {
  MK_CLASSE(TNetStatutEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetStatutEleve& ANet, TypeStatutEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeStatutEleve& AArticle, TypeNetStatutEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Every field copied from its short string.
class TNetStatutEleveTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeStatutEleve, TypeNetStatutEleveTrvAvant20_0_0,
                                 &TypeInfo_TypeNetStatutEleveTrvAvant20_0_0> {
  MK_CLASSE(TNetStatutEleveTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatutEleveTrvAvant20_0_0& ANet, TypeStatutEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Every field copied from its single-byte string (system code page).
class TNetStatutEleveAvantTarvik
    : public TNetXiTrvTypeAncien<TypeStatutEleve, TypeNetStatutEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetStatutEleveVLMAvantTarvik> {
  MK_CLASSE(TNetStatutEleveAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatutEleveVLMAvantTarvik& ANet, TypeStatutEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurStatutEleve {
 public:
  // STATUTELEVE (".STE"), stored from 20.0.0.0 in the integrated base, from
  // 10.0.0.0 in the grades product and in every version of the others; the
  // grades product below 11, then every base below 20, read their older
  // records. No default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
