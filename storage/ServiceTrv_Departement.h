#pragma once
// The service interface of the departments, as the storage layer reaches it
// through the base's list of service proxies (towns of old timetable bases
// create their missing departments through it). The service itself lives in
// the domain layer; its array deletion, which the storage never calls, is
// declared there. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Departement.h"

class TListeProxiesServicesInvocables;

class IServiceDepartement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{16BA345A-69ED-4D14-A3E9-47898F34C081}"_guid;
  virtual void CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) = 0;
  virtual void ModifierCode(uint32_t ANumeroDepartement, const Chaine& ACode) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroDepartement, const Chaine& ALibelle) = 0;
  virtual void Supprimer(uint32_t ANumeroDepartement) = 0;

 protected:
  ~IServiceDepartement() = default;
};

namespace ServiceTrv_Departement {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceDepartement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDepartement>& AService);
}  // namespace ServiceTrv_Departement
