#pragma once
// The service interface of the departments, as the storage layer reaches it
// through the base's list of service proxies (towns of old timetable bases
// create their missing departments through it, and so does the domain
// layer's town converter). Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Departement.h"

class TListeProxiesServicesInvocables;

class IServiceDepartement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{16BA345A-69ED-4D14-A3E9-47898F34C081}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {
      u"CreerSurModele", u"Creer", u"Modifier", u"ModifierCode", u"ModifierLibelle", u"Supprimer", u"SupprimerTableau"};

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
