#pragma once
// The service interface of the kinds of establishment, as the storage layer
// reaches it through the base's list of service proxies (the built-in kinds
// are created through it). The service itself lives in the domain layer.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_GenreEtablissement.h"

class TListeProxiesServicesInvocables;

class IServiceGenreEtablissement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}"_guid;
  virtual void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const Chaine& ALibelle) = 0;
  virtual void Supprimer(uint32_t ANumeroGenreEtablissement) = 0;

 protected:
  ~IServiceGenreEtablissement() = default;
};

namespace ServiceTrv_GenreEtablissement {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceGenreEtablissement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGenreEtablissement>& AService);
}  // namespace ServiceTrv_GenreEtablissement
