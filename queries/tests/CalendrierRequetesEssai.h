#pragma once
// Test stand-ins for the calendar queries: a base object holding the
// calendars, alternations, calendar periods, their links and the holidays;
// a grid (Monday first, Monday to Friday open) and a school year from
// Monday 2025-09-01 to Friday 2026-07-03 (weeks 1 to 44); helpers that
// create rows through the client/server creation.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "datacore/BaseXi.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TBaseXiCalendrierRequetesEssai : public TBaseXi {
  MK_CLASSE(TBaseXiCalendrierRequetesEssai);

 public:
  explicit TBaseXiCalendrierRequetesEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TXiCalendrier* Calendriers = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiPeriodeCalendrier* PeriodesCalendrier = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = nullptr;
  TXiJourFerie* JoursFeries = nullptr;

 protected:
  void CreerTables() override;
};

struct TCalendrierRequetesEssai {
  TCalendrierRequetesEssai();

  // The full-year period "Année" (weeks 1 to 52), registered as such.
  uint32_t CreerPeriodeAnneeComplete();
  uint32_t CreerPeriode(const char16_t* ALibelle, const TypeDomaine& ADomaine);
  uint32_t CreerCalendrier(const char16_t* ALibelle, uint32_t ARang);
  uint32_t CreerAlternance(const char16_t* ACode, const TypeDomaine& ADomaine,
                           std::initializer_list<TypeFrequencePlace> AFrequences, uint32_t ANumerateur = 1,
                           TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur);
  uint32_t CreerRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier);
  // A holiday from the first day to the last, both included.
  uint32_t CreerJourFerie(TDateTime ADateDebut, TDateTime ADateFin);

  std::unique_ptr<TBaseXiCalendrierRequetesEssai> Base;
  TParametresGrille Grille;
  TParametresAnnee Annee{&Grille};
};

// The weeks APremiere to ADerniere.
TypeDomaine SemainesEssai(uint8_t APremiere, uint8_t ADerniere);
// The weeks listed.
TypeDomaine SemainesDeListeEssai(std::initializer_list<uint8_t> ASemaines);
// Every other week from APremiere up to ADerniere.
TypeDomaine SemainesUneSurDeuxEssai(uint8_t APremiere, uint8_t ADerniere);
