#pragma once
// The service interface of the class parts, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_PartieDeClasse.h"

class TListeProxiesServicesInvocables;

class IServicePartieDeClasse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D76966B2-6BD9-492E-AA88-237EAA35719E}"_guid;
  // A new class part of that name in the class and partition (0: outside
  // any partition); AAvecRelations also creates the rows that tie it to
  // the class's pupils and courses.
  virtual void Creer(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AAvecRelations,
                     uint32_t& ANumeroCree) = 0;

 protected:
  ~IServicePartieDeClasse() = default;
};

namespace ServiceTrv_PartieDeClasse {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServicePartieDeClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServicePartieDeClasse>& AService);
}  // namespace ServiceTrv_PartieDeClasse
