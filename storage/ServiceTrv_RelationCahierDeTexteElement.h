#pragma once
// The service interface of the links between lesson-book entries and their
// elements, as the homework of old bases is linked to its entry through it.
// The service itself lives in the domain layer; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_RelationCahierDeTexteElement.h"

class TListeProxiesServicesInvocables;

class IServiceRelationCahierDeTexteElement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}"_guid;
  // Links the element to the lesson-book entry, after the entry's last link
  // of that kind.
  virtual void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
                     uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationCahierDeTexteElement() = default;
};

namespace ServiceTrv_RelationCahierDeTexteElement {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error when the
// registered object does not offer the interface.
void ServiceRelationCahierDeTexteElement(TListeProxiesServicesInvocables* AListe,
                                         IPtr<IServiceRelationCahierDeTexteElement>& AService);
}  // namespace ServiceTrv_RelationCahierDeTexteElement
