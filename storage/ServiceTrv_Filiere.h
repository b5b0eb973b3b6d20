#pragma once
// The service interface of the statistical streams, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Filiere.h"

class TListeProxiesServicesInvocables;

class IServiceFiliere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C75F00F6-BF95-4B49-A337-6B4E1E978314}"_guid;
  // A new stream made by a user, of that genre and labels.
  virtual void Creer(TypeGenreFiliere AGenre, const Chaine& ALibelleCourt, const Chaine& ALibelleLong,
                     uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceFiliere() = default;
};

namespace ServiceTrv_Filiere {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceFiliere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFiliere>& AService);
}  // namespace ServiceTrv_Filiere
