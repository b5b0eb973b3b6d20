#pragma once
// The service interface of the places of incident files, as the storage
// layer reaches it through the base's list of service proxies (the default
// places of a base are created, marked or renamed through it). The service
// itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_LieuDossier.h"

class TListeProxiesServicesInvocables;

class IServiceLieuDossier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"_guid;
  virtual void CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) = 0;
  virtual void ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) = 0;
  virtual void ModifierNom(uint32_t ANumeroLieuDossier, const Chaine& ANom) = 0;

 protected:
  ~IServiceLieuDossier() = default;
};

namespace ServiceTrv_LieuDossier {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceLieuDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLieuDossier>& AService);
}  // namespace ServiceTrv_LieuDossier
