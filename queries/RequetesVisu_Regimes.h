#pragma once
// TRequetesVisuRegimes: the labels of the pupils' regimes. Never raises.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiRegimeEleve;
class TXiRegimeSortie;

class TRequetesVisuRegimes : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuRegimes);

 public:
  // References only: the base object owns them.
  TRequetesVisuRegimes(TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie);

  // The long label with ALong, else the short one; empty for a missing
  // regime.
  Chaine LibelleRegime(uint32_t ANumeroRegime, bool ALong);

 private:
  TXiRegimeEleve* FRegimesEleve;
  TXiRegimeSortie* FRegimesSortie;
};
