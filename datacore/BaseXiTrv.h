#pragma once
// TBaseXiTrv_Base: the base object of a school base as the data core knows
// it. The stored tables of the school layer keep it (TNetXiTrv) to reach
// every in-memory table of the base while they convert their records. The
// school base object itself (TBaseXiTrv, above the tables) derives from it
// and creates the parameter blocks, the tables and the genre associations.
// Main thread only.
#include "datacore/BaseXi.h"

class TBaseXiTrv_Base : public TBaseXi {
  MK_CLASSE(TBaseXiTrv_Base);

 public:
  using TBaseXi::TBaseXi;
};
