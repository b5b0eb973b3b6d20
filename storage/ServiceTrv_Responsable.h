#pragma once
// The service interface of the guardians, as the storage layer creates
// guardians through it while it reads old grades bases. The service itself
// lives in the domain layer; the storage layer reaches it through the base's
// list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Coordonnees.h"

class TListeProxiesServicesInvocables;

class IServiceResponsable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}"_guid;
  // A guardian with its contact details and its own and workspace
  // credentials, all created with it.
  virtual void CreerAvecInfosComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation,
                                     uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv,
                                     bool AEstDelegue, bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                     uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                     TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                                     TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) = 0;
  virtual void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable, bool ADestinataireInfosGenerales) = 0;

 protected:
  ~IServiceResponsable() = default;
};

namespace ServiceTrv_Responsable {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceResponsable(TListeProxiesServicesInvocables* AListe, IPtr<IServiceResponsable>& AService);
}  // namespace ServiceTrv_Responsable
