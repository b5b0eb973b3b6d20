#pragma once
// TRequetesVisuSituation: holds the table of family situations for the domain layer, which
// reaches it through the base object's display queries. Main thread only.
#include "datacore/RequetesXi.h"

class TXiSituation;

class TRequetesVisuSituation : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuSituation);

 public:
  explicit TRequetesVisuSituation(TXiSituation* ASituations);

  TXiSituation* Situations() const { return FSituations; }

 private:
  TXiSituation* FSituations;
};
