#pragma once
// Stored form of the forecast courses of a level (COURSPREVISIONNEL, in the
// base's main file from 20.0.0.0 in the integrated base and the grades
// product, in every version of the timetable product): the level, the
// forecast service or alignment, and the list of compositions (number of
// lessons, their duration, fortnightly, split). The timetable product 16 to
// 19 wrote the same record but read it field by field; below 16 it kept
// twelve fixed slots of compositions.
// Layout: storage/meetings/format-cours-disponibilites.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Duree.h"
#include "platform/TableauDynamique.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"

class TNetBase;

// One composition, 14 bytes; the duration in days (a plain double: the
// record is packed).
#define MK_CHAMPS_TypeNetCompositionCoursPrev(CHAMP)     \
  CHAMP(uint32_t, NombreCours, &TypeInfo_Cardinal, Main) \
  CHAMP(double, DureeCours, &TypeInfo_Double, Main)      \
  CHAMP(Boolean, Quinzaine, &TypeInfo_Boolean, Main)     \
  CHAMP(Boolean, Dedoublement, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCompositionCoursPrev, 14);
using TDynArrayNetCompositionCoursPrev = TDynArray<TypeNetCompositionCoursPrev>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TDynArrayNetCompositionCoursPrev, &TypeInfo_TypeNetCompositionCoursPrev);

// Current record, 20 bytes as stored (the array counts 4).
#define MK_CHAMPS_TypeNetCoursPrevisionnel(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentServicePrev, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAlignementPrev, &TypeInfo_Cardinal, Main) \
  CHAMP(TDynArrayNetCompositionCoursPrev, ListeCompositions, &TypeInfo_TDynArrayNetCompositionCoursPrev, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetCoursPrevisionnel, 20);

// Timetable product below 16, 256 bytes: twelve slots, each array indexed
// by slot, the durations in days.
inline constexpr TTypeInfo TypeInfo_TypeNetCoursPrevisionnelQELAvant1600_Durees =
    TypeInfoTableauStatique<double[12]>(u"array[0..11] of Double", &TypeInfo_Double, nullptr);
inline constexpr TTypeInfo TypeInfo_TypeNetCoursPrevisionnelQELAvant1600_Cardinaux =
    TypeInfoTableauStatique<uint32_t[12]>(u"array[0..11] of Cardinal", &TypeInfo_Cardinal, nullptr);
#define MK_CHAMPS_TypeNetCoursPrevisionnelQELAvant1600(CHAMP)                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentServicePrev, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(uint32_t, IdentAlignementPrev, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(double[12], TableDureeCours, &TypeInfo_TypeNetCoursPrevisionnelQELAvant1600_Durees, Main)        \
  CHAMP(uint32_t[12], TableNombreCours, &TypeInfo_TypeNetCoursPrevisionnelQELAvant1600_Cardinaux, Main)  \
  CHAMP(uint32_t[12], TablePeriodeCours, &TypeInfo_TypeNetCoursPrevisionnelQELAvant1600_Cardinaux, Main) \
  CHAMP(uint32_t[12], TableGenreDureeCours, &TypeInfo_TypeNetCoursPrevisionnelQELAvant1600_Cardinaux, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursPrevisionnelQELAvant1600, 256);

namespace NetTableTrv_CoursPrevisionnel {
// The current record into the row (references optional; the compositions
// replace the row's list, in order).
void DepuisNet(TNetXiTrv* ANetXi, const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AArticle,
               IPtr<IResultat>& AErreur);
}  // namespace NetTableTrv_CoursPrevisionnel

// Level, service and alignment are optional both ways.
class TNetCoursPrevisionnel
    : public TNetXiTrvType<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel, &TypeInfo_TypeNetCoursPrevisionnel> {
  MK_CLASSE(TNetCoursPrevisionnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCoursPrevisionnel& AArticle, TypeNetCoursPrevisionnel& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The same record, read field by field by the table itself: the number of
// compositions, the four idents, then each composition. A negative number
// of compositions means the record is damaged: the reading of the file
// stops.
class TNetCoursPrevisionnelQELAvant2000
    : public TNetXiTrvTypeAncien<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel, &TypeInfo_TypeNetCoursPrevisionnel> {
  MK_CLASSE(TNetCoursPrevisionnelQELAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void GetOptionsStockage(TypeOptionsStockage& AOptions) override;
  void LireStockeParElement(IFormatter* AFormatter, void* AAdresseStocke) override;
  void ConvertirDepuisNet(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// One composition per slot whose number of lessons is not 0: fortnightly
// when the slot's period is 3, split when its kind of duration is 1.
class TNetCoursPrevisionnelQELAvant1600
    : public TNetXiTrvTypeAncien<TypeCoursPrevisionnel, TypeNetCoursPrevisionnelQELAvant1600,
                                 &TypeInfo_TypeNetCoursPrevisionnelQELAvant1600> {
  MK_CLASSE(TNetCoursPrevisionnelQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCoursPrevisionnelQELAvant1600& ANet, TypeCoursPrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCoursPrevisionnel {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
