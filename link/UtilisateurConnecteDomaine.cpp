#include "link/UtilisateurConnecteDomaine.h"

#include "foundation/DictionnaireExtensions.h"

namespace UtilisateurConnecteDomaine {

namespace {

void EcrireIdentsDomaine(uint32_t AIdent, uint32_t AIdentRestreint) {
  if (const IPtr<IUtilisateurConnecteDomaine> domaine = GetExtensionTypee<IUtilisateurConnecteDomaine>()) {
    domaine->SetIdentUtilisateurConnecte(AIdent);
    domaine->SetIdentUtilisateurConnecteRestreint(AIdentRestreint);
  }
}

}  // namespace

void EnregistrerLogin(TypeStatutConnection AStatutDemande, uint32_t AIdentEtendu) {
  if (AStatutDemande == DemandeModifRestreinte)
    EcrireIdentsDomaine(0, AIdentEtendu);
  else
    EcrireIdentsDomaine(AIdentEtendu, 0);
}

void Oublier() { EcrireIdentsDomaine(0, 0); }

}  // namespace UtilisateurConnecteDomaine
