#include "storage/NetBaseVlm.h"

#include "tables/reference/I_GestionBaseUtilisateurs.h"
#include "tables/reference/TableUTI_Utilisateur.h"

namespace NetBaseVlm {

void MotDePasseSuperviseur(TypeMotDePasseCrypte& AMotDePasse) {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  if (utilisateurs != nullptr) {
    TypeUtilisateur superviseur{};
    if (utilisateurs->CopierArticle(utilisateurs->GetNumeroSuperviseur(), &superviseur)) {
      AMotDePasse = superviseur.MotDePasse;
      return;
    }
  }
  AMotDePasse = TypeMotDePasseCrypte{};
  AMotDePasse.SetMotDePasse(u"");
}

}  // namespace NetBaseVlm
