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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetMEFStat4GEP(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)      \
  CHAMP(Boolean, IndemnitePP, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMEFStat4GEP, 9);

// Every product below 20, 15 bytes.
#define MK_CHAMPS_TypeNetMEFStat4GEPTrvAvant2000(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(TypeChaineCourte4, Code, &TypeInfo_TypeChaineCourte4, Main) \
  CHAMP(Boolean, IndemnitePP, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFStat4GEPTrvAvant2000, 15);

class TNetMEFStat4GEP : public TNetXiTrvCopie<TypeMEFStat4GEP, TypeNetMEFStat4GEP, &TypeInfo_TypeNetMEFStat4GEP> {
  MK_CLASSE(TNetMEFStat4GEP);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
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
