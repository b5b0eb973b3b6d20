#pragma once
// Stored form of the links between an alternation, a calendar period and a
// calendar (RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER, in the base's
// main file): the alternation and the period are required, the calendar
// optional, the origin copied. Timetable bases below 16 kept no origin: it
// is worked out from the rows the link names. The default-row manager puts
// the empty link and the yearly links in place.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TBaseXiTrv;
class TNetBase;

#define MK_CHAMPS_TypeNetRelationAlternancePeriodeCalendrierCalendrier(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                       \
  CHAMP(uint32_t, IdentAlternance, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationAlternancePeriodeCalendrierCalendrier, 17);
// Timetable product below 16, 16 bytes.
#define MK_CHAMPS_TypeNetRelationAlternancePeriodeCalendrierQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentAlternance, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationAlternancePeriodeCalendrierQELAvant1600, 16);

namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier {
// The origin of a link of an old timetable base, from the rows it names
// (alternation, period, calendar numbers of ABase); a missing alternation or
// period gives OCRAPCC_Utilisateur.
TypeOrigineCreationRAPCC OrigineDeLien(TBaseXiTrv* ABase, uint32_t ANumeroAlternance, uint32_t ANumeroPeriode,
                                       uint32_t ANumeroCalendrier);
}  // namespace NetTableTrv_RelationAlternancePeriodeCalendrierCalendrier

// An origin beyond the known ones is reported and read as
// OCRAPCC_Utilisateur.
class TNetRelationAlternancePeriodeCalendrierCalendrier
    : public TNetXiTrvType<TypeRelationAlternancePeriodeCalendrierCalendrier,
                           TypeNetRelationAlternancePeriodeCalendrierCalendrier,
                           &TypeInfo_TypeNetRelationAlternancePeriodeCalendrierCalendrier> {
  MK_CLASSE(TNetRelationAlternancePeriodeCalendrierCalendrier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationAlternancePeriodeCalendrierCalendrier& ANet,
                          TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
                        TypeNetRelationAlternancePeriodeCalendrierCalendrier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationAlternancePeriodeCalendrierQELAvant1600
    : public TNetXiTrvTypeAncien<TypeRelationAlternancePeriodeCalendrierCalendrier,
                                 TypeNetRelationAlternancePeriodeCalendrierQELAvant1600,
                                 &TypeInfo_TypeNetRelationAlternancePeriodeCalendrierQELAvant1600> {
  MK_CLASSE(TNetRelationAlternancePeriodeCalendrierQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationAlternancePeriodeCalendrierQELAvant1600& ANet,
                          TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The empty link (the empty alternation over the full year, no calendar),
// created through the links' service outside server-copy mode, its number
// kept by the table; then the yearly links of the base's own year.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
  // The service's failures reach the caller.
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurRelationAlternancePeriodeCalendrierCalendrier {
 public:
  // Main file, stored in every version of every product; timetable bases
  // below 16 read their older class. Declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
