#pragma once
// The service interface of the objects of incident files, as the storage
// layer reaches it through the base's list of service proxies (the default
// objects of a base are created or relabelled through it). The service
// itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_ObjetDossier.h"

class TListeProxiesServicesInvocables;

class IServiceObjetDossier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{050F5373-3098-415C-9F3D-7C7CD9092C4D}"_guid;
  virtual void Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) = 0;
  // Replaces the whole row.
  virtual void Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) = 0;

 protected:
  ~IServiceObjetDossier() = default;
};

namespace ServiceTrv_ObjetDossier {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceObjetDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceObjetDossier>& AService);
}  // namespace ServiceTrv_ObjetDossier
