#pragma once
// Base classes of a base's query objects and of its display-text query
// objects. The base object owns them (created without reference counting)
// and frees them with itself.
#include "foundation/ObjetInterfacable.h"

class TRequetesXi : public TObjetInterfacable {
  MK_CLASSE(TRequetesXi);

 public:
  TRequetesXi() : TObjetInterfacable(false) {}
};

class TRequetesVisu : public TRequetesXi {
  MK_CLASSE(TRequetesVisu);
};
