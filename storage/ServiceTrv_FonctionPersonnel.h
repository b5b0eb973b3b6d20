#pragma once
// The service interface of the staff functions, as the storage layer
// creates the predefined functions through it. The service itself lives in
// the domain layer; the storage layer reaches it through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_FonctionPersonnel.h"

class TListeProxiesServicesInvocables;

class IServiceFonctionPersonnel : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{349D6FF9-7F23-4731-B64B-477C2D3FA955}"_guid;
  virtual void CreerSurModele(TypeFonctionPersonnel& AFonction, uint32_t& ANumeroCree) = 0;
  // A function of that name and genre; its number. Called only by the
  // readers of old bases: an implementation that does not offer it raises
  // the abstract-operation error, which they treat as a refusal.
  virtual void Creer(const Chaine& ANom, TypeGenreFonctionPersonnel AGenreFonction, uint32_t& ANumeroCree);

 protected:
  ~IServiceFonctionPersonnel() = default;
};

namespace ServiceTrv_FonctionPersonnel {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionPersonnel>& AService);
}  // namespace ServiceTrv_FonctionPersonnel
