#pragma once
// The service interface of the levels, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/ErreursClasses.h"
#include "tables/reference/TableTrv_Niveau.h"

class TListeProxiesServicesInvocables;

class IServiceNiveau : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D3C6C929-6D19-4034-831A-D74E16907927}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"Modifier",
                                                    u"ModifierLibelle",
                                                    u"ModifierTexteInformatif",
                                                    u"ModifierPublierTexteInformatif",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};
  // A new level made by a user, of that label.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
  // Deletes the level; called by the corrections after a read (a service
  // that does not offer it raises the abstract-operation error).
  virtual void Supprimer(uint32_t /*ANumeroNiveau*/) { LeverErreurAbstraite(); }

 protected:
  ~IServiceNiveau() = default;
};

namespace ServiceTrv_Niveau {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceNiveau(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNiveau>& AService);
}  // namespace ServiceTrv_Niveau
