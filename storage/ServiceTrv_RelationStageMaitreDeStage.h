#pragma once
// The service interface of the internship masters of the internships, as the
// corrections made after a base is read reach it. The service itself lives in
// the domain layer, which declares its other operations; storage reaches it
// through the base's list of service proxies (ServicesInvocables::Service).
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class IServiceRelationStageMaitreDeStage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{247A61B5-D8A9-457A-9987-D7EDF60144E8}"_guid;
  // Sets the master's rank among the internship's masters.
  virtual void ModifierOrdreHierarchique(uint32_t ANumeroRelationStageMaitreDeStage, int32_t AOrdreHierarchique) = 0;

 protected:
  ~IServiceRelationStageMaitreDeStage() = default;
};
