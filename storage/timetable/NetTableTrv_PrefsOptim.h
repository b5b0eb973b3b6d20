#pragma once
// Stored form of the timetable optimiser's layout preferences (PREFSOPTIM,
// in the base's single file): one format; the resource is referred to by
// IDENT in the table of its kind. Layouts: storage/timetable/format-emploi-du-temps.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"

class TNetBase;

#pragma pack(push, 1)
// 14 bytes.
struct TypeNetPrefsOptim {
  uint32_t Ident;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  uint8_t Preference;
  int32_t NbTrous;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPrefsOptim) == 14 && offsetof(TypeNetPrefsOptim, IdentRessource) == 5 &&
              offsetof(TypeNetPrefsOptim, Preference) == 9 && offsetof(TypeNetPrefsOptim, NbTrous) == 10);
MK_TYPEINFO_RECORD(TypeNetPrefsOptim, MK_CHAMP(TypeNetPrefsOptim, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPrefsOptim, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPrefsOptim, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPrefsOptim, Preference, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPrefsOptim, NbTrous, &TypeInfo_Integer));

// Preferences are kept for teachers and classes: any other kind is reported
// ("Préférences optimisation: genre ressource pas geree") and the resource
// is still translated in the table of its kind (required).
class TNetPrefsOptim : public TNetXiTrvType<TypePrefsOptim, TypeNetPrefsOptim, &TypeInfo_TypeNetPrefsOptim> {
  MK_CLASSE(TNetPrefsOptim);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPrefsOptim& ANet, TypePrefsOptim& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePrefsOptim& AArticle, TypeNetPrefsOptim& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurPrefsOptim {
 public:
  // PREFSOPTIM in the single file, stored from 20.0.0.0 in the integrated
  // base and in the grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
