#pragma once
// TBaseXiTrv: the base object of a school base. The stored tables of the
// school layer keep it (TNetXiTrv) to reach every in-memory table of the
// base while they convert their records. For now it holds nothing of its
// own: its parameter blocks, tables, genre associations and queries come
// with the school layer's tables; its descendants create their tables.
// Main thread only.
#include "datacore/BaseXi.h"

class TBaseXiTrv : public TBaseXi {
  MK_CLASSE(TBaseXiTrv);

 public:
  using TBaseXi::TBaseXi;
};
