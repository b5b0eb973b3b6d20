#pragma once
// Stored form of the priorities of resources in the groups of rooms
// (PRIORITERESSOURCEGROUPEDESALLES, in the base's single file): one format;
// the group is a row of the rooms table, the resource a row of the table of
// its kind, both by IDENT. Layouts: storage/timetable/format-emploi-du-temps.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"

class TNetBase;

// 17 bytes.
#define MK_CHAMPS_TypeNetPrioriteRessourceGroupeDeSalles(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, IdentGroupeDeSalles, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)           \
  CHAMP(uint32_t, PrioriteRessource, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPrioriteRessourceGroupeDeSalles, 17);

// The group of rooms is required; a resource kind above 4 has no table: the
// resource is then 0 and "Ressource inexistante" is reported, otherwise it
// is translated in the table of its kind (required).
class TNetPrioriteRessourceGroupeDeSalles
    : public TNetXiTrvType<TypePrioriteRessourceGroupeDeSalles, TypeNetPrioriteRessourceGroupeDeSalles,
                           &TypeInfo_TypeNetPrioriteRessourceGroupeDeSalles> {
  MK_CLASSE(TNetPrioriteRessourceGroupeDeSalles);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPrioriteRessourceGroupeDeSalles& ANet,
                          TypePrioriteRessourceGroupeDeSalles& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePrioriteRessourceGroupeDeSalles& AArticle,
                        TypeNetPrioriteRessourceGroupeDeSalles& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurPrioriteRessourceGroupeDeSalles {
 public:
  // In the single file, stored from 20.0.0.0 in the integrated base and in
  // the grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
