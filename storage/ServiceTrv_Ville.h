#pragma once
// The service interface of the towns, reached through the base's list of
// service proxies: the storage layer creates rows of that table through it
// while it reads old bases, and the domain layer's town converter creates
// towns and attaches them to their department. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceVille : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EBB30121-CDF0-490C-B863-C402429402F1}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",           u"Creer",
                                                    u"ModifierLibelle",          u"ModifierDepartement",
                                                    u"ModifierCodeCommuneInsee", u"Supprimer"};

  // ANumeroDepartement: 0 for a town without department.
  virtual void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) = 0;
  // Puts the town in the department. An implementation that does not offer
  // it raises the abstract-operation error, which the callers take as a
  // refusal.
  virtual void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement);

 protected:
  ~IServiceVille() = default;
};

namespace ServiceTrv_Ville {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceVille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVille>& AService);
}  // namespace ServiceTrv_Ville
