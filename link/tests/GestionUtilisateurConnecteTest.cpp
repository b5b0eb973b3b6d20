#include <gtest/gtest.h>

#include <memory>

#include "foundation/DictionnaireExtensions.h"
#include "link/GestionUtilisateurConnecte.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"

namespace GestionUtilisateurConnecteTest {


// A users base with three users: Dupont (standard, ident 10, password
// "Secret"), Admin (super user, ident 20, password "root") and Martin
// (standard, ident 30, no password), and a manager over it.
struct TContexteConnecte {
  TContexteConnecte()
      : Base(TBaseXi::Creer<TBaseXiUtilisateurs>(0)),
        Gestion(new TGestionUtilisateurConnecte(
            IPtr<IGestionBaseUtilisateurs>(new TGestionBaseUtilisateursEssai(Base.get())))) {
    Dupont = Creer(10, GU_Standard, u"dupont", u"Secret");
    Admin = Creer(20, GU_SuperUtilisateur, u"admin", u"root");
    Martin = Creer(30, GU_Standard, u"martin", u"");
  }

  uint32_t Creer(uint32_t AIdent, TypeGenreUtilisateur AGenre, const char16_t* ALogin, const char16_t* AMotDePasse) {
    TypeUtilisateur utilisateur{};
    utilisateur.Ident = AIdent;
    utilisateur.GenreUtilisateur = AGenre;
    utilisateur.NomUtilisateur = ALogin;
    utilisateur.LoginUtilisateur.SetLogin(ALogin);
    utilisateur.MotDePasse.SetMotDePasse(AMotDePasse);
    return Base->Utilisateurs()->CreerArticle(utilisateur);
  }

  Chaine Login() {
    TypeLoginCrypte login;
    Gestion->GetLogin(login);
    return login.GetLogin();
  }

