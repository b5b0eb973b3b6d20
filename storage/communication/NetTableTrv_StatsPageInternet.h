#pragma once
// Stored form of the usage of the tabs of the web spaces
// (STATSPAGEINTERNET, file ".STP"): one record per tab, space and day. No
// reference and no default row. The grades product below 11 kept an aligned
// record, read raw and never written. A deletion command converts nothing.
// Layouts: storage/communication/format-statistiques-internet.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"

class TNetBase;

// Current record, 30 bytes.
#define MK_CHAMPS_TypeNetStatsPageInternet(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                       \
  CHAMP(uint8_t, Onglet, &TypeInfo_Byte, Main) /* TypeGenreOngletInternet */ \
  CHAMP(uint8_t, Espace, &TypeInfo_Byte, Main) /* TypeGenreEspace */         \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Ecriture)                      \
  CHAMP(uint32_t, NombreDAcces, &TypeInfo_Cardinal, Ecriture)                \
  CHAMP(uint32_t, NombreDeVisualisation, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(TDateTime, TempsSurPage, &TypeInfo_TDateTime, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatsPageInternet, 30);
// Grades product below 11, aligned, 32 bytes.
#define MK_CHAMPS_TypeNetStatsPageInternetVLMAvant11_0_0(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint8_t, Onglet, &TypeInfo_Byte, Main)                     \
  CHAMP(uint8_t, Espace, &TypeInfo_Byte, Main)                     \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)           \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                \
  CHAMP(uint32_t, NombreDAcces, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, NombreDeVisualisation, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, TempsSurPage, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatsPageInternetVLMAvant11_0_0, 32);

// The seven fields copied by name both ways. A tab or space byte beyond its
// enumeration is reported and read as the enumeration's first value.
class TNetStatsPageInternet
    : public TNetXiTrvType<TypeStatsPageInternet, TypeNetStatsPageInternet, &TypeInfo_TypeNetStatsPageInternet> {
  MK_CLASSE(TNetStatsPageInternet);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetStatsPageInternet& ANet, TypeStatsPageInternet& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeStatsPageInternet& AArticle, TypeNetStatsPageInternet& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetStatsPageInternetVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeStatsPageInternet, TypeNetStatsPageInternetVLMAvant11_0_0,
                                 &TypeInfo_TypeNetStatsPageInternetVLMAvant11_0_0> {
  MK_CLASSE(TNetStatsPageInternetVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatsPageInternetVLMAvant11_0_0& ANet, TypeStatsPageInternet& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurStatsPageInternet {
 public:
  // STATSPAGEINTERNET (".STP"), stored from 20.0.0.0 in the integrated base,
  // from 16.0.0.0 in the timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
