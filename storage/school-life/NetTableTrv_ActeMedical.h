#pragma once
// Stored form of the acts of the infirmary (ACTEMEDICAL, file ".ACM"). The
// current record is written field by field; every product below 20 kept the
// label in a wide short string, and the grades product below 11 in a
// single-byte one, both read only.
// Layouts and examples: storage/school-life/format-infirmerie-personnel-previsionnel.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ActeMedical.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetActeMedical(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetActeMedical, 8);

// Every product below 20, 86 bytes.
#define MK_CHAMPS_TypeNetActeMedicalTrvAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TypeChaineCourte40, Libelle, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetActeMedicalTrvAvant20_0_0, 86);
// Grades product below 11, 48 bytes.
#define MK_CHAMPS_TypeNetActeMedicalVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TypeChaineCourteNAnsi<43>, Libelle, &TypeInfo_ChaineCourteAnsiStockee43, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetActeMedicalVLMAvant11_0_0, 48);

class TNetActeMedical : public TNetXiTrvCopie<TypeActeMedical, TypeNetActeMedical, &TypeInfo_TypeNetActeMedical> {
  MK_CLASSE(TNetActeMedical);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetActeMedicalTrvAvant20_0_0 : public TNetXiTrvTypeAncien<TypeActeMedical, TypeNetActeMedicalTrvAvant20_0_0,
                                                                 &TypeInfo_TypeNetActeMedicalTrvAvant20_0_0> {
  MK_CLASSE(TNetActeMedicalTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActeMedicalTrvAvant20_0_0& ANet, TypeActeMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetActeMedicalVLMAvant11_0_0 : public TNetXiTrvCopieAncien<TypeActeMedical, TypeNetActeMedicalVLMAvant11_0_0,
                                                                  &TypeInfo_TypeNetActeMedicalVLMAvant11_0_0> {
  MK_CLASSE(TNetActeMedicalVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurActeMedical {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, 10.0.0.0 in the grades product, in every version of the
  // others: the grades product below 11 reads the single-byte record, any
  // product below 20 the wide short string.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
