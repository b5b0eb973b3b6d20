#pragma once
// The service interface of the homework templates, as the built-in
// templates of a new base are created through it.
// The service itself lives in the domain layer; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_ModeleTravailAFaire.h"

class TListeProxiesServicesInvocables;

class IServiceModeleTravailAFaire : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}"_guid;
  virtual void CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, uint32_t& ANumeroCree) = 0;
  // ANumeroProfesseur 0: a template shared by every teacher.
  virtual void Creer(uint32_t ANumeroProfesseur, const Chaine& ALibelle, TypeGenreTravailAFaire AGenreTAF,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroModeleTravailAFaire, const Chaine& ALibelle) = 0;
  virtual void Supprimer(uint32_t ANumeroModeleTravailAFaire) = 0;

 protected:
  ~IServiceModeleTravailAFaire() = default;
};

namespace ServiceTrv_ModeleTravailAFaire {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error when the
// registered object does not offer the interface.
void ServiceModeleTravailAFaire(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModeleTravailAFaire>& AService);
}  // namespace ServiceTrv_ModeleTravailAFaire
