#include "link/GestionUtilisateurConnecte.h"

#include <algorithm>

#include "foundation/DictionnaireExtensions.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"

MK_DEFINIR_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable, nullptr)

namespace {

// Whether two passwords are the same text, in a time that does not depend on
// where they first differ: a caller timing the answers must not learn a
// password character by character. Only the longer length shows.
bool MotsDePasseEgaux(const Chaine& A, const Chaine& B) {
  const size_t longueur = std::max(A.size(), B.size());
  uint32_t difference = A.size() == B.size() ? 0 : 1;
  for (size_t i = 0; i < longueur; ++i) {
    const uint32_t a = i < A.size() ? A[i] : 0;
    const uint32_t b = i < B.size() ? B[i] : 0;
    difference |= a ^ b;
  }
  return difference == 0;
}

// The scrambled form of the empty login (a zeroed field reads as another
// text).
TypeLoginCrypte LoginVide() {
  TypeLoginCrypte login;
  login.SetLogin(u"");
  return login;
}

}  // namespace

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(const IPtr<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs)
    : TObjetInterfacable(true), FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {
  Reinitialiser();
}

bool TGestionUtilisateurConnecte::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionUtilisateurConnecte, IGestionUtilisateurConnecte>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TXiUtilisateur* TGestionUtilisateurConnecte::TableUtilisateurs() const {
  if (!FGestionBaseUtilisateurs) return nullptr;
  TBaseXiUtilisateurs* base = FGestionBaseUtilisateurs->GetBaseUtilisateurs();
  return base != nullptr ? base->Utilisateurs() : nullptr;
}

uint32_t TGestionUtilisateurConnecte::NumeroUtilisateur() {
  TXiUtilisateur* table = TableUtilisateurs();
  return table != nullptr ? table->GetNumeroDIdent(FIdentUtilisateur) : 0;
}

uint32_t TGestionUtilisateurConnecte::IdentRessource() {
  return FGenreUtilisateur == GU_SuperUtilisateur ? FIdentUtilisateur : FIdentEtendu;
}

void TGestionUtilisateurConnecte::GetInfos(TypeStatutConnection& AStatut, TypeGenreUtilisateur& AGenre,
                                           uint32_t& AIdentUtilisateur, uint32_t& AIdentEtendu) {
  AStatut = FStatutConnexion;
  AGenre = FGenreUtilisateur;
  AIdentUtilisateur = FIdentUtilisateur;
  AIdentEtendu = FIdentEtendu;
}

void TGestionUtilisateurConnecte::EnregistrerLogin(TypeStatutConnection AStatut, TypeGenreUtilisateur AGenre,
                                                   uint32_t AIdentUtilisateur, uint32_t AIdentEtendu) {
  FStatutConnexion = AStatut;
  FGenreUtilisateur = AGenre;
  FIdentUtilisateur = AIdentUtilisateur;
  FIdentEtendu = AIdentEtendu;
  FLogin = LoginVide();
  TXiUtilisateur* table = TableUtilisateurs();
  if (table == nullptr) return;
  TypeUtilisateur utilisateur;
  if (table->TryLireArticle(table->GetNumeroDIdent(AIdentUtilisateur), utilisateur))
    FLogin = utilisateur.LoginUtilisateur;
}

void TGestionUtilisateurConnecte::AdopterUtilisateurCourant() {
  FStatutConnexion = AutoriseModif;
  FGenreUtilisateur = static_cast<TypeGenreUtilisateur>(0);
  FIdentEtendu = 0;
  FLogin = LoginVide();
  FIdentUtilisateur = 0;
  TXiUtilisateur* table = TableUtilisateurs();
  if (table == nullptr) return;
  TypeUtilisateur utilisateur;
  if (table->TryLireArticle(table->GestionCourant()->NumeroArticleCourant(), utilisateur)) {
    FIdentUtilisateur = utilisateur.Ident;
    FLogin = utilisateur.LoginUtilisateur;
  }
}

void TGestionUtilisateurConnecte::Reinitialiser() {
  FStatutConnexion = NonAutorise;
  FGenreUtilisateur = static_cast<TypeGenreUtilisateur>(0);
  FIdentUtilisateur = 0;
  FIdentEtendu = 0;
  FLogin = LoginVide();
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  TXiUtilisateur* table = TableUtilisateurs();
  if (table == nullptr) return false;
  TypeUtilisateur utilisateur;
  return table->TryLireArticle(table->GetNumeroDIdent(FIdentUtilisateur), utilisateur) &&
         TXiUtilisateur::EstSuperUtilisateur(utilisateur);
}

bool TGestionUtilisateurConnecte::TesterProfilServeur(uint32_t) { return false; }

bool TGestionUtilisateurConnecte::VerifierMotDePasse(const TypeLoginCrypte& ALogin,
                                                     const TypeMotDePasseCrypte& AMotDePasse, uint32_t& ANumero,
                                                     TypeResultatReponseLogin& AResultat) {
  TXiUtilisateur* table = FCopieVerifiee ? TableUtilisateurs() : nullptr;
  ANumero = table != nullptr ? table->GetNumeroDeLogin(ALogin) : 0;
  TypeUtilisateur utilisateur;
  if (ANumero == 0 || !table->TryLireArticle(ANumero, utilisateur)) {
    AResultat = LoginInconnu;
    return false;
  }
  if (MotsDePasseEgaux(utilisateur.MotDePasse.GetMotDePasse(), AMotDePasse.GetMotDePasse())) {
    AResultat = LoginOk;
    return true;
  }
  AResultat = MotDePasseIncorrect;
  return false;
}

namespace I_GestionUtilisateurConnecte {

IPtr<IGestionUtilisateurConnecte> GestionUtilisateurConnecte() {
  return GetExtensionTypee<IGestionUtilisateurConnecte>();
}

bool TryGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& AGestion) {
  AGestion = GestionUtilisateurConnecte();
  return static_cast<bool>(AGestion);
}

}  // namespace I_GestionUtilisateurConnecte
