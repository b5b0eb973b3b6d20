// The user and password dialog over the real login of the users base (the
// connected-user service, the profile test, the refusal messages), and the
// administrator's gate behind it: the dialog driven from inside its modal
// loops, the message boxes recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "link/AdminServeurAuthentification.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/MessagesAvecDelai.h"
#include "link/NetUser.h"
#include "link/NetUserSkinee.h"
#include "platform/ArgumentsProcessus.h"
#include "platform/Minuterie.h"
#include "shell/CmdLine.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/PasswordDlgSkinee.h"

namespace PasswordDlgSkineeTest {

namespace S = SimulationSaisie;

constexpr char cIncorrect[] = "Identifiant ou mot de passe incorrect !";
constexpr char cHorsProfil[] = "Cet utilisateur n'est affecté à aucun profil d'utilisation.";
constexpr char16_t cMotDePasseSpr[] = u"cle2secrete9";

// The message boxes asked for, their texts in order.
std::vector<std::string> GMessages;

int32_t EnregistrerMessage(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage AGenre,
                           TypeBoutonsBoiteMessage ABoutons, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  EXPECT_EQ(AGenre, GBM_Alerte);
  EXPECT_EQ(ABoutons, BM_Fermer);
  GMessages.push_back(VersUtf8(ATitre.empty() ? AMessage : ATitre + u" : " + AMessage));
  return 1;
}

// Types ATexte in the field, one key per character.
void Taper(TControl& AChamp, const Chaine& ATexte) {
  for (char16_t c : ATexte) {
    const char16_t majuscule = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    S::Touche(AChamp, majuscule, {}, Chaine(1, c));
  }
}

using TAction = std::function<void(TPasswordDlgSkinee&)>;

// Plays one action per showing of the dialog, from inside its modal loop;
// a showing beyond the actions is counted and closed by Escape.
class TPilote {
 public:
  explicit TPilote(std::deque<TAction> AActions) : FActions(std::move(AActions)) { Poster(); }
  ~TPilote() {
    FFini = true;
    HorlogeMinuteries().Annuler(FTicket);
  }
  int32_t Affichages = 0;
  int32_t AffichagesEnTrop = 0;
  size_t Restantes() const { return FActions.size(); }

 private:
  // A moment later: a handler posted again at once would keep the loop
  // from handling the window's events.
  void Poster() {
    FTicket = HorlogeMinuteries().Programmer(std::chrono::milliseconds(2), [this] { Pas(); });
  }
  void Pas() {
    if (FFini) return;
    TPasswordDlgSkinee* dialogue = TPasswordDlgSkinee::Affiche();
    if (dialogue == nullptr || !dialogue->Visible() || dialogue == FDernier) {
      Poster();
      return;
    }
    ++Affichages;
    FDernier = dialogue;
    // The window system makes the shown dialog the active window.
    S::Activer(dialogue);
    if (FActions.empty()) {
      ++AffichagesEnTrop;
      S::Touche(*dialogue, kToucheEchap);
    } else {
      TAction action = std::move(FActions.front());
      FActions.pop_front();
      action(*dialogue);
    }
    // The next showing is another one, even by the same dialog.
    FDernier = dialogue->Visible() ? dialogue : nullptr;
    Poster();
  }

