#pragma once
// The service interface of the sub-items of the competences, as the storage
// layer reaches it through the base's list of service proxies: the import of
// the competence reference makes every change through it. The service itself
// lives in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_SousItem.h"

class TListeProxiesServicesInvocables;

class IServiceSousItem : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}"_guid;
  // A new sub-item from a whole record.
  virtual void CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) = 0;
  // Replaces the sub-item's record.
  virtual void Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) = 0;
  virtual void Supprimer(uint32_t ANumeroSousItem) = 0;

 protected:
  ~IServiceSousItem() = default;
};

namespace ServiceTrv_SousItem {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceSousItem(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSousItem>& AService);
}  // namespace ServiceTrv_SousItem
