#pragma once
// TRequetesVisuPlaces: durations counted in places of the timetable grid,
// written as the program writes durations. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TParametresLibelle;
class TParametresGrille;
class TRequetesPlaces;
class TRequetesVisuJour;

class TRequetesVisuPlaces : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuPlaces);

 public:
  TRequetesVisuPlaces(TParametresLibelle* ALibelle, TParametresGrille* AGrille, TRequetesPlaces* ARequetesPlaces,
                      TRequetesVisuJour* ARequetesVisuJour);

  // The grid's duration of that many places; empty when the program's
  // duration display cannot write it.
  Chaine DureeDePlaces(int32_t ANombrePlaces);

 private:
  TParametresLibelle* FLibelle;
  TParametresGrille* FGrille;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesVisuJour* FRequetesVisuJour;
};
