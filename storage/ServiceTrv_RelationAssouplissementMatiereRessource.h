#pragma once
// The service interface of the relaxations of a subject for a resource, as
// the storage layer puts the empty relaxation of a base in place through it.
// The service itself lives in the domain layer, which completes this
// interface; the storage layer reaches it through the base's list of service
// proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_RelationAssouplissementMatiereRessource.h"

class TListeProxiesServicesInvocables;

class IServiceRelationAssouplissementMatiereRessource : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}"_guid;
  // Creates a row like ARelation; the creation gives its ident.
  // ANumeroCree is the created row.
  virtual void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelation, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationAssouplissementMatiereRessource() = default;
};

namespace ServiceTrv_RelationAssouplissementMatiereRessource {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationAssouplissementMatiereRessource(TListeProxiesServicesInvocables* AListe,
                                                    IPtr<IServiceRelationAssouplissementMatiereRessource>& AService);
}  // namespace ServiceTrv_RelationAssouplissementMatiereRessource
