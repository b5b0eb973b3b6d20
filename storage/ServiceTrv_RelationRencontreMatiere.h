#pragma once
// The service interface of the links between parent-teacher meetings and
// their subjects, as the meetings of old timetable bases get their subject
// through it once the whole base is read. The service itself lives in the
// domain layer; the storage layer reaches it through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_RelationRencontreMatiere.h"

class TListeProxiesServicesInvocables;

class IServiceRelationRencontreMatiere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}"_guid;
  // Creates the link described by ARelation (its Ident given by the table).
  virtual void CreerSurModele(TypeRelationRencontreMatiere& ARelation, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationRencontreMatiere() = default;
};

namespace ServiceTrv_RelationRencontreMatiere {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationRencontreMatiere(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationRencontreMatiere>& AService);
}  // namespace ServiceTrv_RelationRencontreMatiere
