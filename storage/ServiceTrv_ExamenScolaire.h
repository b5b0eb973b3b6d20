#pragma once
// The service interface of the exam series, as the storage layer reaches it
// through the base's list of service proxies: the default-row manager puts
// the built-in series in place through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_ExamenScolaire.h"

class TListeProxiesServicesInvocables;

class IServiceExamenScolaire : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}"_guid;
  virtual void Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const Chaine& AAbreviation,
                     const Chaine& ALibelleCourt, const Chaine& ALibelleLong, const Chaine& ALibelleOption,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierOrigineCreation(uint32_t ANumeroExamenScolaire,
                                       TypeOrigineCreationExamenScolaire AOrigineCreation) = 0;

 protected:
  ~IServiceExamenScolaire() = default;
};

namespace ServiceTrv_ExamenScolaire {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceExamenScolaire(TListeProxiesServicesInvocables* AListe, IPtr<IServiceExamenScolaire>& AService);
}  // namespace ServiceTrv_ExamenScolaire
