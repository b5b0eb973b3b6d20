#pragma once
// Stored form of the statistical module codes of the administrative file
// (MEFSTAT4GEP, in the base's main file): no reference; below 20 the code
// was a short string.
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetMEFStat4GEP {
  uint32_t Ident;
  Chaine Code;
  Boolean IndemnitePP;
};
MK_TYPEINFO_RECORD(TypeNetMEFStat4GEP, MK_CHAMP(TypeNetMEFStat4GEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFStat4GEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEFStat4GEP, IndemnitePP, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMEFStat4GEP) == 9);

#pragma pack(push, 1)
// Every product below 20, 15 bytes.
struct TypeNetMEFStat4GEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte4 Code;
  Boolean IndemnitePP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMEFStat4GEPTrvAvant2000) == 15 &&
              offsetof(TypeNetMEFStat4GEPTrvAvant2000, IndemnitePP) == 14);
MK_TYPEINFO_RECORD(TypeNetMEFStat4GEPTrvAvant2000,
                   MK_CHAMP(TypeNetMEFStat4GEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFStat4GEPTrvAvant2000, Code, &TypeInfo_TypeChaineCourte4),
                   MK_CHAMP(TypeNetMEFStat4GEPTrvAvant2000, IndemnitePP, &TypeInfo_Boolean));

class TNetMEFStat4GEP : public TNetXiTrvType<TypeMEFStat4GEP, TypeNetMEFStat4GEP, &TypeInfo_TypeNetMEFStat4GEP> {
  MK_CLASSE(TNetMEFStat4GEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMEFStat4GEP& ANet, TypeMEFStat4GEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMEFStat4GEP& AArticle, TypeNetMEFStat4GEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMEFStat4GEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeMEFStat4GEP, TypeNetMEFStat4GEPTrvAvant2000,
                                                               &TypeInfo_TypeNetMEFStat4GEPTrvAvant2000> {
  MK_CLASSE(TNetMEFStat4GEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFStat4GEPTrvAvant2000& ANet, TypeMEFStat4GEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurMEFStat4GEP {
 public:
  // MEFSTAT4GEP, in the main file: from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product, in every version of the timetable
  // one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
