#pragma once
// The service interface of the establishments (pupils' former schools,
// host establishments of internships), as the storage layer creates and
// updates them while it reads old bases that kept establishments in tables
// of their own. The service itself lives in the domain layer, which
// declares its other operations; the storage layer reaches it through the
// base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "queries/Requetes_Etablissement.h"
#include "tables/reference/TableTrv_Etablissement.h"

class TListeProxiesServicesInvocables;

class IServiceEtablissement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2C25FF07-E67B-4C56-B771-2F43F28226A6}"_guid;
  // An establishment from a full record; its number.
  virtual void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ANom, const Chaine& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
                     uint32_t& ANumeroCree) = 0;
  // Replaces the establishment's set of uses.
  virtual void ModifierUtilisation(uint32_t ANumeroEtablissement, TypeUtilisationsEtablissement AUtilisation) = 0;
  // Replaces the establishment's contact details.
  virtual void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) = 0;

 protected:
  ~IServiceEtablissement() = default;
};

namespace ServiceTrv_Etablissement {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceEtablissement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtablissement>& AService);
}  // namespace ServiceTrv_Etablissement
