#pragma once
// Stored form of the timetable optimiser's layout preferences (PREFSOPTIM,
// in the base's single file): one format; the resource is referred to by
// IDENT in the table of its kind. Layouts: storage/timetable/format-emploi-du-temps.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"

class TNetBase;

// 14 bytes.
#define MK_CHAMPS_TypeNetPrefsOptim(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, Preference, &TypeInfo_Byte, Main)          \
  CHAMP(int32_t, NbTrous, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPrefsOptim, 14);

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
