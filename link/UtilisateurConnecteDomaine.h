#pragma once
// The connected user's two idents that the domain layer keeps, the one of a
// login in modification and the one of a login in restricted modification,
// which the link cannot reach: the data module records them at each
// accepted login and clears them when the link goes down. The domain layer
// registers its object in the extension registry under the interface's
// GUID when the program starts; without it, nothing is called. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "link/TypesReseau.h"

class IUtilisateurConnecteDomaine : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{489E51E1-D616-4A33-845B-D5C54A2E63F8}"_guid;
  virtual void SetIdentUtilisateurConnecte(uint32_t AIdent) = 0;
  virtual void SetIdentUtilisateurConnecteRestreint(uint32_t AIdent) = 0;

 protected:
  ~IUtilisateurConnecteDomaine() = default;
};

// The calls, each doing nothing when the domain layer is not registered.
namespace UtilisateurConnecteDomaine {

// A login accepted for the status asked: the extended ident goes to the
// restricted slot for DemandeModifRestreinte, to the other slot otherwise;
// the slot not given is cleared.
void EnregistrerLogin(TypeStatutConnection AStatutDemande, uint32_t AIdentEtendu);
// Both slots cleared.
void Oublier();

}  // namespace UtilisateurConnecteDomaine
