#pragma once
// The service interface of the head of establishment's opinions, as the
// storage layer reaches it through the base's list of service proxies (the
// built-in opinions missing from a base are created through it). The
// service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_AvisChefDEtablissement.h"

class TListeProxiesServicesInvocables;

class IServiceAvisChefDEtablissement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5D18714C-9716-4007-B111-768B5349A1A9}"_guid;
  virtual void CreerSurModele(TypeAvisChefDEtablissement& AAvisChefDEtablissement, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceAvisChefDEtablissement() = default;
};

namespace ServiceTrv_AvisChefDEtablissement {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceAvisChefDEtablissement(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceAvisChefDEtablissement>& AService);
}  // namespace ServiceTrv_AvisChefDEtablissement
