#pragma once
// TRequetesVisuGroupeGEP: the name of a group of the administrative import.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiGroupeGEP;

class TRequetesVisuGroupeGEP : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuGroupeGEP);

 public:
  explicit TRequetesVisuGroupeGEP(TXiGroupeGEP* AGroupesGEP);

  // Empty for no group or one that does not exist.
  Chaine NomGroupeGEP(uint32_t AGroupeGEP);

 private:
  TXiGroupeGEP* FGroupesGEP;
};
