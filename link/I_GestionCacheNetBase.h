#pragma once
// The local cache of the published base's stream, registered in the
// extension registry when the program has one. The server's base
// instanciator hands it every base it creates. Main thread only.
#include "foundation/Interface.h"

class TNetBase;

class IGestionCacheNetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CD14FF61-FE97-40BB-A1E3-F0A3C7102417}"_guid;
  // The cache follows the base's events.
  virtual void SurveillerBase(TNetBase* ANetBase) = 0;

 protected:
  ~IGestionCacheNetBase() = default;
};
