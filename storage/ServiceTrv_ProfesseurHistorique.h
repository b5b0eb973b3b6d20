#pragma once
// The service interface of the former teachers, as the storage layer
// creates rows of that table through it while it reads old grades bases.
// The service itself lives in the domain layer; the storage layer reaches
// it through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceProfesseurHistorique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}"_guid;
  virtual void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t ANumeroCivilite, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceProfesseurHistorique() = default;
};

namespace ServiceTrv_ProfesseurHistorique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceProfesseurHistorique>& AService);
}  // namespace ServiceTrv_ProfesseurHistorique
