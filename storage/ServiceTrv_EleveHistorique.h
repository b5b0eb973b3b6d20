#pragma once
// The service interface of the pupil history, as the storage layer creates
// former pupils through it while it reads old grades bases. The service
// itself lives in the domain layer; the storage layer reaches it through the
// base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceEleveHistorique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{10C48E18-49B5-4168-96FC-20F16EC0123C}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer", u"Supprimer", u"SupprimerTableau"};

  virtual void Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateDeNaissance,
                     const Chaine& ANumeroNational, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceEleveHistorique() = default;
};

namespace ServiceTrv_EleveHistorique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceEleveHistorique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEleveHistorique>& AService);
}  // namespace ServiceTrv_EleveHistorique
