#pragma once
// Stored form of the kinship links between a pupil and a guardian
// (LIENPARENTE, file ".LPA"). The current record is written field by field;
// bases below 20 kept short strings, and grades bases below 11 an aligned
// record of single-byte strings read as raw bytes. Older forms are read
// only. Layouts: storage/people/format-responsables.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_LienParente.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetLienParente {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetLienParente, MK_CHAMP(TypeNetLienParente, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLienParente, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetLienParente, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetLienParente, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLienParente) == 16);

#pragma pack(push, 1)
// Every product below 20, 112 bytes.
struct TypeNetLienParenteTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte1 CodeSconet;
};
// Grades product below 11 (read raw), 60 bytes, no padding.
struct TypeNetLienParenteVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte40Ansi LibelleLong;
  TypeChaineCourte10Ansi LibelleCourt;
  TypeChaineCourte3Ansi CodeSconet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetLienParenteTrvAvant2000) == 112 &&
              offsetof(TypeNetLienParenteTrvAvant2000, LibelleLong) == 4 &&
              offsetof(TypeNetLienParenteTrvAvant2000, LibelleCourt) == 86 &&
              offsetof(TypeNetLienParenteTrvAvant2000, CodeSconet) == 108);
static_assert(sizeof(TypeNetLienParenteVLMAvant11_0_0) == 60 &&
              offsetof(TypeNetLienParenteVLMAvant11_0_0, LibelleLong) == 4 &&
              offsetof(TypeNetLienParenteVLMAvant11_0_0, LibelleCourt) == 45 &&
              offsetof(TypeNetLienParenteVLMAvant11_0_0, CodeSconet) == 56);
MK_TYPEINFO_RECORD(TypeNetLienParenteTrvAvant2000, MK_CHAMP(TypeNetLienParenteTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLienParenteTrvAvant2000, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetLienParenteTrvAvant2000, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetLienParenteTrvAvant2000, CodeSconet, &TypeInfo_TypeChaineCourte1));
MK_TYPEINFO_RECORD(TypeNetLienParenteVLMAvant11_0_0,
                   MK_CHAMP(TypeNetLienParenteVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLienParenteVLMAvant11_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetLienParenteVLMAvant11_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetLienParenteVLMAvant11_0_0, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi));

class TNetLienParente : public TNetXiTrvType<TypeLienParente, TypeNetLienParente, &TypeInfo_TypeNetLienParente> {
  MK_CLASSE(TNetLienParente);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetLienParente& ANet, TypeLienParente& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeLienParente& AArticle, TypeNetLienParente& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetLienParenteTrvAvant2000 : public TNetXiTrvTypeAncien<TypeLienParente, TypeNetLienParenteTrvAvant2000,
                                                               &TypeInfo_TypeNetLienParenteTrvAvant2000> {
  MK_CLASSE(TNetLienParenteTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLienParenteTrvAvant2000& ANet, TypeLienParente& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLienParenteVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeLienParente, TypeNetLienParenteVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetLienParenteVLMAvant11_0_0> {
  MK_CLASSE(TNetLienParenteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLienParenteVLMAvant11_0_0& ANet, TypeLienParente& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurLienParente {
 public:
  // LIENPARENTE, stored from 20.0.0.0 in the integrated base, from 14.0.0.0
  // in the timetable product and from 10.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
