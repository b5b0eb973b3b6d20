#pragma once
// The service interface of the competence levels, as the storage layer reaches
// it through the base's list of service proxies: the import of the competence
// reference makes every change through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Palier.h"

class TListeProxiesServicesInvocables;

class IServicePalier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}"_guid;
  // A new level from a whole record.
  virtual void CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) = 0;
  // Replaces the level's record.
  virtual void Modifier(uint32_t ANumeroPalier, TypePalier& APalier) = 0;
  // Exchanges the display orders of the two levels.
  virtual void EchangerOrdre(uint32_t ANumeroPalier1, uint32_t ANumeroPalier2) = 0;
  virtual void Supprimer(uint32_t ANumeroPalier) = 0;

 protected:
  ~IServicePalier() = default;
};

namespace ServiceTrv_Palier {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServicePalier(TListeProxiesServicesInvocables* AListe, IPtr<IServicePalier>& AService);
}  // namespace ServiceTrv_Palier
