#pragma once
// The service interface of the staff rights profiles, as the storage layer
// puts the built-in profile in place through it. The service itself lives
// in the domain layer, which declares its other operations; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_AutorisationPersonnel.h"

class TListeProxiesServicesInvocables;

class IServiceAutorisationPersonnel : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}"_guid;
  // A profile from a full record; its number.
  virtual void CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) = 0;
  // The record takes the profile's Ident, then replaces the profile.
  virtual void Modifier(uint32_t ANumeroAutorisationPersonnel, TypeAutorisationPersonnel& AAutorisationPersonnel) = 0;

 protected:
  ~IServiceAutorisationPersonnel() = default;
};

namespace ServiceTrv_AutorisationPersonnel {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceAutorisationPersonnel>& AService);
}  // namespace ServiceTrv_AutorisationPersonnel
