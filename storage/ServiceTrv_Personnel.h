#pragma once
// The service interface of the staff, as the storage layer creates the
// default staff of a new base through it. The service itself lives in the
// domain layer; the storage layer reaches it through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServicePersonnel : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E6592149-5F80-40D7-B140-92A19E16BE52}"_guid;
  // A staff member with his credentials; the refusals in the result.
  virtual IPtr<IResultat> Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) = 0;
  virtual void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) = 0;

 protected:
  ~IServicePersonnel() = default;
};

namespace ServiceTrv_Personnel {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServicePersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServicePersonnel>& AService);
}  // namespace ServiceTrv_Personnel