  std::deque<TAction> FActions;
  TPasswordDlgSkinee* FDernier = nullptr;
  bool FFini = false;
  uint64_t FTicket = 0;
};

// A password typed, then OK clicked.
TAction Repondre(const Chaine& AMotDePasse, const Chaine& AUtilisateur = Chaine()) {
  return [AMotDePasse, AUtilisateur](TPasswordDlgSkinee& ADialogue) {
    if (!AUtilisateur.empty()) {
      ADialogue.EditLogin()->SetText(Chaine());
      Taper(*ADialogue.EditLogin(), AUtilisateur);
      S::Touche(*ADialogue.EditLogin(), kToucheEntree, {}, u"\r");
    }
    Taper(*ADialogue.EditMotDePasse(), AMotDePasse);
    S::Cliquer(*ADialogue.OKBtn(), 10, 10);
  };
}

// A users base with the administrator "SPR" (a super-user, the designated
// administrator), "DUPONT" (in a group of the profile) and "DURAND" (in
// none), one server profile; the users-base service, the connected-user
// service and a recording event journal; the boxes recorded.
class DialogueConnexion : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRoutine = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &EnregistrerMessage;
    GMessages.clear();
    FBase.reset(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
    FSpr = CreerUtilisateur(1, GU_SuperUtilisateur, u"SPR", cMotDePasseSpr);
    FDupont = CreerUtilisateur(2, GU_Standard, u"DUPONT", u"dupont1");
    CreerUtilisateur(3, GU_Standard, u"DURAND", u"durand1");
    FBase->Utilisateurs()->SetNumeroSuperviseur(FSpr);
    TypeProfilServeur profil{};
    profil.Ident = 40;
    profil.Nom = u"Profil";
    FProfil = FBase->ProfilsServeur()->CreerArticle(profil);
    TypeGroupeUtilisateurs groupe{};
    groupe.Ident = 50;
    groupe.Nom = u"Groupe";
    TypeAffectationUtilisateur affectation{};
    affectation.Ident = 60;
    affectation.NumeroProfilServeur = FProfil;
    affectation.NumeroGroupeUtilisateurs = FBase->GroupesUtilisateurs()->CreerArticle(groupe);
    affectation.NumeroUtilisateur = FDupont;
    ASSERT_NE(FBase->AffectationsUtilisateurs()->CreerArticle(affectation), 0u);
    const IPtr<IGestionBaseUtilisateurs> gestionBase(new TGestionBaseUtilisateursEssai(FBase.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, gestionBase);
    FConnecte = IPtr<IGestionUtilisateurConnecte>(new TGestionUtilisateurConnecte(gestionBase));
    FConnecte->SetCopieVerifiee(true);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FConnecte);
    NetUser::LoginMemorise().SetLogin(u"KEE");
    FArguments = ArgumentsProcessus();
    FFabrique = TAdminServeurAuthentification::FabriqueDialogue();
  }
  void TearDown() override {
    TAdminServeurAuthentification::InstallerFabriqueDialogue(FFabrique);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    FConnecte = nullptr;
    NetUser::OublierProfilServeur();
    NetUser::LoginMemorise().SetLogin(u"KEE");
    TCmdLine::DefinirArguments(FArguments);
    FBase.reset();
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    KitEssai::TEssaiFenetres::TearDown();
  }

