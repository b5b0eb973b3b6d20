#include "link/AdminServeurAuthentification.h"

#include "link/GestionUtilisateurConnecte.h"
#include "link/NetUserSkinee.h"
#include "link/RessourcesUtilisateurs.h"
#include "platform/InviteTerminal.h"
#include "shell/ApplicationMorvane.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TAdminServeurAuthentification, TObjetInterfacable, nullptr)

namespace {

// The administrator's account, whose name is fixed at the login.
constexpr char16_t cCompteAdministrateur[] = u"SPR";
// Shorter administrator passwords are refused for administration work.
constexpr int32_t cLongueurMinimaleMotDePasseAdministrateur = 8;

TFabriqueDialogueAdministrateur GFabriqueDialogue = nullptr;

bool LanceEnService() {
  TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstLanceEnServiceNT();
}

}  // namespace

TAdminServeurAuthentification::TAdminServeurAuthentification() : TObjetInterfacable(true) {}

TAdminServeurAuthentification::TAdminServeurAuthentification(std::unique_ptr<IInviteSaisie> AInvite)
    : TObjetInterfacable(true), FInvite(std::move(AInvite)) {}

TAdminServeurAuthentification::~TAdminServeurAuthentification() = default;

bool TAdminServeurAuthentification::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAdminServeurAuthentification, IAdministrationAuthentification>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAdminServeurAuthentification::InstallerFabriqueDialogue(TFabriqueDialogueAdministrateur AFabrique) {
  GFabriqueDialogue = AFabrique;
}

TFabriqueDialogueAdministrateur TAdminServeurAuthentification::FabriqueDialogue() { return GFabriqueDialogue; }

bool TAdminServeurAuthentification::Authentifier() {
  // A service has nobody to answer.
  if (LanceEnService()) return false;
  // The prompt given at creation, else a new dialog for this login (freed
  // after it), else the terminal.
  std::unique_ptr<IInviteSaisie> proprietaire;
  IInviteSaisie* invite = FInvite.get();
  if (invite == nullptr) {
    if (GFabriqueDialogue != nullptr) proprietaire = GFabriqueDialogue();
    if (!proprietaire) proprietaire = std::make_unique<TInviteTerminal>();
    invite = proprietaire.get();
  }
  // A question without a terminal would wait for nobody.
  if (!invite->Disponible()) return false;
  uint32_t numero = 0;
  // No password prepared and "autologin" not honoured: nothing opens the
  // gate without the question.
  return NetUserSkinee::ConnecterUtilisateur(*invite, LoadResString(rsUtiConnexionAdministrateur),
                                             cCompteAdministrateur, Chaine(), numero, true, true, false,
                                             false) != 0;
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
