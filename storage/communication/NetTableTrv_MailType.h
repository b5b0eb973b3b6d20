#pragma once
// Stored form of the school product's mail templates (MAILTYPE, in the
// base's single file): the common layer's mapping taken over as it is.
// Main thread only.
#include "storage/communication/NetTableCP_MailType.h"
#include "tables/communication/TableTrv_MailType.h"

class TNetBase;

class TNetMailType : public TNetMailTypeCP {
  MK_CLASSE(TNetMailType);

 public:
  using TNetMailTypeCP::TNetMailTypeCP;
};

class TInstanciateurMailType {
 public:
  // MAILTYPE in the single file, stored from 20.0.0.0 whatever the product:
  // nil for an older base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
