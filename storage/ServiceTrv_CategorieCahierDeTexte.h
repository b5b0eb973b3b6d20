#pragma once
// The service interface of the categories of lesson contents, as the
// storage layer calls it to create the built-in categories. The service
// itself lives in the domain layer; the storage layer reaches it through
// the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_CategorieCahierDeTexte.h"

class TListeProxiesServicesInvocables;

class IServiceCategorieCahierDeTexte : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{910C0A09-8419-494C-8221-8D9FF0A58563}"_guid;
  // Creates a category from the record; ANumeroCree is the new row.
  virtual void CreerSurModele(TypeCategorieCahierDeTexte& ACategorieCahierDeTexte, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceCategorieCahierDeTexte() = default;
};

namespace ServiceTrv_CategorieCahierDeTexte {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceCategorieCahierDeTexte(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceCategorieCahierDeTexte>& AService);
}  // namespace ServiceTrv_CategorieCahierDeTexte
