#pragma once
// TRequetesDomaines: the week-domain questions of a loaded base: the school
// weeks that hold no open day, the open weeks of a domain, a domain widened
// to the calendar periods it touches, and the fortnight (A/B) weeks of a
// domain shifted to a new first week. Only weeks 1 to 52 are considered.
//
// The tables and parameter blocks are the base object's (not owned). The
// closed-weeks domain is cached until InvaliderSemainesFermees, which the
// storage mappings call when the grid, the year or the holidays are
// reloaded (under the bases' exclusive side). Pages built on request
// threads ask at once: the cache is computed once, by the first to ask,
// and then read without a lock.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"

class TXiCalendrier;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiJourFerie;
class TParametresAnnee;
class TParametresGrille;
class TParametresConfiguration;

class TRequetesDomaines : public TRequetesXi {
  MK_CLASSE(TRequetesDomaines);

 public:
  TRequetesDomaines(TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodesCalendrier,
                    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternancePeriodeCalendrier,
                    TXiJourFerie* AJoursFeries, TParametresAnnee* AParametresAnnee,
                    TParametresGrille* AParametresGrille, TParametresConfiguration* AParametresConfiguration);

  // The weeks 1..52 without any open day of the school year (cached).
  TypeDomaine SemainesFermees();
  // Whether the cache was computed; it is not afterwards.
  bool InvaliderSemainesFermees();
  // The weeks 1..52 of ADomaine that are not closed.
  int32_t NombreSemainesOuvrees(const TypeDomaine& ADomaine);
  // The union of the calendar periods that ADomaine touches, among those of
  // the calendar row ACalendrier (0: every period); all weeks when it
  // covers every week of the school year.
  TypeDomaine EtendreAuxPeriodes(const TypeDomaine& ADomaine, uint32_t ACalendrier);
  // Moves the A weeks AA and the B weeks AB so that input week AP becomes
  // week 1: AF is the last input week concerned, AN the number of input
  // weeks that exist. Weeks that the shift uncovers take alternating kinds
  // from the year's fortnight weeks.
  void DecalerSemainesAB(int32_t AP, int32_t AF, int32_t AN, const TypeDomaine& AA, const TypeDomaine& AB,
                         TypeDomaine& ANouvellesA, TypeDomaine& ANouvellesB);

 private:
  void CalculerSemainesFermees();

  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsAlternancePeriodeCalendrier;
  TXiJourFerie* FJoursFeries;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TParametresConfiguration* FParametresConfiguration;
  // Owned cache: FSemainesFermees is written only under FVerrouSemainesFermees,
  // before FSemainesFermeesCalculees says it is whole.
  std::mutex FVerrouSemainesFermees;
  TypeDomaine FSemainesFermees;
  std::atomic<bool> FSemainesFermeesCalculees{false};
};
