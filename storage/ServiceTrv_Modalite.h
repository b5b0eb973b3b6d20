#pragma once
// The service interface of the teaching modalities, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Modalite.h"

class TListeProxiesServicesInvocables;

class IServiceModalite : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{30A8D099-E920-47BA-9367-99E1294D2BFB}"_guid;
  // A new row; its number in ANumeroCree.
  virtual void Creer(uint32_t ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation, const Chaine& ACode,
                     const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceModalite() = default;
};

namespace ServiceTrv_Modalite {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceModalite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModalite>& AService);
}  // namespace ServiceTrv_Modalite
