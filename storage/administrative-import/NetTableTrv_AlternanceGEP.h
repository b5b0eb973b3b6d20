#pragma once
// Stored form of the week alternations of the administrative import
// (ALTERNANCEGEP, in the base's main file). The current record is written
// field by field; bases below 20 kept a packed record of short strings, the
// timetable product below 16 the same followed by a flag that is not read.
// Layouts and examples: storage/timetable/format-alternances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte1.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/administrative-import/TableTrv_AlternanceGEP.h"

class TNetBase;

// Current record, 24 bytes as stored (each text counts 4).
struct TypeNetAlternanceGEP {
  uint32_t Ident;
  Chaine Code;
  uint32_t Numerateur;
  Chaine CodeOfficiel;
  Chaine LibelleCourt;
  Chaine LibelleLong;
};
MK_TYPEINFO_RECORD(TypeNetAlternanceGEP, MK_CHAMP(TypeNetAlternanceGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceGEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetAlternanceGEP, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceGEP, CodeOfficiel, &TypeInfo_String),
                   MK_CHAMP(TypeNetAlternanceGEP, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetAlternanceGEP, LibelleLong, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAlternanceGEP) == 24);

#pragma pack(push, 1)
// Every product below 20 (but the timetable product below 16), 124 bytes.
struct TypeNetAlternanceGEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  uint32_t Numerateur;
  TypeChaineCourte1 CodeOfficiel;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte40 LibelleLong;
};
// Timetable product below 16, 125 bytes.
struct TypeNetAlternanceGEPQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  uint32_t Numerateur;
  TypeChaineCourte1 CodeOfficiel;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte40 LibelleLong;
  Boolean Traite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAlternanceGEPTrvAvant2000) == 124 &&
              offsetof(TypeNetAlternanceGEPTrvAvant2000, Numerateur) == 12 &&
              offsetof(TypeNetAlternanceGEPTrvAvant2000, CodeOfficiel) == 16 &&
              offsetof(TypeNetAlternanceGEPTrvAvant2000, LibelleCourt) == 20 &&
              offsetof(TypeNetAlternanceGEPTrvAvant2000, LibelleLong) == 42);
static_assert(sizeof(TypeNetAlternanceGEPQELAvant1600) == 125 &&
              offsetof(TypeNetAlternanceGEPQELAvant1600, LibelleLong) == 42 &&
              offsetof(TypeNetAlternanceGEPQELAvant1600, Traite) == 124);
MK_TYPEINFO_RECORD(TypeNetAlternanceGEPTrvAvant2000,
                   MK_CHAMP(TypeNetAlternanceGEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceGEPTrvAvant2000, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetAlternanceGEPTrvAvant2000, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceGEPTrvAvant2000, CodeOfficiel, &TypeInfo_TypeChaineCourte1),
                   MK_CHAMP(TypeNetAlternanceGEPTrvAvant2000, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetAlternanceGEPTrvAvant2000, LibelleLong, &TypeInfo_TypeChaineCourte40));
MK_TYPEINFO_RECORD(TypeNetAlternanceGEPQELAvant1600,
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, CodeOfficiel, &TypeInfo_TypeChaineCourte1),
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetAlternanceGEPQELAvant1600, Traite, &TypeInfo_Boolean));

class TNetAlternanceGEP
    : public TNetXiTrvType<TypeAlternanceGEP, TypeNetAlternanceGEP, &TypeInfo_TypeNetAlternanceGEP> {
  MK_CLASSE(TNetAlternanceGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAlternanceGEP& ANet, TypeAlternanceGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAlternanceGEP& AArticle, TypeNetAlternanceGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAlternanceGEPTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeAlternanceGEP, TypeNetAlternanceGEPTrvAvant2000,
                                 &TypeInfo_TypeNetAlternanceGEPTrvAvant2000> {
  MK_CLASSE(TNetAlternanceGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAlternanceGEPTrvAvant2000& ANet, TypeAlternanceGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAlternanceGEPQELAvant1600
    : public TNetXiTrvTypeAncien<TypeAlternanceGEP, TypeNetAlternanceGEPQELAvant1600,
                                 &TypeInfo_TypeNetAlternanceGEPQELAvant1600> {
  MK_CLASSE(TNetAlternanceGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAlternanceGEPQELAvant1600& ANet, TypeAlternanceGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAlternanceGEP {
 public:
  // ALTERNANCEGEP, in the main file, stored from 20.0.0.0 in the
  // integrated base, from 12.0.0.0 in the grades product and in every
  // version of the others; the timetable product below 16, then any product
  // below 20, read the older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
