#pragma once
// The service interface of the lesson labels, as the storage layer reaches
// it through the base's list of service proxies (the built-in labels are
// created and renamed through it, obsolete labels removed). The service
// itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_EtiquetteCours.h"

class TListeProxiesServicesInvocables;

class IServiceEtiquetteCours : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{89DC68C1-7B0E-49CB-A813-3A642801BD34}"_guid;
  // Gives the label ANumero the reason ARaison.
  virtual void ModifierRaison(uint32_t ANumero, const Chaine& ARaison) = 0;
  // A label made from AModele; its number.
  virtual void CreerSurModele(const TypeEtiquetteCours& AModele, uint32_t& ANumeroCree) = 0;
  virtual void Supprimer(uint32_t ANumero) = 0;

  // Replaces a course label's record.
  virtual void ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours);

 protected:
  ~IServiceEtiquetteCours() = default;
};

namespace ServiceTrv_EtiquetteCours {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtiquetteCours>& AService);
}  // namespace ServiceTrv_EtiquetteCours
