#include "link/AdminServeurAuthentification.h"

#include "link/GestionUtilisateurConnecte.h"
#include "link/NetUserSkinee.h"
#include "link/RessourcesUtilisateurs.h"
#include "platform/InviteTerminal.h"
#include "shell/ApplicationMorvane.h"
#include "tables/reference/I_GestionBaseUtilisateurs.h"
#include "tables/reference/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TAdminServeurAuthentification, TObjetInterfacable, nullptr)

namespace {

// The administrator's account, whose name is fixed at the login.
constexpr char16_t cCompteAdministrateur[] = u"SPR";
// Shorter administrator passwords are refused for administration work.
constexpr int32_t cLongueurMinimaleMotDePasseAdministrateur = 8;

bool LanceEnService() {
  TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstLanceEnServiceNT();
}

}  // namespace

TAdminServeurAuthentification::TAdminServeurAuthentification()
    : TAdminServeurAuthentification(std::make_unique<TInviteTerminal>()) {}

TAdminServeurAuthentification::TAdminServeurAuthentification(std::unique_ptr<IInviteSaisie> AInvite)
    : TObjetInterfacable(true), FInvite(std::move(AInvite)) {}

TAdminServeurAuthentification::~TAdminServeurAuthentification() = default;

bool TAdminServeurAuthentification::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAdminServeurAuthentification, IAdministrationAuthentification>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TAdminServeurAuthentification::Authentifier() {
  // A service has nobody to answer, and a question without a terminal would
  // wait for nobody.
  if (!FInvite || LanceEnService() || !FInvite->Disponible()) return false;
  uint32_t numero = 0;
  return NetUserSkinee::ConnecterUtilisateur(*FInvite, LoadResString(rsUtiConnexionAdministrateur),
                                             cCompteAdministrateur, Chaine(), numero, true, true, false) != 0;
}

bool TAdminServeurAuthentification::MotDePasseAdministrateurValide() {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  if (utilisateurs == nullptr || utilisateurs->GetNumeroSuperviseur() == 0) return false;
  TypeUtilisateur administrateur;
  return utilisateurs->TryLireArticle(utilisateurs->GetNumeroSuperviseur(), administrateur) &&
         administrateur.MotDePasse.Longueur() >= cLongueurMinimaleMotDePasseAdministrateur;
}

bool TAdminServeurAuthentification::EstAdministrateurDelegue() {
  const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
  return connecte && connecte->TesterProfilServeur(NetUserSkinee::NumeroProfilServeurCourant());
}
