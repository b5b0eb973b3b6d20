#pragma once
// Stored form of the provenances of pupils (PROVENANCE, file ".PRV"). The
// current record is written field by field; bases below 20 kept a record of
// short strings, and the grades product below 11 one of single-byte
// strings, read only. No default rows.
// Layouts and examples: storage/people/format-regimes-provenances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte1.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_Provenance.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetProvenance {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetProvenance, MK_CHAMP(TypeNetProvenance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProvenance, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetProvenance, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetProvenance, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProvenance) == 16);

#pragma pack(push, 1)
// Every product below 20 (but the grades product below 11), 112 bytes.
struct TypeNetProvenanceTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte1 CodeSconet;
};
// Grades product below 11 (read raw), 60 bytes.
struct TypeNetProvenanceAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte40Ansi LibelleLong;
  TypeChaineCourte10Ansi LibelleCourt;
  TypeChaineCourte3Ansi CodeGEP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetProvenanceTrvAvant2000) == 112 &&
              offsetof(TypeNetProvenanceTrvAvant2000, LibelleCourt) == 86 &&
              offsetof(TypeNetProvenanceTrvAvant2000, CodeSconet) == 108);
static_assert(sizeof(TypeNetProvenanceAvantTarvik) == 60 &&
              offsetof(TypeNetProvenanceAvantTarvik, LibelleCourt) == 45 &&
              offsetof(TypeNetProvenanceAvantTarvik, CodeGEP) == 56);
MK_TYPEINFO_RECORD(TypeNetProvenanceTrvAvant2000,
                   MK_CHAMP(TypeNetProvenanceTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProvenanceTrvAvant2000, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetProvenanceTrvAvant2000, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProvenanceTrvAvant2000, CodeSconet, &TypeInfo_TypeChaineCourte1));
MK_TYPEINFO_RECORD(TypeNetProvenanceAvantTarvik, MK_CHAMP(TypeNetProvenanceAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProvenanceAvantTarvik, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetProvenanceAvantTarvik, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetProvenanceAvantTarvik, CodeGEP, &TypeInfo_TypeChaineCourte3Ansi));

class TNetProvenance : public TNetXiTrvType<TypeProvenance, TypeNetProvenance, &TypeInfo_TypeNetProvenance> {
  MK_CLASSE(TNetProvenance);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProvenance& ANet, TypeProvenance& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProvenance& AArticle, TypeNetProvenance& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetProvenanceTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeProvenance, TypeNetProvenanceTrvAvant2000,
                                 &TypeInfo_TypeNetProvenanceTrvAvant2000> {
  MK_CLASSE(TNetProvenanceTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProvenanceTrvAvant2000& ANet, TypeProvenance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// CodeSconet from CodeGEP.
class TNetProvenanceAvantTarvik
    : public TNetXiTrvTypeAncien<TypeProvenance, TypeNetProvenanceAvantTarvik, &TypeInfo_TypeNetProvenanceAvantTarvik> {
  MK_CLASSE(TNetProvenanceAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProvenanceAvantTarvik& ANet, TypeProvenance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurProvenance {
 public:
  // PROVENANCE, stored from 20.0.0.0 in the integrated base, from 10.0.0.0
  // in the grades product and in every version of the others: the grades
  // product below 11 reads the single-byte record, any product below 20
  // the short-string one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
