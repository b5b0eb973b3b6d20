#pragma once
// The service interface of the lesson kinds, as the built-in kinds of a
// new base are created through it.
// The service itself lives in the domain layer; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_LibelleCours.h"

class TListeProxiesServicesInvocables;

class IServiceLibelleCours : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}"_guid;
  virtual void CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroLibelleCours, const Chaine& ALibelle) = 0;
  virtual void Supprimer(uint32_t ANumeroLibelleCours) = 0;

 protected:
  ~IServiceLibelleCours() = default;
};

namespace ServiceTrv_LibelleCours {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error when the
// registered object does not offer the interface.
void ServiceLibelleCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLibelleCours>& AService);
}  // namespace ServiceTrv_LibelleCours
