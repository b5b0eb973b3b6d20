#pragma once
// Told by a persistent base in client/server mode that its content is to be
// taken into account again: when the mode is switched on, and after each full
// write in that mode. Main thread only.
#include "foundation/Interface.h"

class TNetBase;

class IObservateurModificationBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{096F5D62-D19A-4838-A0CB-F39240AACB06}"_guid;
  virtual void SignalerModification(TNetBase* ANetBase) = 0;

 protected:
  ~IObservateurModificationBase() = default;
};