  uint32_t CreerUtilisateur(uint32_t AIdent, TypeGenreUtilisateur AGenre, const char16_t* ALogin,
                            const char16_t* AMotDePasse) {
    TypeUtilisateur utilisateur{};
    utilisateur.Ident = AIdent;
    utilisateur.GenreUtilisateur = AGenre;
    utilisateur.NomUtilisateur = ALogin;
    utilisateur.LoginUtilisateur.SetLogin(ALogin);
    utilisateur.MotDePasse.SetMotDePasse(AMotDePasse);
    return FBase->Utilisateurs()->CreerArticle(utilisateur);
  }
  void ChoisirProfil() {
    TypeProfilServeur profil{};
    FBase->ProfilsServeur()->LireArticle(FProfil, profil);
    NetUser::SetProfilServeur(profil);
  }
  // The login over a new dialog, driven by AActions; standard error and
  // the journal are read after it.
  uint32_t Connecter(std::deque<TAction> AActions, const Chaine& AUtilisateur, bool AFixe, int32_t& AAffichages,
                     uint32_t& ANumero) {
    std::unique_ptr<TPasswordDlgSkinee> dialogue = TPasswordDlgSkinee::Nouveau();
    EXPECT_NE(dialogue, nullptr);
    if (!dialogue) return 0;
    uint32_t ident = 0;
    {
      TPilote pilote(std::move(AActions));
      testing::internal::CaptureStderr();
      ident = NetUserSkinee::ConnecterUtilisateur(*dialogue, u"Titre", AUtilisateur, Chaine(), ANumero, AFixe, true,
                                                  false);
      Erreurs = testing::internal::GetCapturedStderr();
      AAffichages = pilote.Affichages;
      EXPECT_EQ(pilote.AffichagesEnTrop, 0);
      EXPECT_EQ(pilote.Restantes(), 0u);
    }
    // Nothing of the password stays in the dialog.
    EXPECT_EQ(dialogue->EditMotDePasse()->Text(), u"");
    return ident;
  }
  // Whether a text shows in a message, the journal or standard error.
  bool Divulgue(const std::string& ATexte) const {
    for (const std::string& m : GMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    for (const auto& e : FProgramme.Journaux.Evenements())
      if (VersUtf8(e.Description + e.Detail).find(ATexte) != std::string::npos) return true;
    return Erreurs.find(ATexte) != std::string::npos;
  }
  static int32_t Compter(const std::string& ATexte) {
    int32_t n = 0;
    for (const std::string& m : GMessages) n += m == ATexte ? 1 : 0;
    return n;
  }

  KitEssai::ProgrammeKit FProgramme;
  std::unique_ptr<TBaseXiUtilisateurs> FBase;
  uint32_t FSpr = 0;
  uint32_t FDupont = 0;
  uint32_t FProfil = 0;
  IPtr<IGestionUtilisateurConnecte> FConnecte;
  std::vector<Chaine> FArguments;
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  TFabriqueDialogueAdministrateur FFabrique = nullptr;
  std::string Erreurs;
};

TEST_F(DialogueConnexion, FormeEtTextesALAffichage) {
  int32_t affichages = 0;
  uint32_t numero = 0;
  bool vu = false;
  Connecter({[&vu](TPasswordDlgSkinee& ADialogue) {
               vu = true;
               EXPECT_EQ(ADialogue.Caption(), u"Titre");
               EXPECT_EQ(ADialogue.ClientWidth(), 208);
               EXPECT_EQ(ADialogue.ClientHeight(), 135);
               EXPECT_TRUE(ADialogue.Fermer());
               EXPECT_FALSE(ADialogue.Aide());
               EXPECT_FALSE(ADialogue.Maximiser());
               EXPECT_EQ(ADialogue.Label2()->Caption(), u"Identifiant de connexion :");
               EXPECT_EQ(ADialogue.Label1()->Caption(), u"Mot de passe :");
               EXPECT_EQ(ADialogue.OKBtn()->Caption(), u"Valider");
               EXPECT_EQ(ADialogue.CancelBtn()->Caption(), u"Annuler");
               EXPECT_EQ(ADialogue.EditLogin()->MaxLength(), 32);
               EXPECT_TRUE(ADialogue.EditLogin()->Font().Style.Contient(fsBold));
               // The name fixed: not editable, the password field first.
               EXPECT_EQ(ADialogue.EditLogin()->Text(), u"DUPONT");
               EXPECT_FALSE(ADialogue.EditLogin()->Enabled());
               EXPECT_TRUE(ADialogue.EditMotDePasse()->Focused());
               EXPECT_EQ(ADialogue.EditMotDePasse()->Text(), u"");
               S::Cliquer(*ADialogue.CancelBtn(), 10, 10);
             }},
            u"DUPONT", true, affichages, numero);
  EXPECT_TRUE(vu);

  // Without a caption, the program's default one replaces nothing: the
  // dialog's own shows.
  std::unique_ptr<TPasswordDlgSkinee> dialogue = TPasswordDlgSkinee::Nouveau();
  Chaine caption;
  TPilote pilote({[&caption](TPasswordDlgSkinee& ADialogue) {
    caption = ADialogue.Caption();
    // The name editable gets the focus; Enter goes on to the password.
    EXPECT_TRUE(ADialogue.EditLogin()->Enabled());
    EXPECT_TRUE(ADialogue.EditLogin()->Focused());
    S::Touche(*ADialogue.EditLogin(), kToucheEntree, {}, u"\r");
    EXPECT_TRUE(ADialogue.EditMotDePasse()->Focused());
    S::Touche(*ADialogue.EditMotDePasse(), kToucheEntree, {}, u"\r");
    EXPECT_TRUE(ADialogue.OKBtn()->Focused());
    S::Touche(ADialogue, kToucheEchap);
  }});
  Chaine utilisateur;
  Chaine motDePasse;
  EXPECT_FALSE(dialogue->Saisir(Chaine(), utilisateur, motDePasse, false));
  EXPECT_EQ(caption, u"Identification");
}

// Every way out but OK: 0 at once, no message, nobody connected; the gate
// stays closed.
TEST_F(DialogueConnexion, AnnuleDesLaPremiereFois) {
  const struct {
    const char* Nom;
    TAction Sortie;
  } cas[] = {
      {"Annuler", [](TPasswordDlgSkinee& D) { S::Cliquer(*D.CancelBtn(), 10, 10); }},
      {"Echap", [](TPasswordDlgSkinee& D) { S::Touche(D, kToucheEchap); }},
      {"Echap dans le champ", [](TPasswordDlgSkinee& D) {
         Taper(*D.EditMotDePasse(), cMotDePasseSpr);
         S::Touche(*D.EditMotDePasse(), kToucheEchap);
       }},
      {"croix", [](TPasswordDlgSkinee& D) {
         Taper(*D.EditMotDePasse(), cMotDePasseSpr);
         D.BoutonFermerClick();
       }},
      {"fenetre fermee", [](TPasswordDlgSkinee& D) { D.Close(); }},
  };
  for (const auto& c : cas) {
    GMessages.clear();
    int32_t affichages = 0;
    uint32_t numero = 7;
    EXPECT_EQ(Connecter({c.Sortie}, u"SPR", true, affichages, numero), 0u) << c.Nom;
    EXPECT_EQ(affichages, 1) << c.Nom;
    EXPECT_EQ(numero, 0u) << c.Nom;
    EXPECT_TRUE(GMessages.empty()) << c.Nom;
    // Qt's own warnings aside, nothing said.
    EXPECT_EQ(Erreurs.find("incorrect"), std::string::npos) << c.Nom;
    EXPECT_FALSE(Divulgue("CLE2")) << c.Nom;
    EXPECT_FALSE(Divulgue("cle2")) << c.Nom;
    EXPECT_EQ(FConnecte->IdentUtilisateur(), 0u) << c.Nom;
    EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"KEE") << c.Nom;
  }
}

