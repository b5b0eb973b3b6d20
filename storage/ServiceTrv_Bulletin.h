#pragma once
// The service interface of the report-card models, as the storage layer
// reaches it through the base's list of service proxies: the default-row
// manager of the table creates the built-in model through it. The service
// itself lives in the domain layer, which completes this interface. Main
// thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;
struct TypeBulletin;

class IServiceBulletin : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}"_guid;
  // A new model made by a user, of that name, with a new model's settings.
  virtual void Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;
  // Replaces the whole model; an implementation that does not offer it
  // raises the abstract-operation error.
  virtual void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin);

 protected:
  ~IServiceBulletin() = default;
};

namespace ServiceTrv_Bulletin {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceBulletin(TListeProxiesServicesInvocables* AListe, IPtr<IServiceBulletin>& AService);
}  // namespace ServiceTrv_Bulletin
