#pragma once
// Stored form of the rooms of the administrative import (SALLEGEP, in the
// base's single file). The current record is written field by field; every
// base below 20, whatever its product, kept a raw record with a short
// string, read only. No reference, no default row.
// Layouts: storage/timetable/format-salles-sites-zones.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSalleGEP(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSalleGEP, 9);

// Every product below 20, 37 bytes.
#define MK_CHAMPS_TypeNetSalleGEPTrvAvant20_0_0(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(TypeChaineCourte15, Nom, &TypeInfo_TypeChaineCourte15, Main) \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSalleGEPTrvAvant20_0_0, 37);

// Every field copied both ways.
class TNetSalleGEP : public TNetXiTrvCopie<TypeSalleGEP, TypeNetSalleGEP, &TypeInfo_TypeNetSalleGEP> {
  MK_CLASSE(TNetSalleGEP);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// Every field copied, the name from its short string.
class TNetSalleGEPTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeSalleGEP, TypeNetSalleGEPTrvAvant20_0_0,
                                 &TypeInfo_TypeNetSalleGEPTrvAvant20_0_0> {
  MK_CLASSE(TNetSalleGEPTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSalleGEPTrvAvant20_0_0& ANet, TypeSalleGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSalleGEP {
 public:
  // SALLEGEP in the single file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // others; every base below 20 reads the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
