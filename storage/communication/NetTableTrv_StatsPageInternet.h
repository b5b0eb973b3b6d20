#pragma once
// Stored form of the usage of the tabs of the web spaces
// (STATSPAGEINTERNET, file ".STP"): one record per tab, space and day. No
// reference and no default row. The grades product below 11 kept an aligned
// record, read raw and never written. A deletion command converts nothing.
// Layouts: storage/communication/format-statistiques-internet.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 30 bytes.
struct TypeNetStatsPageInternet {
  uint32_t Ident;
  uint8_t Onglet;  // TypeGenreOngletInternet
  uint8_t Espace;  // TypeGenreEspace
  TDateTime Date;
  uint32_t NombreDAcces;
  uint32_t NombreDeVisualisation;
  TDateTime TempsSurPage;
};
// Grades product below 11, aligned, 32 bytes.
struct TypeNetStatsPageInternetVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Onglet;
  uint8_t Espace;
  uint8_t Bourrage[2];
  TDateTime Date;
  uint32_t NombreDAcces;
  uint32_t NombreDeVisualisation;
  TDateTime TempsSurPage;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetStatsPageInternet) == 30 && offsetof(TypeNetStatsPageInternet, Date) == 6 &&
              offsetof(TypeNetStatsPageInternet, TempsSurPage) == 22);
static_assert(sizeof(TypeNetStatsPageInternetVLMAvant11_0_0) == 32 &&
              offsetof(TypeNetStatsPageInternetVLMAvant11_0_0, Date) == 8 &&
              offsetof(TypeNetStatsPageInternetVLMAvant11_0_0, NombreDAcces) == 16 &&
              offsetof(TypeNetStatsPageInternetVLMAvant11_0_0, TempsSurPage) == 24);
MK_TYPEINFO_RECORD(TypeNetStatsPageInternet, MK_CHAMP(TypeNetStatsPageInternet, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatsPageInternet, Onglet, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetStatsPageInternet, Espace, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetStatsPageInternet, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetStatsPageInternet, NombreDAcces, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatsPageInternet, NombreDeVisualisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatsPageInternet, TempsSurPage, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetStatsPageInternetVLMAvant11_0_0,
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, Onglet, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, Espace, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, NombreDAcces, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, NombreDeVisualisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetStatsPageInternetVLMAvant11_0_0, TempsSurPage, &TypeInfo_TDateTime));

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
