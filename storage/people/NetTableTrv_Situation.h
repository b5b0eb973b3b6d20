#pragma once
// Stored form of the guardians' family situations (SITUATION, file
// ".SIT"). The current record is written field by field; the timetable
// product below 16 and the grades product below 12 kept short strings, and
// grades bases below 11 an aligned record of single-byte strings read as
// raw bytes. Older forms are read only.
// Layouts: storage/people/format-responsables.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_Situation.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetSituation {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetSituation, MK_CHAMP(TypeNetSituation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSituation, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetSituation, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetSituation, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSituation) == 16);

#pragma pack(push, 1)
// Grades product from 11 to below 12, 112 bytes.
struct TypeNetSituationVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte1 CodeSconet;
};
// Grades product below 11 (read raw), 60 bytes, no padding.
struct TypeNetSituationVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte40Ansi LibelleLong;
  TypeChaineCourte10Ansi LibelleCourt;
  TypeChaineCourte3Ansi CodeSconet;
};
// Timetable product below 16, 114 bytes.
struct TypeNetSituationQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeSconet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSituationVLMAvant12_0_0) == 112 &&
              offsetof(TypeNetSituationVLMAvant12_0_0, LibelleLong) == 4 &&
              offsetof(TypeNetSituationVLMAvant12_0_0, LibelleCourt) == 86 &&
              offsetof(TypeNetSituationVLMAvant12_0_0, CodeSconet) == 108);
static_assert(sizeof(TypeNetSituationQELAvant1600) == 114 && offsetof(TypeNetSituationQELAvant1600, CodeSconet) == 108);
static_assert(sizeof(TypeNetSituationVLMAvant11_0_0) == 60 &&
              offsetof(TypeNetSituationVLMAvant11_0_0, LibelleLong) == 4 &&
              offsetof(TypeNetSituationVLMAvant11_0_0, LibelleCourt) == 45 &&
              offsetof(TypeNetSituationVLMAvant11_0_0, CodeSconet) == 56);
MK_TYPEINFO_RECORD(TypeNetSituationVLMAvant12_0_0, MK_CHAMP(TypeNetSituationVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSituationVLMAvant12_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetSituationVLMAvant12_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetSituationVLMAvant12_0_0, CodeSconet, &TypeInfo_TypeChaineCourte1));
MK_TYPEINFO_RECORD(TypeNetSituationQELAvant1600, MK_CHAMP(TypeNetSituationQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSituationQELAvant1600, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetSituationQELAvant1600, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetSituationQELAvant1600, CodeSconet, &TypeInfo_TypeChaineCourte2));
MK_TYPEINFO_RECORD(TypeNetSituationVLMAvant11_0_0, MK_CHAMP(TypeNetSituationVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSituationVLMAvant11_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetSituationVLMAvant11_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetSituationVLMAvant11_0_0, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi));

class TNetSituation : public TNetXiTrvType<TypeSituation, TypeNetSituation, &TypeInfo_TypeNetSituation> {
  MK_CLASSE(TNetSituation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSituation& ANet, TypeSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSituation& AArticle, TypeNetSituation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSituationVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeSituation, TypeNetSituationVLMAvant12_0_0,
                                                               &TypeInfo_TypeNetSituationVLMAvant12_0_0> {
  MK_CLASSE(TNetSituationVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSituationVLMAvant12_0_0& ANet, TypeSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSituationQELAvant1600
    : public TNetXiTrvTypeAncien<TypeSituation, TypeNetSituationQELAvant1600, &TypeInfo_TypeNetSituationQELAvant1600> {
  MK_CLASSE(TNetSituationQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSituationQELAvant1600& ANet, TypeSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSituationVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeSituation, TypeNetSituationVLMAvant11_0_0,
                                                               &TypeInfo_TypeNetSituationVLMAvant11_0_0> {
  MK_CLASSE(TNetSituationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSituationVLMAvant11_0_0& ANet, TypeSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurSituation {
 public:
  // SITUATION, stored from 20.0.0.0 in the integrated base and in every
  // version of the timetable and grades products; the integrated base
  // below 20 already had the current record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
