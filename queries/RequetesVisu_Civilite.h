#pragma once
// TRequetesVisuCivilite: the civility text of people. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiCivilite;

class TRequetesVisuCivilite : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuCivilite);

 public:
  explicit TRequetesVisuCivilite(TXiCivilite* ACivilites);

  // The civility's name trimmed; empty when there is none.
  Chaine CiviliteDeNumero(uint32_t ANumeroCivilite);

 private:
  TXiCivilite* FCivilites;
};
