#pragma once
// The service interface of the teachers' assignment modalities, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_ModaliteAffectation.h"

class TListeProxiesServicesInvocables;

class IServiceModaliteAffectation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C490E145-746A-427C-9ED0-6C5414A72562}"_guid;
  // A new row; its number in ANumeroCree.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceModaliteAffectation() = default;
};

namespace ServiceTrv_ModaliteAffectation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceModaliteAffectation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModaliteAffectation>& AService);
}  // namespace ServiceTrv_ModaliteAffectation
