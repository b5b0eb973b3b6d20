#pragma once
// The service interface of the punishments, as the corrections made after a
// base is read reach it. The service itself lives in the domain layer, which
// declares its other operations; storage reaches it through the base's list
// of service proxies (ServicesInvocables::Service). Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class IServicePunition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{69702F09-599E-48DF-A287-33D49B6FBD73}"_guid;
  virtual void ModifierRetenueMultiple(uint32_t ANumeroPunition, bool ARetenueMultiple) = 0;

 protected:
  ~IServicePunition() = default;
};
