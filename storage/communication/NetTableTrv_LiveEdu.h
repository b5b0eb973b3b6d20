#pragma once
// Stored form of the school base's LiveEdu accounts (LIVEEDU, in the base's
// single file): the common layer's mapping taken over as it is.
// Main thread only.
#include "storage/communication/NetTableCP_LiveEdu.h"
#include "tables/communication/TableCP_LiveEdu.h"

class TNetBase;

class TNetLiveEdu : public TNetLiveEduCP {
  MK_CLASSE(TNetLiveEdu);

 public:
  using TNetLiveEduCP::TNetLiveEduCP;
};

class TInstanciateurLiveEdu {
 public:
  // LIVEEDU in the single file, stored from 21.0.0.0 whatever the product:
  // nil for an older base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
