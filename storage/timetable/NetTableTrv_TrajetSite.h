#pragma once
// Stored form of the travelling times between two sites (TRAJETSITE, in the
// base's single file): one format, both sites referred to by IDENT, both
// required. Layouts: storage/timetable/format-salles-sites-zones.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Duree.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_TrajetSite.h"

class TNetBase;

// 20 bytes.
#define MK_CHAMPS_TypeNetTrajetSite(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint32_t, IdentSiteA, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentSiteB, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeDuree, DureeTrajet, &TypeInfo_TypeDuree, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTrajetSite, 20);

// Every field copied both ways, the two sites translated (required).
class TNetTrajetSite : public TNetXiTrvType<TypeTrajetSite, TypeNetTrajetSite, &TypeInfo_TypeNetTrajetSite> {
  MK_CLASSE(TNetTrajetSite);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetTrajetSite& ANet, TypeTrajetSite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeTrajetSite& AArticle, TypeNetTrajetSite& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurTrajetSite {
 public:
  // TRAJETSITE in the single file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // others; always the current record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
