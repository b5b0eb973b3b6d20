#pragma once
// TRequetesVisuPays: the name of a country. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiPays;

class TRequetesVisuPays : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuPays);

 public:
  explicit TRequetesVisuPays(TXiPays* APays);

  // Empty when the country does not exist.
  Chaine NomPays(uint32_t ANumeroPays);

 private:
  TXiPays* FPays;
};
