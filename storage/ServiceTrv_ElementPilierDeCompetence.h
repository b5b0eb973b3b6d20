#pragma once
// The service interface of the elements of the competence pillars, as the
// storage layer reaches it through the base's list of service proxies: the
// import of the competence reference makes every change through it. The
// service itself lives in the domain layer, which completes this interface.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_ElementPilierDeCompetence.h"

class TListeProxiesServicesInvocables;

class IServiceElementPilierDeCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}"_guid;
  // A new element from a whole record.
  virtual void CreerSurModele(TypeElementPilierDeCompetence& AElement, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroElement, const Chaine& ALibelle) = 0;
  virtual void ModifierPalier(uint32_t ANumeroElement, uint32_t ANumeroPalier) = 0;
  virtual void Supprimer(uint32_t ANumeroElement) = 0;

 protected:
  ~IServiceElementPilierDeCompetence() = default;
};

namespace ServiceTrv_ElementPilierDeCompetence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceElementPilierDeCompetence(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceElementPilierDeCompetence>& AService);
}  // namespace ServiceTrv_ElementPilierDeCompetence
