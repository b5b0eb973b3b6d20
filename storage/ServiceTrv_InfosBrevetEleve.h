#pragma once
// The service interface of the pupils' exam-certificate records, as the
// storage layer reaches it through the base's list of service proxies: the
// readers of old bases create the missing records and set the head of
// establishment's opinions through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceInfosBrevetEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{17FD1167-B235-43BB-AADC-773FE2F8111E}"_guid;
  // A record for the pupil at the level, on that pillar validation (0 for
  // none).
  virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
                     uint32_t& ANumeroCree) = 0;
  // Sets the record's opinion (0 for none).
  virtual void ModifierAvisChefDEtablissement(uint32_t ANumeroInfosBrevetEleve,
                                              uint32_t ANumeroAvisChefDEtablissement) = 0;

 protected:
  ~IServiceInfosBrevetEleve() = default;
};

namespace ServiceTrv_InfosBrevetEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInfosBrevetEleve>& AService);
}  // namespace ServiceTrv_InfosBrevetEleve
