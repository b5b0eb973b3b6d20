#pragma once
// The service interface of the scheduled punishments, as the corrections made
// after a base is read reach it. The service itself lives in the domain
// layer, which declares its other operations; storage reaches it through the
// base's list of service proxies (ServicesInvocables::Service). Main thread
// only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/Interface.h"

class IServiceProgrammationPunition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BC54040A-453D-4FA4-B8D6-71449E9C7746}"_guid;
  virtual void ModifierDureeExecution(uint32_t ANumeroProgrammationPunition, const TypeDuree& ADureeExecution) = 0;
  virtual void Supprimer(uint32_t ANumeroProgrammationPunition) = 0;

 protected:
  ~IServiceProgrammationPunition() = default;
};
