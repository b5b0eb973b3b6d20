#include "link/NetUserSkinee.h"

#include "foundation/I_InformationApplication.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/MessagesAvecDelai.h"
#include "link/NetUser.h"
#include "link/RessourcesUtilisateurs.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "platform/Crypto.h"
#include "platform/InviteTerminal.h"
#include "shell/CmdLine.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace {

constexpr int32_t cNombreTentatives = 3;
// Empty user names asked again before the login gives up: a terminal that
// keeps answering empty lines must not keep the program asking forever.
constexpr int32_t cNombreNomsVidesMax = 5;

bool AutologinDemande() {
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i)
    if (TCmdLine::IemeParametreEst(i, u"autologin")) return true;
  return false;
}

Chaine CaptionParDefaut() {
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  if (!information) return Chaine();
  TypeVersion version;
  information->GetVersion(version);
  return Format(LoadResString(rsUtiConnexionA),
                {information->GetNomApplication(), Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(version, u".", 0)});
}

// The connected-user service's check: its reason code and the user's number.
int32_t Authentifier(const Chaine& AUtilisateur, const Chaine& AMotDePasse, uint32_t& ANumero) {
  ANumero = 0;
  const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
  if (!connecte) return LoginInconnu;
  TypeLoginCrypte login;
  login.SetLogin(AUtilisateur);
  // Upper-cased in French as it is stored.
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(AMotDePasse);
  TypeResultatReponseLogin resultat = LoginInconnu;
  connecte->VerifierMotDePasse(login, motDePasse, ANumero, resultat);
  EffacerMemoireCrypto(motDePasse.FValeurCryptee, sizeof motDePasse.FValeurCryptee);
  return resultat;
}

// Remembers the user's login and records the user as the connected one.
void Memoriser(TXiUtilisateur* AUtilisateurs, uint32_t ANumero, const TypeUtilisateur& AUtilisateur) {
  NetUser::LoginMemorise() = AUtilisateur.LoginUtilisateur;
  const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
  if (!connecte || AUtilisateurs->GestionCourant() == nullptr) return;
  AUtilisateurs->GestionCourant()->Acceder(ANumero);
  connecte->AdopterUtilisateurCourant();
}

void SignalerRefus(int32_t ARaison) {
  const TResourceString& texte =
      ARaison == NetUserSkinee::cRaisonHorsProfil ? rsUtiAucunProfilUtilisation : rsUtiIdentifiantOuMotDePasseIncorrect;
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, LoadResString(texte), Chaine(), GBM_Alerte, BM_Fermer);
}

}  // namespace

namespace NetUserSkinee {

uint32_t NumeroProfilServeurCourant() {
  const uint32_t ident = NetUser::GetIdentProfilServeur();
  TXiProfilServeur* profils = I_GestionBaseUtilisateurs::TableProfilsServeur();
  return ident != 0 && profils != nullptr ? profils->GetNumeroDIdent(ident) : 0;
}

bool EstAffecteAuProfil(uint32_t ANumeroUtilisateur, uint32_t AProfil) {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  if (utilisateurs == nullptr) return false;
  TypeUtilisateur utilisateur;
  if (!utilisateurs->TryLireArticle(ANumeroUtilisateur, utilisateur)) return false;
  if (TXiUtilisateur::EstSuperUtilisateur(utilisateur) || ANumeroUtilisateur == utilisateurs->GetNumeroSuperviseur())
    return true;
  TXiAffectationUtilisateur* affectations = I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs();
  return affectations != nullptr && affectations->GetNumeroGroupeUtilisateurs(ANumeroUtilisateur, AProfil) != 0;
}

uint32_t ConnecterUtilisateur(IInviteSaisie& ADialogue, const Chaine& ACaption, const Chaine& AUtilisateur,
                              const Chaine& AMotDePasse, uint32_t& ANumeroUtilisateur, bool AUtilisateurFixe,
                              bool AMemoriser, bool ASansControleProfil, bool AAutologinPermis) {
  ANumeroUtilisateur = 0;
  const Chaine caption = ACaption.empty() ? CaptionParDefaut() : ACaption;
  Chaine utilisateur = AUtilisateur.empty() ? NetUser::LoginMemorise().GetLogin() : AUtilisateur;
  // The password's text is wiped whichever way the login ends.
  TTexteSecret motDePasse(AMotDePasse);
  const bool autologin = AAutologinPermis && AutologinDemande();
  IDialogueConnexion* dialogue = dynamic_cast<IDialogueConnexion*>(&ADialogue);
  const Chaine entete = caption.empty() ? Chaine() : caption + u"\n";
  const Chaine inviteUtilisateur = LoadResString(rsUtiIdentifiantConnexion) + u" : ";
  int32_t tentatives = 0;
  int32_t nomsVides = 0;
  while (tentatives < cNombreTentatives) {
    if (!autologin) {
      if (!ADialogue.Disponible()) return 0;
      if (dialogue != nullptr) {
        if (!dialogue->Saisir(caption, utilisateur, motDePasse.Texte, AUtilisateurFixe)) return 0;
      } else {
        Chaine inviteMotDePasse = LoadResString(rsUtiMotDePasse) + u" : ";
        if (AUtilisateurFixe) {
          inviteMotDePasse = entete + inviteUtilisateur + utilisateur + u"\n" + inviteMotDePasse;
        } else if (!ADialogue.LireTexte(entete + inviteUtilisateur, utilisateur)) {
          return 0;
        }
        if (!ADialogue.LireSecret(inviteMotDePasse, motDePasse.Texte)) return 0;
      }
    }
    utilisateur = AnsiUpperCase(utilisateur);
    if (utilisateur.empty()) {
      // Not an attempt: the name is asked again, a few times at most (and
      // never again when nothing is asked).
      if (autologin || AUtilisateurFixe || ++nomsVides >= cNombreNomsVidesMax) return 0;
      continue;
    }
    uint32_t numero = 0;
    int32_t raison = Authentifier(utilisateur, motDePasse.Texte, numero);
    const uint32_t profil = NumeroProfilServeurCourant();
    if (raison == cRaisonAcceptee && !ASansControleProfil && profil != 0 && !EstAffecteAuProfil(numero, profil))
      raison = cRaisonHorsProfil;
    TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
    TypeUtilisateur article;
    if (raison == cRaisonAcceptee && utilisateurs != nullptr && utilisateurs->TryLireArticle(numero, article)) {
      if (AMemoriser) Memoriser(utilisateurs, numero, article);
      ANumeroUtilisateur = numero;
      return article.Ident;
    }
    if (raison == cRaisonAcceptee) raison = LoginInconnu;
    SignalerRefus(raison);
    ++tentatives;
  }
  return 0;
}

}  // namespace NetUserSkinee
