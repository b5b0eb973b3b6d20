#pragma once
// The service interface of the disciplinary poles, as the storage layer
// reaches it through the base's list of service proxies (the empty pole and
// the example poles of a new table are created through it). The service
// itself lives in the domain layer; its operations over arrays of poles join
// this interface with it. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_PoleDisciplinaire.h"

class TListeProxiesServicesInvocables;

class IServicePoleDisciplinaire : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}"_guid;
  virtual void CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) = 0;
  // A new user pole of that label, without coordinator.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroPoleDisciplinaire, const Chaine& ALibelle) = 0;
  virtual void ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) = 0;
  virtual void Supprimer(uint32_t ANumeroPoleDisciplinaire) = 0;

 protected:
  ~IServicePoleDisciplinaire() = default;
};

namespace ServiceTrv_PoleDisciplinaire {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListe, IPtr<IServicePoleDisciplinaire>& AService);
}  // namespace ServiceTrv_PoleDisciplinaire
