#pragma once
// The service interface of the credentials, as the storage layer creates
// rows of that table through it while it reads old bases or supplies
// default rows. The service itself lives in the domain layer; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Authentifiant.h"

class TListeProxiesServicesInvocables;

class IServiceAuthentifiant : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"Modifier",
                                                    u"ModifierLoginEnHexa",
                                                    u"ModifierMotDePasseEnHexa",
                                                    u"ModifierMasquerMotDePasse",
                                                    u"ModifierDateModifMDP",
                                                    u"FaireSurChangement",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  virtual void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) = 0;
  // ARafraichirDate: the password's change date becomes now.
  virtual void Modifier(uint32_t ANumero, TypeAuthentifiant& AAuthentifiant, bool ARafraichirDate) = 0;
  // Deletes the row; an implementation that does not offer it raises the
  // abstract-operation error.
  virtual void Supprimer(uint32_t ANumero);

 protected:
  ~IServiceAuthentifiant() = default;
};

namespace ServiceTrv_Authentifiant {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAuthentifiant>& AService);
}  // namespace ServiceTrv_Authentifiant