// Three wrong passwords (Enter on an empty field among them): three
// messages, 0; no password shown anywhere.
TEST_F(DialogueConnexion, TroisMauvaisMotsDePasse) {
  const TAction videParEntree = [](TPasswordDlgSkinee& D) {
    S::Touche(*D.EditMotDePasse(), kToucheEntree, {}, u"\r");
    S::Touche(*D.OKBtn(), kToucheEntree, {}, u"\r");
  };
  int32_t affichages = 0;
  uint32_t numero = 0;
  EXPECT_EQ(Connecter({Repondre(u"faux1"), videParEntree, Repondre(u"cle2secrete")}, u"SPR", true, affichages,
                      numero),
            0u);
  EXPECT_EQ(affichages, 3);
  EXPECT_EQ(Compter(cIncorrect), 3);
  EXPECT_EQ(GMessages.size(), 3u);
  for (const char* motDePasse : {"faux1", "FAUX1", "cle2secrete", "CLE2SECRETE"})
    EXPECT_FALSE(Divulgue(motDePasse)) << motDePasse;
  EXPECT_EQ(FConnecte->IdentUtilisateur(), 0u);
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"KEE");
}

TEST_F(DialogueConnexion, NomEnMinusculesEtProfil) {
  // "spr" typed in lower case: upper-cased before the check, the password
  // too; remembered and connected.
  int32_t affichages = 0;
  uint32_t numero = 0;
  Chaine nomAffiche;
  EXPECT_EQ(Connecter({[&nomAffiche](TPasswordDlgSkinee& D) {
                        // The remembered name replaced.
                        EXPECT_EQ(D.EditLogin()->Text(), u"KEE");
                        D.EditLogin()->SetText(Chaine());
                        Taper(*D.EditLogin(), u"spr");
                        S::Touche(*D.EditLogin(), kToucheEntree, {}, u"\r");
                        // Left: upper-cased.
                        nomAffiche = D.EditLogin()->Text();
                        Taper(*D.EditMotDePasse(), cMotDePasseSpr);
                        S::Cliquer(*D.OKBtn(), 10, 10);
                      }},
                      Chaine(), false, affichages, numero),
            1u);
  EXPECT_EQ(nomAffiche, u"SPR");
  EXPECT_EQ(numero, FSpr);
  EXPECT_TRUE(GMessages.empty());
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"SPR");
  EXPECT_EQ(FConnecte->IdentUtilisateur(), 1u);

  // With a profile: a user outside it is refused three times, one in it
  // passes.
  ChoisirProfil();
  GMessages.clear();
  EXPECT_EQ(Connecter({Repondre(u"durand1", u"durand"), Repondre(u"durand1", u"durand"),
                       Repondre(u"durand1", u"durand")},
                      Chaine(), false, affichages, numero),
            0u);
  EXPECT_EQ(Compter(cHorsProfil), 3);
  EXPECT_EQ(GMessages.size(), 3u);
  GMessages.clear();
  EXPECT_EQ(Connecter({Repondre(u"dupont1", u"dupont")}, Chaine(), false, affichages, numero), 2u);
  EXPECT_EQ(numero, FDupont);
  EXPECT_TRUE(GMessages.empty());
}