  std::unique_ptr<TBaseXiUtilisateurs> Base;
  IPtr<IGestionUtilisateurConnecte> Gestion;
  uint32_t Dupont = 0;
  uint32_t Admin = 0;
  uint32_t Martin = 0;
};

TypeLoginCrypte LoginConnecte(const char16_t* ATexte) {
  TypeLoginCrypte login;
  login.SetLogin(ATexte);
  return login;
}

TypeMotDePasseCrypte MotDePasseConnecte(const char16_t* ATexte) {
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(ATexte);
  return motDePasse;
}

TEST(GestionUtilisateurConnecte, InterfaceEtValeursInitiales) {
  EXPECT_EQ(IGestionUtilisateurConnecte::IID, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}"_guid);
  TContexteConnecte c;
  EXPECT_EQ(c.Gestion->StatutConnexion(), NonAutorise);
  EXPECT_EQ(c.Gestion->GenreUtilisateur(), GU_SuperUtilisateur);
  EXPECT_EQ(c.Gestion->IdentUtilisateur(), 0u);
  EXPECT_EQ(c.Gestion->IdentEtendu(), 0u);
  EXPECT_EQ(c.Gestion->NumeroUtilisateur(), 0u);
  EXPECT_EQ(c.Login(), u"");
}

TEST(GestionUtilisateurConnecte, EnregistrerLoginResoutLeLoginParIdent) {
  TContexteConnecte c;
  c.Gestion->EnregistrerLogin(AutoriseConsult, GU_Standard, 10, 77);
  EXPECT_EQ(c.Login(), u"DUPONT");
  EXPECT_EQ(c.Gestion->NumeroUtilisateur(), c.Dupont);
  TypeStatutConnection statut = NonAutorise;
  TypeGenreUtilisateur genre = GU_SuperUtilisateur;
  uint32_t ident = 0;
  uint32_t etendu = 0;
  c.Gestion->GetInfos(statut, genre, ident, etendu);
  EXPECT_EQ(statut, AutoriseConsult);
  EXPECT_EQ(genre, GU_Standard);
  EXPECT_EQ(ident, 10u);
  EXPECT_EQ(etendu, 77u);

  // A user ident the table does not hold: no login, no number; the rest is
  // stored as received.
  c.Gestion->EnregistrerLogin(AutoriseModif, GU_ENT, 99, 5);
  EXPECT_EQ(c.Login(), u"");
  EXPECT_EQ(c.Gestion->NumeroUtilisateur(), 0u);
  EXPECT_EQ(c.Gestion->IdentUtilisateur(), 99u);
  EXPECT_EQ(c.Gestion->StatutConnexion(), AutoriseModif);
}

TEST(GestionUtilisateurConnecte, IdentRessourceSelonLeGenre) {
  const struct {
    TypeGenreUtilisateur Genre;
    uint32_t Attendu;
  } cas[] = {{GU_SuperUtilisateur, 20}, {GU_Invite, 8}, {GU_ENT, 8}, {GU_SSO, 8}, {GU_Standard, 8}};
  TContexteConnecte c;
  for (const auto& k : cas) {
    c.Gestion->EnregistrerLogin(AutoriseModif, k.Genre, 20, 8);
    EXPECT_EQ(c.Gestion->IdentRessource(), k.Attendu) << static_cast<int>(k.Genre);
  }
}

TEST(GestionUtilisateurConnecte, AdopterLaLigneCouranteDesUtilisateurs) {
  TContexteConnecte c;
  c.Gestion->EnregistrerLogin(AutoriseConsult, GU_Standard, 10, 77);
  ASSERT_TRUE(c.Base->Utilisateurs()->GestionCourant()->Acceder(c.Martin));
  c.Gestion->AdopterUtilisateurCourant();
  EXPECT_EQ(c.Gestion->StatutConnexion(), AutoriseModif);
  EXPECT_EQ(c.Gestion->GenreUtilisateur(), static_cast<TypeGenreUtilisateur>(0));
  EXPECT_EQ(c.Gestion->IdentEtendu(), 0u);
  EXPECT_EQ(c.Gestion->IdentUtilisateur(), 30u);
  EXPECT_EQ(c.Login(), u"MARTIN");

  // No current row: no user.
  c.Base->Utilisateurs()->GestionCourant()->Acceder(0);
  c.Gestion->AdopterUtilisateurCourant();
  EXPECT_EQ(c.Gestion->IdentUtilisateur(), 0u);
  EXPECT_EQ(c.Login(), u"");
  EXPECT_EQ(c.Gestion->StatutConnexion(), AutoriseModif);

  c.Gestion->EnregistrerLogin(AutoriseConsult, GU_Standard, 10, 77);
  c.Gestion->Reinitialiser();
  EXPECT_EQ(c.Gestion->StatutConnexion(), NonAutorise);
  EXPECT_EQ(c.Gestion->IdentUtilisateur(), 0u);
  EXPECT_EQ(c.Gestion->IdentEtendu(), 0u);
  EXPECT_EQ(c.Login(), u"");
}

TEST(GestionUtilisateurConnecte, SuperUtilisateurSelonLaLigneDeLUtilisateur) {
  TContexteConnecte c;
  // The kind received at login does not count: the row's does.
  c.Gestion->EnregistrerLogin(AutoriseModif, GU_Standard, 20, 0);
  EXPECT_TRUE(c.Gestion->EstSuperUtilisateur());
  c.Gestion->EnregistrerLogin(AutoriseModif, GU_SuperUtilisateur, 10, 0);
  EXPECT_FALSE(c.Gestion->EstSuperUtilisateur());
  c.Gestion->EnregistrerLogin(AutoriseModif, GU_SuperUtilisateur, 99, 0);
  EXPECT_FALSE(c.Gestion->EstSuperUtilisateur());
}

TEST(GestionUtilisateurConnecte, AucunProfilServeurNAutorise) {
  TContexteConnecte c;
  c.Gestion->EnregistrerLogin(AutoriseModif, GU_SuperUtilisateur, 20, 0);
  for (uint32_t profil : {0u, 1u, 2u, 0xFFFFFFFFu}) EXPECT_FALSE(c.Gestion->TesterProfilServeur(profil)) << profil;
}

TEST(GestionUtilisateurConnecte, CopieNonVerifieeNeReconnaitPersonne) {
  TContexteConnecte c;
  EXPECT_FALSE(c.Gestion->CopieVerifiee());
  uint32_t numero = 12345;
  TypeResultatReponseLogin resultat = LoginOk;
  EXPECT_FALSE(c.Gestion->VerifierMotDePasse(LoginConnecte(u"dupont"), MotDePasseConnecte(u"Secret"), numero, resultat));
  EXPECT_EQ(resultat, LoginInconnu);
  EXPECT_EQ(numero, 0u);
  c.Gestion->SetCopieVerifiee(true);
  EXPECT_TRUE(c.Gestion->VerifierMotDePasse(LoginConnecte(u"dupont"), MotDePasseConnecte(u"Secret"), numero, resultat));
  c.Gestion->SetCopieVerifiee(false);
  EXPECT_FALSE(c.Gestion->VerifierMotDePasse(LoginConnecte(u"dupont"), MotDePasseConnecte(u"Secret"), numero, resultat));
  EXPECT_EQ(resultat, LoginInconnu);
}

TEST(GestionUtilisateurConnecte, VerifierMotDePasse) {
  TContexteConnecte c;
  c.Gestion->SetCopieVerifiee(true);
  const struct {
    const char16_t* Login;
    const char16_t* MotDePasse;
    bool Reponse;
    TypeResultatReponseLogin Resultat;
    uint32_t TContexteConnecte::*Numero;  // nil: 0
  } cas[] = {
      {u"dupont", u"Secret", true, LoginOk, &TContexteConnecte::Dupont},
      // Passwords are stored upper-cased: the case of their letters does not count.
      {u"DUPONT", u"secret", true, LoginOk, &TContexteConnecte::Dupont},
      {u"dupont", u"Secreu", false, MotDePasseIncorrect, &TContexteConnecte::Dupont},
      {u"dupont", u"Secre", false, MotDePasseIncorrect, &TContexteConnecte::Dupont},
      {u"dupont", u"Secrets", false, MotDePasseIncorrect, &TContexteConnecte::Dupont},
      {u"dupont", u"", false, MotDePasseIncorrect, &TContexteConnecte::Dupont},
      {u"martin", u"", true, LoginOk, &TContexteConnecte::Martin},
      {u"martin", u"x", false, MotDePasseIncorrect, &TContexteConnecte::Martin},
      {u"admin", u"root", true, LoginOk, &TContexteConnecte::Admin},
      {u"durand", u"Secret", false, LoginInconnu, nullptr},
  };
  for (const auto& k : cas) {
    uint32_t numero = 12345;
    TypeResultatReponseLogin resultat = ConnexionRefusee;
    EXPECT_EQ(c.Gestion->VerifierMotDePasse(LoginConnecte(k.Login), MotDePasseConnecte(k.MotDePasse), numero, resultat),
              k.Reponse)
        << VersUtf8(k.Login) << " " << VersUtf8(k.MotDePasse);
    EXPECT_EQ(resultat, k.Resultat) << VersUtf8(k.Login) << " " << VersUtf8(k.MotDePasse);
    EXPECT_EQ(numero, k.Numero != nullptr ? c.*k.Numero : 0u) << VersUtf8(k.Login);
  }
}

TEST(GestionUtilisateurConnecte, SansBaseDesUtilisateurs) {
  IPtr<IGestionUtilisateurConnecte> gestion(new TGestionUtilisateurConnecte(
      IPtr<IGestionBaseUtilisateurs>(new TGestionBaseUtilisateursEssai(nullptr))));
  gestion->EnregistrerLogin(AutoriseModif, GU_Standard, 10, 4);
  TypeLoginCrypte login;
  gestion->GetLogin(login);
  EXPECT_EQ(login.GetLogin(), u"");
  EXPECT_EQ(gestion->NumeroUtilisateur(), 0u);
  EXPECT_FALSE(gestion->EstSuperUtilisateur());
  gestion->AdopterUtilisateurCourant();
  EXPECT_EQ(gestion->IdentUtilisateur(), 0u);
  uint32_t numero = 1;
  TypeResultatReponseLogin resultat = LoginOk;
  gestion->SetCopieVerifiee(true);
  EXPECT_FALSE(gestion->VerifierMotDePasse(LoginConnecte(u"dupont"), MotDePasseConnecte(u"x"), numero, resultat));
  EXPECT_EQ(resultat, LoginInconnu);
  EXPECT_EQ(numero, 0u);
}

TEST(GestionUtilisateurConnecte, AccesProgramme) {
  IPtr<IGestionUtilisateurConnecte> trouve;
  EXPECT_FALSE(I_GestionUtilisateurConnecte::GestionUtilisateurConnecte());
  EXPECT_FALSE(I_GestionUtilisateurConnecte::TryGestionUtilisateurConnecte(trouve));
  EXPECT_FALSE(trouve);

  TContexteConnecte c;
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     IPtr<IInterface>(c.Gestion.get()));
  EXPECT_EQ(I_GestionUtilisateurConnecte::GestionUtilisateurConnecte().get(), c.Gestion.get());
  EXPECT_TRUE(I_GestionUtilisateurConnecte::TryGestionUtilisateurConnecte(trouve));
  EXPECT_EQ(trouve.get(), c.Gestion.get());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
}

}  // namespace GestionUtilisateurConnecteTest
