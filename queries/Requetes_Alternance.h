#pragma once
// TRequetesAlternance: chooses the alternation row that suits a course, or a
// week domain with the weekly frequency, among the alternations linked to the
// course's (or the given) calendar. The tables are the base object's (not
// owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"

class TXiAlternance;
class TXiCalendrier;
class TXiCours;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
struct TypeCours;

class TRequetesAlternance : public TRequetesXi {
  MK_CLASSE(TRequetesAlternance);

 public:
  TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternancePeriodeCalendrier);

  // AlternanceDeCoursSurDomaine over the course's potential domain.
  uint32_t AlternanceDeCours(const TypeCours& ACours);
  // The alternation of ADomaine, linked to the course's calendar, whose
  // frequencies best match the course's; the empty alternation when none
  // fits or when a course of a sub-domain is not a weekly (AB) one.
  uint32_t AlternanceDeCoursSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
  // The numerator of the first weekly-only alternation of ADomaine linked to
  // ACalendrier; 0 when none.
  uint32_t NumerateurHebdomadaire(const TypeDomaine& ADomaine, uint32_t ACalendrier);

 private:
  // The alternations of ADomaine (weeks 1 to 52), in the table's order on
  // their weeks.
  void AlternancesDeDomaine(const TypeDomaine& ADomaine, TDynArray<uint32_t>& ANumeros);
  bool EstLieeAuCalendrier(uint32_t AAlternance, uint32_t ACalendrier);

  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiCours* FCours;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsAlternancePeriodeCalendrier;
};
