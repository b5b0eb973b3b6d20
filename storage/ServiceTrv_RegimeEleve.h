#pragma once
// The service interface of the meal and boarding regimes, as the storage
// layer reaches it through the base's list of service proxies (the default
// regimes of a new base are created through it). The service itself lives
// in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_RegimeEleve.h"

class TListeProxiesServicesInvocables;

class IServiceRegimeEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6AF5678A-7F36-4C51-87B4-741374FD93A6}"_guid;
  virtual void CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) = 0;
  // LibelleCourt and CodeSconet keep the table's defaults.
  virtual void Creer(const Chaine& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelleLong(uint32_t ANumeroRegimeEleve, const Chaine& ALibelleLong) = 0;
  virtual void ModifierLibelleCourt(uint32_t ANumeroRegimeEleve, const Chaine& ALibelleCourt) = 0;
  virtual void ModifierGenre(uint32_t ANumeroRegimeEleve, TypeRepasEleve AGenre) = 0;
  virtual void ModifierCodeSconet(uint32_t ANumeroRegimeEleve, const Chaine& ACodeSconet) = 0;
  virtual void ModifierInternat(uint32_t ANumeroRegimeEleve, bool AInternat) = 0;
  virtual void Supprimer(uint32_t ANumeroRegimeEleve) = 0;

 protected:
  ~IServiceRegimeEleve() = default;
};

namespace ServiceTrv_RegimeEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceRegimeEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRegimeEleve>& AService);
}  // namespace ServiceTrv_RegimeEleve