// The administrator's gate through the installed dialog: always asked,
// "autologin" or not; only the right password opens it.
TEST_F(DialogueConnexion, PorteDeLAdministrateur) {
  TPasswordDlgSkinee::Installer();
  IPtr<IAdministrationAuthentification> admin(new TAdminServeurAuthentification());
  TCmdLine::DefinirArguments({u"essai", u"-autologin"});
  const struct {
    const char* Nom;
    std::deque<TAction> Actions;
    bool Ouverte;
    int32_t Affichages;
  } cas[] = {
      {"Echap", {[](TPasswordDlgSkinee& D) { S::Touche(D, kToucheEchap); }}, false, 1},
      {"croix", {[](TPasswordDlgSkinee& D) { D.BoutonFermerClick(); }}, false, 1},
      {"vide par Entree",
       {[](TPasswordDlgSkinee& D) {
          S::Touche(*D.EditMotDePasse(), kToucheEntree, {}, u"\r");
          S::Touche(*D.OKBtn(), kToucheEntree, {}, u"\r");
        },
        Repondre(u"x"), Repondre(u"cle2")},
       false, 3},
      {"bon mot de passe", {Repondre(u"faux"), Repondre(cMotDePasseSpr)}, true, 2},
  };
  for (const auto& c : cas) {
    FConnecte->Reinitialiser();
    FConnecte->SetCopieVerifiee(true);
    GMessages.clear();
    int32_t affichages = 0;
    Chaine caption;
    bool ouverte = false;
    {
      std::deque<TAction> actions;
      for (const TAction& a : c.Actions)
        actions.push_back([a, &caption](TPasswordDlgSkinee& D) {
          caption = D.Caption();
          EXPECT_EQ(D.EditLogin()->Text(), u"SPR");
          EXPECT_FALSE(D.EditLogin()->Enabled());
          a(D);
        });
      TPilote pilote(std::move(actions));
      testing::internal::CaptureStderr();
      ouverte = admin->Authentifier();
      Erreurs = testing::internal::GetCapturedStderr();
      affichages = pilote.Affichages;
      EXPECT_EQ(pilote.AffichagesEnTrop, 0) << c.Nom;
    }
    EXPECT_EQ(ouverte, c.Ouverte) << c.Nom;
    EXPECT_EQ(affichages, c.Affichages) << c.Nom;
    EXPECT_EQ(caption, u"Connexion de l'administrateur") << c.Nom;
    EXPECT_EQ(FConnecte->IdentUtilisateur(), c.Ouverte ? 1u : 0u) << c.Nom;
    EXPECT_FALSE(Divulgue("CLE2")) << c.Nom;
    EXPECT_FALSE(Divulgue("cle2")) << c.Nom;
  }
  // The dialog of each login is freed after it.
  EXPECT_EQ(TPasswordDlgSkinee::Affiche(), nullptr);
}

// "autologin" with a name and a password prepared by the caller: nothing
// shown, the user connected.
TEST_F(DialogueConnexion, AutologinPrepare) {
  TCmdLine::DefinirArguments({u"essai", u"-autologin"});
  std::unique_ptr<TPasswordDlgSkinee> dialogue = TPasswordDlgSkinee::Nouveau();
  TPilote pilote({});
  uint32_t numero = 0;
  EXPECT_EQ(NetUserSkinee::ConnecterUtilisateur(*dialogue, u"T", u"spr", cMotDePasseSpr, numero, true, false, false),
            1u);
  EXPECT_EQ(numero, FSpr);
  // Not honoured: asked (and cancelled here).
  EXPECT_EQ(NetUserSkinee::ConnecterUtilisateur(*dialogue, u"T", u"spr", cMotDePasseSpr, numero, true, false, false,
                                                false),
            0u);
  EXPECT_EQ(pilote.AffichagesEnTrop, 1);
}

}  // namespace PasswordDlgSkineeTest
