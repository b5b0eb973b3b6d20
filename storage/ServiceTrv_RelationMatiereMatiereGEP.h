#pragma once
// The service interface of the links between subjects and
// administrative-import subjects, as the storage layer reaches it through
// the base's list of service proxies. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceRelationMatiereMatiereGEP : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EFF20587-CA7D-4FDF-B798-12C364C6F972}"_guid;
  virtual void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const Chaine& ACode, const Chaine& AMatricule,
                     uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationMatiereMatiereGEP() = default;
};

namespace ServiceTrv_RelationMatiereMatiereGEP {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceRelationMatiereMatiereGEP(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceRelationMatiereMatiereGEP>& AService);
}  // namespace ServiceTrv_RelationMatiereMatiereGEP
