#pragma once
// TRequetesVisuOption: the label of a set of options. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiOption;

class TRequetesVisuOption : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuOption);

 public:
  explicit TRequetesVisuOption(TXiOption* AOptions);

  // The first option, then " - " and each further option that is not
  // empty; empty when the row does not exist.
  Chaine LibelleOption(uint32_t AOption);

 private:
  TXiOption* FOptions;
};
