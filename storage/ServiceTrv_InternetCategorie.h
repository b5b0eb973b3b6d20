#pragma once
// The service interface of the news categories, as the storage layer
// reaches it through the base's list of service proxies (the predefined
// categories and their pictures are created through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

class IServiceInternetCategorie : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}"_guid;
  // A user category (origin OCIC_Utilisateur) of that name.
  virtual void Creer(const Chaine& ANom, bool AAvecReponse, bool APubliee, uint32_t& ANumeroCree) = 0;
  // Stores the picture as an external file of the category. The stream
  // stays the caller's.
  virtual void CreerImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) = 0;

 protected:
  ~IServiceInternetCategorie() = default;
};

namespace ServiceTrv_InternetCategorie {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceInternetCategorie(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInternetCategorie>& AService);
}  // namespace ServiceTrv_InternetCategorie
