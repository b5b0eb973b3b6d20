#pragma once
// The service interface of the symptoms of the infirmary, as the storage
// layer reaches it through the base's list of service proxies (the built-in
// symptoms of a base are created through it). The service itself lives in
// the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_SymptomeMedical.h"

class TListeProxiesServicesInvocables;

class IServiceSymptomeMedical : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}"_guid;
  virtual void CreerSurModele(TypeSymptomeMedical& ASymptomeMedical, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceSymptomeMedical() = default;
};

namespace ServiceTrv_SymptomeMedical {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceSymptomeMedical(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSymptomeMedical>& AService);
}  // namespace ServiceTrv_SymptomeMedical
