#pragma once
// The service interface of the teaching progressions, as the corrections made
// after a base is read reach it. The service itself lives in the domain
// layer, which declares its other operations; storage reaches it through the
// base's list of service proxies (ServicesInvocables::Service). Main thread
// only.
#include "foundation/Interface.h"

class IServiceProgression : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}"_guid;
  // Creates the default progression.
  virtual void CreerParDefaut() = 0;

 protected:
  ~IServiceProgression() = default;
};
