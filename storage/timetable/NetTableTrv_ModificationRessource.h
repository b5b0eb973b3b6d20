#pragma once
// Stored form of the dated changes of a resource's timetable
// (MODIFICATIONRESSOURCE, in the base's single file). The current record
// names the resource by its extended kind; the timetable product below 20
// stored the kind of its own older enumeration in the same place (same
// layout, read only). Layouts: storage/timetable/format-emploi-du-temps.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"

class TNetBase;

// The resource kinds of the timetable product's older bases.
enum class TypeGenreRessourceExQELAvantTarvik : uint8_t {
  greProfesseur,
  greGroupe,
  greClasse,
  grePartieDivision,
  greSalle,
  greEleve,
  greResponsable
};

// 426 bytes.
#define MK_CHAMPS_TypeNetModificationRessource(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)      \
  CHAMP(uint8_t, GenreRessourceEx, &TypeInfo_Byte, Main)    \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, GenreModification, &TypeInfo_Byte, Main)   \
  CHAMP(TDateTime[cNbSemainesDatesParSemaine], DatesModification, &TypeInfo_TypeDatesParSemaine, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModificationRessource, 426);
// 426 bytes, the second field in the older enumeration.
#define MK_CHAMPS_TypeNetModificationRessourceQELAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)              \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint8_t, GenreModification, &TypeInfo_Byte, Main)           \
  CHAMP(TDateTime[cNbSemainesDatesParSemaine], DatesModification, &TypeInfo_TypeDatesParSemaine, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModificationRessourceQELAvantTarvik, 426);

namespace NetTableTrv_ModificationRessource {
// The older kinds 0 to 6 keep their ordinal; any other value is InvalideEx.
TypeGenreRessourceEx GenreRessourceExDeGenreAncien(uint8_t AGenre);
}  // namespace NetTableTrv_ModificationRessource

// A kind above PersonnelEx has no table: the resource is then 0 and
// "Ressource inexistante" is reported; otherwise it is translated in the
// table of its kind (required). The kind of change and the 52 dates are
// copied.
class TNetModificationRessource
    : public TNetXiTrvType<TypeModificationRessource, TypeNetModificationRessource,
                           &TypeInfo_TypeNetModificationRessource> {
  MK_CLASSE(TNetModificationRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetModificationRessource& ANet, TypeModificationRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeModificationRessource& AArticle, TypeNetModificationRessource& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetModificationRessourceQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeModificationRessource, TypeNetModificationRessourceQELAvantTarvik,
                                 &TypeInfo_TypeNetModificationRessourceQELAvantTarvik> {
  MK_CLASSE(TNetModificationRessourceQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModificationRessourceQELAvantTarvik& ANet,
                          TypeModificationRessource& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurModificationRessource {
 public:
  // In the single file, stored from 20.0.0.0 in the integrated base and in
  // the grades product, in every version of the others; the timetable
  // product below 20 reads its older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
