#pragma once
// The service interface of the letter templates shared by the products, as
// the storage layer reaches it through the base's list of service proxies
// (a default template whose document vanished gets it back through it). The
// service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

class IServiceLettreTypeCP : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2C50A92F-93AC-4DF1-B717-6E5118174560}"_guid;
  // Stores the template's document again from AStreamFichier, and the size
  // and digest of its external file; nil on success.
  virtual IPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                              TFluxSerialisable* AStreamFichier) = 0;

 protected:
  ~IServiceLettreTypeCP() = default;
};

namespace ServiceCP_LettreType {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceLettreTypeCP(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreTypeCP>& AService);
}  // namespace ServiceCP_LettreType
