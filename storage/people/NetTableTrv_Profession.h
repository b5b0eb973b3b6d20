#pragma once
// Stored form of the guardians' professions (PROFESSION, file ".PON"). The
// current record is written field by field; bases below 20 kept short
// strings (the timetable product below 16 named the code CodeGEP), and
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
#include "tables/people/TableTrv_Profession.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetProfession {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetProfession, MK_CHAMP(TypeNetProfession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfession, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfession, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfession, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProfession) == 16);

#pragma pack(push, 1)
// Every product below 20, 114 bytes.
struct TypeNetProfessionTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeSconet;
};
// Timetable product below 16, 114 bytes: the same, the code named CodeGEP.
struct TypeNetProfessionQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeGEP;
};
// Grades product below 11 (read raw), 60 bytes, no padding.
struct TypeNetProfessionVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte40Ansi LibelleLong;
  TypeChaineCourte10Ansi LibelleCourt;
  TypeChaineCourte3Ansi CodeSconet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetProfessionTrvAvant2000) == 114 &&
              offsetof(TypeNetProfessionTrvAvant2000, LibelleLong) == 4 &&
              offsetof(TypeNetProfessionTrvAvant2000, LibelleCourt) == 86 &&
              offsetof(TypeNetProfessionTrvAvant2000, CodeSconet) == 108);
static_assert(sizeof(TypeNetProfessionQELAvant1600) == 114 && offsetof(TypeNetProfessionQELAvant1600, CodeGEP) == 108);
static_assert(sizeof(TypeNetProfessionVLMAvant11_0_0) == 60 &&
              offsetof(TypeNetProfessionVLMAvant11_0_0, LibelleLong) == 4 &&
              offsetof(TypeNetProfessionVLMAvant11_0_0, LibelleCourt) == 45 &&
              offsetof(TypeNetProfessionVLMAvant11_0_0, CodeSconet) == 56);
MK_TYPEINFO_RECORD(TypeNetProfessionTrvAvant2000, MK_CHAMP(TypeNetProfessionTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfessionTrvAvant2000, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetProfessionTrvAvant2000, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProfessionTrvAvant2000, CodeSconet, &TypeInfo_TypeChaineCourte2));
MK_TYPEINFO_RECORD(TypeNetProfessionQELAvant1600, MK_CHAMP(TypeNetProfessionQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfessionQELAvant1600, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetProfessionQELAvant1600, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProfessionQELAvant1600, CodeGEP, &TypeInfo_TypeChaineCourte2));
MK_TYPEINFO_RECORD(TypeNetProfessionVLMAvant11_0_0,
                   MK_CHAMP(TypeNetProfessionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfessionVLMAvant11_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetProfessionVLMAvant11_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetProfessionVLMAvant11_0_0, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi));

class TNetProfession : public TNetXiTrvType<TypeProfession, TypeNetProfession, &TypeInfo_TypeNetProfession> {
  MK_CLASSE(TNetProfession);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfession& ANet, TypeProfession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfession& AArticle, TypeNetProfession& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetProfessionTrvAvant2000 : public TNetXiTrvTypeAncien<TypeProfession, TypeNetProfessionTrvAvant2000,
                                                              &TypeInfo_TypeNetProfessionTrvAvant2000> {
  MK_CLASSE(TNetProfessionTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfessionTrvAvant2000& ANet, TypeProfession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfessionQELAvant1600 : public TNetXiTrvTypeAncien<TypeProfession, TypeNetProfessionQELAvant1600,
                                                              &TypeInfo_TypeNetProfessionQELAvant1600> {
  MK_CLASSE(TNetProfessionQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfessionQELAvant1600& ANet, TypeProfession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfessionVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeProfession, TypeNetProfessionVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetProfessionVLMAvant11_0_0> {
  MK_CLASSE(TNetProfessionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfessionVLMAvant11_0_0& ANet, TypeProfession& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurProfession {
 public:
  // PROFESSION, stored from 20.0.0.0 in the integrated base, in every
  // version of the timetable product and from 10.0.0.0 in the grades
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
