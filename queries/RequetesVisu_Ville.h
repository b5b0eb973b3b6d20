#pragma once
// TRequetesVisuVille: the name of a town. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiVille;
class TXiDepartement;

class TRequetesVisuVille : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuVille);

 public:
  TRequetesVisuVille(TXiVille* AVilles, TXiDepartement* ADepartements);

  // Empty when the town does not exist.
  Chaine LibelleVille(uint32_t ANumeroVille);

 private:
  TXiVille* FVilles;
  TXiDepartement* FDepartements;
};
