#pragma once
// The service interface of the teacher rights profiles, as the storage layer
// puts the built-in profiles in place through it. The service itself lives
// in the domain layer, which declares its other operations; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_AutorisationProfesseur.h"

class TListeProxiesServicesInvocables;

class IServiceAutorisationProfesseur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}"_guid;
  // A profile from a full record; its number.
  virtual void CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur, uint32_t& ANumeroCree) = 0;
  // Writes the record over the profile (its Ident must be the profile's).
  virtual void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                 TypeAutorisationProfesseur& AAutorisationProfesseur) = 0;

 protected:
  ~IServiceAutorisationProfesseur() = default;
};

namespace ServiceTrv_AutorisationProfesseur {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceAutorisationProfesseur>& AService);
}  // namespace ServiceTrv_AutorisationProfesseur
