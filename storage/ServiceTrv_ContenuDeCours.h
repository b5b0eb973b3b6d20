#pragma once
// The service interface of the course contents of the lesson book, as the
// storage layer calls it when it turns the title and text that old grades
// bases kept inside each lesson-book entry into a content. The service
// itself lives in the domain layer; the storage layer reaches it through
// the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceContenuDeCours : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}"_guid;
  // Creates a content of that category (0: none), title and text attached
  // to the lesson-book entry; ANumeroCree is the new content.
  virtual void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie, const Chaine& ATitre,
                                    const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceContenuDeCours() = default;
};

namespace ServiceTrv_ContenuDeCours {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceContenuDeCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceContenuDeCours>& AService);
}  // namespace ServiceTrv_ContenuDeCours
