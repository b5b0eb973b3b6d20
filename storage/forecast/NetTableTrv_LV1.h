#pragma once
// Stored form of the first modern languages (LV1, file ".LV1"). The current
// record is written field by field; bases below 20 of every product kept
// the label in a short string, and the grades product below 11 in a
// single-byte one, read only. Layouts and examples:
// storage/structure/format-matieres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/forecast/TableTrv_LV1.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetLV1(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetLV1, 8);

// Every product below 20, 30 bytes.
#define MK_CHAMPS_TypeNetLV1TrvAvant2000(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeChaineCourte12, Libelle, &TypeInfo_TypeChaineCourte12, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLV1TrvAvant2000, 30);
// Grades product below 11 (read raw), 20 bytes.
#define MK_CHAMPS_TypeNetLV1VLMAvant11_0_0(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeChaineCourteNAnsi<15>, Libelle, &TypeInfo_ChaineCourteAnsiStockee15, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLV1VLMAvant11_0_0, 20);

// A deletion command converts nothing, either way.
class TNetLV1 : public TNetXiTrvType<TypeLV1, TypeNetLV1, &TypeInfo_TypeNetLV1> {
  MK_CLASSE(TNetLV1);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetLV1& ANet, TypeLV1& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeLV1& AArticle, TypeNetLV1& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetLV1TrvAvant2000
    : public TNetXiTrvTypeAncien<TypeLV1, TypeNetLV1TrvAvant2000, &TypeInfo_TypeNetLV1TrvAvant2000> {
  MK_CLASSE(TNetLV1TrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLV1TrvAvant2000& ANet, TypeLV1& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetLV1VLMAvant11_0_0
    : public TNetXiTrvCopieAncien<TypeLV1, TypeNetLV1VLMAvant11_0_0, &TypeInfo_TypeNetLV1VLMAvant11_0_0> {
  MK_CLASSE(TNetLV1VLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurLV1 {
 public:
  // LV1, stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in the
  // timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
