#include "tables/users/ListeNetBasesUtilisateurs.h"

#include "datacore/ListeNetBases.h"
#include "foundation/Interface.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace ListeNetBases {

bool ModifierMotDePasseUtilisateur(uint32_t ANumeroUtilisateur, const Chaine& ANouveauMotDePasse, bool AForce) {
  const TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  TypeUtilisateur utilisateur;
  if (utilisateurs == nullptr || !utilisateurs->TryLireArticle(ANumeroUtilisateur, utilisateur)) return false;
  if (!AForce && !utilisateur.MDPModifiable) return false;
  try {
    const IPtr<IGestionBaseUtilisateurs> gestion = I_GestionBaseUtilisateurs::GestionBaseUtilisateurs();
    TNetBaseUtilisateurs* base = gestion ? gestion->GetNetBaseUtilisateurs() : nullptr;
    const IPtr<IServiceUtilisateurs> service =
        base != nullptr ? InterfaceComme<IServiceUtilisateurs>(ServiceUtilisateurs(base->GetProxies()))
                        : IPtr<IServiceUtilisateurs>();
    if (!service) return false;
    service->ModifierMotDePasse(ANumeroUtilisateur, ANouveauMotDePasse);
  } catch (...) {
    // Swallowed on purpose: a refusal of the main server, or a service out
    // of reach, is the answer False. Its message is not journalled, lest it
    // repeat the password.
    return false;
  }
  return true;
}

bool ForcerMotDePasseUtilisateur(uint32_t ANumeroUtilisateur, const Chaine& ANouveauMotDePasse) {
  return ModifierMotDePasseUtilisateur(ANumeroUtilisateur, ANouveauMotDePasse, true);
}

}  // namespace ListeNetBases
