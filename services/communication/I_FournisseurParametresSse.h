#pragma once
// The provider of the anti-virus scan's parameters: when one is registered
// in the extension registry under this interface's GUID, the web server's
// external-file service has every content scanned with the parameters it
// gives at that moment before writing it; without one, contents are stored
// unscanned.
#include "foundation/Interface.h"
#include "services/communication/I_ResultatSse.h"

class IFournisseurParametresSse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CAA30B61-44A1-4EE0-AB19-A53BCE0B89BD}"_guid;
  // The parameters in force.
  virtual TypeParametresSse GetParametresSse() = 0;

 protected:
  ~IFournisseurParametresSse() = default;
};
