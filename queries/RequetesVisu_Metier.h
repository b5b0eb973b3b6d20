#pragma once
// TRequetesVisuMetier: holds the table of trades for the domain layer, which
// reaches it through the base object's display queries. Main thread only.
#include "datacore/RequetesXi.h"

class TXiMetier;

class TRequetesVisuMetier : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuMetier);

 public:
  explicit TRequetesVisuMetier(TXiMetier* AMetiers);

  TXiMetier* Metiers() const { return FMetiers; }

 private:
  TXiMetier* FMetiers;
};
