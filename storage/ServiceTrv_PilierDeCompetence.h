#pragma once
// The service interface of the competence pillars, as the storage layer
// reaches it through the base's list of service proxies: the import of the
// competence reference makes every change through it. The service itself lives
// in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/ExceptionSerialisable.h"
#include "foundation/Interface.h"
#include "tables/reference/TableTrv_PilierDeCompetence.h"

class TListeProxiesServicesInvocables;

class IServicePilierDeCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AF1647B0-ED33-4C27-831E-273204389F3B}"_guid;
  // A new pillar.
  virtual void Creer(const Chaine& ALibelle, const Chaine& ALibelleCourt, const Chaine& ACode, int32_t AOrdre,
                       TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML, uint32_t& ANumeroCree) = 0;
  virtual void ModifierCode(uint32_t ANumeroPilier, const Chaine& ACode) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroPilier, const Chaine& ALibelle) = 0;
  virtual void ModifierLibelleCourt(uint32_t ANumeroPilier, const Chaine& ALibelleCourt) = 0;
  virtual void ModifierOrdre(uint32_t ANumeroPilier, int32_t AOrdre) = 0;
  virtual void Supprimer(uint32_t ANumeroPilier) = 0;

 protected:
  ~IServicePilierDeCompetence() = default;
};

// Raised by the pillar service when it is given an order below 1 other
// than -99; it crosses service replies and is raised again on the calling
// side.
MK_DECLARER_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable);

namespace ServiceTrv_PilierDeCompetence {
// Declares the meta-information of EOrdrePlusPetitQueUn, so that the
// exception can be re-created from a reply; run once at start (a second call
// changes nothing).
void DeclarerExceptions();
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServicePilierDeCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServicePilierDeCompetence>& AService);
}  // namespace ServiceTrv_PilierDeCompetence
