#pragma once
// TRequetesRetard: the latenesses of pupils on a day, between two places or
// between two dates. Each lateness is one place of the year grid.
//
// The table, blocks and places query are the base object's (not owned).
// Nothing is cached. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

class TXiRetard;
class TParametresGrille;
class TParametresAnnee;
class TRequetesPlaces;

class TRequetesRetard : public TRequetesXi {
  MK_CLASSE(TRequetesRetard);

 public:
  TRequetesRetard(TXiRetard* ARetards, TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                  TRequetesPlaces* ARequetesPlaces);

  // The pupil's latenesses on the day of ADate, by increasing place; empty
  // before the first date of the school year and from its last date on.
  TCardinalDynArray RetardsDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // The pupil's latenesses whose place lies in [APremiere, ADerniere], by
  // increasing place.
  TCardinalDynArray RetardsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere);
  // From the first place of ADebut to the last place of AFin.
  TCardinalDynArray RetardsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // Every pupil's, same bounds, by article number.
  TCardinalDynArray RetardsEntreDates(TDateTime ADebut, TDateTime AFin);

 private:
  uint32_t PlacesParJour() const;

  TXiRetard* FRetards;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
};
