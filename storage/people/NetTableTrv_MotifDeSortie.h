#pragma once
// Stored form of the reasons for which a pupil leaves the school
// (MOTIFDESORTIE, file ".MSE"). The current record is written field by
// field; bases below 20 kept short strings, and grades bases below 11 an
// aligned record of single-byte strings read as raw bytes. Older forms are
// read only. Layouts: storage/school-life/format-motifs.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_MotifDeSortie.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetMotifDeSortie {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetMotifDeSortie, MK_CHAMP(TypeNetMotifDeSortie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifDeSortie, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetMotifDeSortie, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetMotifDeSortie, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMotifDeSortie) == 16);

#pragma pack(push, 1)
// Every product below 20, 114 bytes.
struct TypeNetMotifDeSortieTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeSconet;
};
// Grades product below 11 (read raw), 60 bytes, no padding.
struct TypeNetMotifDeSortieVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte40Ansi LibelleLong;
  TypeChaineCourte10Ansi LibelleCourt;
  TypeChaineCourte3Ansi CodeSconet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMotifDeSortieTrvAvant20_0_0) == 114 &&
              offsetof(TypeNetMotifDeSortieTrvAvant20_0_0, LibelleLong) == 4 &&
              offsetof(TypeNetMotifDeSortieTrvAvant20_0_0, LibelleCourt) == 86 &&
              offsetof(TypeNetMotifDeSortieTrvAvant20_0_0, CodeSconet) == 108);
static_assert(sizeof(TypeNetMotifDeSortieVLMAvant11_0_0) == 60 &&
              offsetof(TypeNetMotifDeSortieVLMAvant11_0_0, LibelleLong) == 4 &&
              offsetof(TypeNetMotifDeSortieVLMAvant11_0_0, LibelleCourt) == 45 &&
              offsetof(TypeNetMotifDeSortieVLMAvant11_0_0, CodeSconet) == 56);
MK_TYPEINFO_RECORD(TypeNetMotifDeSortieTrvAvant20_0_0,
                   MK_CHAMP(TypeNetMotifDeSortieTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifDeSortieTrvAvant20_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMotifDeSortieTrvAvant20_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetMotifDeSortieTrvAvant20_0_0, CodeSconet, &TypeInfo_TypeChaineCourte2));
MK_TYPEINFO_RECORD(TypeNetMotifDeSortieVLMAvant11_0_0,
                   MK_CHAMP(TypeNetMotifDeSortieVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMotifDeSortieVLMAvant11_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetMotifDeSortieVLMAvant11_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetMotifDeSortieVLMAvant11_0_0, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi));

class TNetMotifDeSortie
    : public TNetXiTrvType<TypeMotifDeSortie, TypeNetMotifDeSortie, &TypeInfo_TypeNetMotifDeSortie> {
  MK_CLASSE(TNetMotifDeSortie);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMotifDeSortie& ANet, TypeMotifDeSortie& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMotifDeSortie& AArticle, TypeNetMotifDeSortie& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMotifDeSortieTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeMotifDeSortie, TypeNetMotifDeSortieTrvAvant20_0_0,
                                 &TypeInfo_TypeNetMotifDeSortieTrvAvant20_0_0> {
  MK_CLASSE(TNetMotifDeSortieTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifDeSortieTrvAvant20_0_0& ANet, TypeMotifDeSortie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifDeSortieVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMotifDeSortie, TypeNetMotifDeSortieVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMotifDeSortieVLMAvant11_0_0> {
  MK_CLASSE(TNetMotifDeSortieVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifDeSortieVLMAvant11_0_0& ANet, TypeMotifDeSortie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurMotifDeSortie {
 public:
  // MOTIFDESORTIE, stored from 20.0.0.0 in the integrated base, from
  // 10.0.0.0 in the grades product and in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
