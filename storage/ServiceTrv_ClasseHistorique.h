#pragma once
// The service interface of the classes of past years, as the storage layer
// reaches it through the base's list of service proxies: the old grades
// formats of the classes move a class of a past year into that table through
// it. The service itself lives in the domain layer, which completes this
// interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceClasseHistorique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B6BC5054-D9EB-408C-8366-26B7945794C8}"_guid;
  // A new class of a past year, of that name and level.
  virtual void Creer(const Chaine& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceClasseHistorique() = default;
};

namespace ServiceTrv_ClasseHistorique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceClasseHistorique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClasseHistorique>& AService);
}  // namespace ServiceTrv_ClasseHistorique
