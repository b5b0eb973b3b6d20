#pragma once
// TRequetesVisuJour: holds the grid settings for the domain
// layer, which writes the days of the week with them; no operation of its own.
// Main thread only.
#include "datacore/RequetesXi.h"

class TParametresGrille;

class TRequetesVisuJour : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuJour);

 public:
  explicit TRequetesVisuJour(TParametresGrille* AGrille);

  TParametresGrille* Grille() const { return FGrille; }

 private:
  TParametresGrille* FGrille;
};
