#pragma once
// The service interface of the pupils' meta-subject links, as the storage
// layer reaches it through the base's list of service proxies: grades bases
// older than 11 get, once read, the links their exams call for. The service
// itself lives in the domain layer, which completes this interface. Main
// thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"

class TListeProxiesServicesInvocables;

class IServiceRelationMetaMatiereEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1F9C0BFB-AB67-4F5D-A6FB-7E28DD2C3202}"_guid;
  // Links each pupil of ANumerosEleves to the meta-subject, through the
  // subject; AOption says what a failure on one pupil does to the others.
  virtual void CreerTableauPourTableauEleve(const TCardinalDynArray& ANumerosEleves, uint32_t ANumeroMetaMatiere,
                                            uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceRelationMetaMatiereEleve() = default;
};

namespace ServiceTrv_RelationMetaMatiereEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceRelationMetaMatiereEleve(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationMetaMatiereEleve>& AService);
}  // namespace ServiceTrv_RelationMetaMatiereEleve
