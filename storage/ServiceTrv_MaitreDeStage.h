#pragma once
// The service interface of the internship masters, as the corrections after
// a load of a product base change their mailing rights through it. The
// service itself lives in the domain layer, which declares its other
// operations. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceMaitreDeStage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}"_guid;
  // Whether the master receives letters, report cards, text messages.
  virtual void ModifierDestinataireCourrier(uint32_t ANumeroMaitreDeStage, bool ADestinataireLettre) = 0;
  virtual void ModifierDestinataireBulletin(uint32_t ANumeroMaitreDeStage, bool ADestinataireBulletin) = 0;
  virtual void ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) = 0;

 protected:
  ~IServiceMaitreDeStage() = default;
};

namespace ServiceTrv_MaitreDeStage {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceMaitreDeStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMaitreDeStage>& AService);
}  // namespace ServiceTrv_MaitreDeStage
