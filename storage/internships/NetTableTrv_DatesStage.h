#pragma once
// Stored form of the date spans of the internships (DATESSTAGE, in
// the base's main file from 20.0.0.0 in every product): the internship, the
// first and the last day. Layout: storage/meetings/format-cours-disponibilites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/internships/TableTrv_DatesStage.h"

class TNetBase;

// 24 bytes.
#define MK_CHAMPS_TypeNetDatesStage(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDatesStage, 24);

// The internship is required both ways.
class TNetDatesStage : public TNetXiTrvType<TypeDatesStage, TypeNetDatesStage, &TypeInfo_TypeNetDatesStage> {
  MK_CLASSE(TNetDatesStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDatesStage& ANet, TypeDatesStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDatesStage& AArticle, TypeNetDatesStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDatesStage {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
