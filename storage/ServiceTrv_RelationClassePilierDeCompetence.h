#pragma once
// The service interface of the links between classes, competence pillars
// and levels, as the storage layer calls it when it completes the links of
// old bases once they are read. The service itself lives in the domain
// layer, which completes this interface; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceRelationClassePilierDeCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}"_guid;
  // Links the class with the pillar at the level; ANumeroCree is the new
  // link.
  virtual void Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
                     uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationClassePilierDeCompetence() = default;
};

namespace ServiceTrv_RelationClassePilierDeCompetence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationClassePilierDeCompetence(TListeProxiesServicesInvocables* AListe,
                                             IPtr<IServiceRelationClassePilierDeCompetence>& AService);
}  // namespace ServiceTrv_RelationClassePilierDeCompetence
