#pragma once
// The service interface of the civilities, as the storage layer puts the
// built-in civilities in place through it. The service itself lives in the
// domain layer, which declares its other operations; the storage layer
// reaches it through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/ErreursClasses.h"
#include "tables/reference/TableTrv_Civilite.h"

class TListeProxiesServicesInvocables;

class IServiceCivilite : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}"_guid;
  // A civility from a full record; its number.
  virtual void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) = 0;
  virtual void ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) = 0;
  // Deletes the civility; called by the corrections after a read (a service
  // that does not offer it raises the abstract-operation error).
  virtual void Supprimer(uint32_t /*ANumeroCivilite*/) { LeverErreurAbstraite(); }

 protected:
  ~IServiceCivilite() = default;
};

namespace ServiceTrv_Civilite {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceCivilite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCivilite>& AService);
}  // namespace ServiceTrv_Civilite
