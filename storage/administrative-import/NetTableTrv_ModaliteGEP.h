#pragma once
// Stored form of the modalities of the administrative file (MODALITEGEP, in
// the base's main file): no reference; below 20 the code was a short
// string. The stored order of the two flags is Traite then CoEns.
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

class TNetBase;

// Current record, 10 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetModaliteGEP(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)      \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)  \
  CHAMP(Boolean, CoEns, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetModaliteGEP, 10);

// Every product below 20, 12 bytes.
#define MK_CHAMPS_TypeNetModaliteGEPTrvAvant2000(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(TypeChaineCourte2, Code, &TypeInfo_TypeChaineCourte2, Main) \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, CoEns, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModaliteGEPTrvAvant2000, 12);

class TNetModaliteGEP : public TNetXiTrvCopie<TypeModaliteGEP, TypeNetModaliteGEP, &TypeInfo_TypeNetModaliteGEP> {
  MK_CLASSE(TNetModaliteGEP);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetModaliteGEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeModaliteGEP, TypeNetModaliteGEPTrvAvant2000,
                                                               &TypeInfo_TypeNetModaliteGEPTrvAvant2000> {
  MK_CLASSE(TNetModaliteGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteGEPTrvAvant2000& ANet, TypeModaliteGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurModaliteGEP {
 public:
  // MODALITEGEP, in the main file: from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product, in every version of the timetable
  // one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
