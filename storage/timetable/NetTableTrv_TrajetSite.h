#pragma once
// Stored form of the travelling times between two sites (TRAJETSITE, in the
// base's single file): one format, both sites referred to by IDENT, both
// required. Layouts: storage/timetable/format-salles-sites-zones.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Duree.h"
#include "tables/timetable/TableTrv_TrajetSite.h"

class TNetBase;

#pragma pack(push, 1)
// 20 bytes.
struct TypeNetTrajetSite {
  uint32_t Ident;
  uint32_t IdentSiteA;
  uint32_t IdentSiteB;
  TypeDuree DureeTrajet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetTrajetSite) == 20 && offsetof(TypeNetTrajetSite, IdentSiteB) == 8 &&
              offsetof(TypeNetTrajetSite, DureeTrajet) == 12);
MK_TYPEINFO_RECORD(TypeNetTrajetSite, MK_CHAMP(TypeNetTrajetSite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetTrajetSite, IdentSiteA, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetTrajetSite, IdentSiteB, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetTrajetSite, DureeTrajet, &TypeInfo_TypeDuree));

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
