#include <gtest/gtest.h>

#include <chrono>
#include <deque>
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
#include "platform/InviteTerminal.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CmdLine.h"
#include "shell/I_JournalEvenements.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"

namespace AdminServeurAuthentificationTest {

constexpr char cIncorrect[] = "Identifiant ou mot de passe incorrect !";
constexpr char cHorsProfil[] = "Cet utilisateur n'est affecté à aucun profil d'utilisation.";
constexpr char16_t cMotDePasseSpr[] = u"Cle2Secrete9";

// The questions asked and the answers given, shared with the test.
struct TScript {
  bool Disponible = true;
  std::deque<Chaine> Reponses;
  std::vector<std::string> Invites;
  int32_t Secrets = 0;
};

// A prompt answering from a script; an exhausted script cancels.
class TInviteScriptee : public IInviteSaisie {
 public:
  explicit TInviteScriptee(std::shared_ptr<TScript> AScript) : FScript(std::move(AScript)) {}
  bool Disponible() override { return FScript->Disponible; }
  bool LireTexte(const Chaine& AInvite, Chaine& AReponse) override { return Repondre(AInvite, AReponse); }
  bool LireSecret(const Chaine& AInvite, Chaine& AReponse) override {
    ++FScript->Secrets;
    return Repondre(AInvite, AReponse);
  }

 private:
  bool Repondre(const Chaine& AInvite, Chaine& AReponse) {
    FScript->Invites.push_back(VersUtf8(AInvite));
    if (FScript->Reponses.empty()) return false;
    AReponse = FScript->Reponses.front();
    FScript->Reponses.pop_front();
    return true;
  }
  std::shared_ptr<TScript> FScript;
};


// Every event written, as one text.
class TJournauxAdminEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxAdminEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t) override {
    Texte += VersUtf8(ACategorie + u"|" + APriorite + u"|" + ADescription + u"|" + ADetail) + "\n";
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::string Texte;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxAdminEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

int32_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  int32_t n = 0;
  for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + 1)) ++n;
  return n;
}

// A users base with the administrator "SPR" (the designated administrator,
// a super-user), "DUPONT" (standard, assigned to the profile) and "DURAND"
// (standard, assigned to nothing), one server profile and one group; the
// users-base service, the connected-user service (its copy proven) and an
// event journal registered.
class AdminServeurAuthentification : public ::testing::Test {
 protected:
  void SetUp() override {
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    FBase.reset(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
    FSpr = CreerUtilisateur(1, GU_SuperUtilisateur, u"SPR", cMotDePasseSpr);
    FDupont = CreerUtilisateur(2, GU_Standard, u"DUPONT", u"dupont1");
    FDurand = CreerUtilisateur(3, GU_Standard, u"DURAND", u"durand1");
    FBase->Utilisateurs()->SetNumeroSuperviseur(FSpr);
    TypeProfilServeur profil{};
    profil.Ident = 40;
    profil.Nom = u"Profil";
    FProfil = FBase->ProfilsServeur()->CreerArticle(profil);
    TypeGroupeUtilisateurs groupe{};
    groupe.Ident = 50;
    groupe.Nom = u"Groupe";
    const uint32_t numeroGroupe = FBase->GroupesUtilisateurs()->CreerArticle(groupe);
    TypeAffectationUtilisateur affectation{};
    affectation.Ident = 60;
    affectation.NumeroProfilServeur = FProfil;
    affectation.NumeroGroupeUtilisateurs = numeroGroupe;
    affectation.NumeroUtilisateur = FDupont;
    ASSERT_NE(FBase->AffectationsUtilisateurs()->CreerArticle(affectation), 0u);
    const IPtr<IGestionBaseUtilisateurs> gestionBase(new TGestionBaseUtilisateursEssai(FBase.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, gestionBase);
    FConnecte = IPtr<IGestionUtilisateurConnecte>(new TGestionUtilisateurConnecte(gestionBase));
    FConnecte->SetCopieVerifiee(true);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FConnecte);
    FJournaux = new TJournauxAdminEssai();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       IPtr<IInterface>(FJournaux->CommeInterface()));
    FScript = std::make_shared<TScript>();
    FAdmin = IPtr<IAdministrationAuthentification>(
        new TAdminServeurAuthentification(std::make_unique<TInviteScriptee>(FScript)));
    NetUser::LoginMemorise().SetLogin(u"KEE");
    FArguments = ArgumentsProcessus();
  }
  void TearDown() override {
    FAdmin = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    FConnecte = nullptr;
    NetUser::OublierProfilServeur();
    NetUser::LoginMemorise().SetLogin(u"KEE");
    TCmdLine::DefinirArguments(FArguments);
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(2000));
    FBase.reset();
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
  void ChangerMotDePasseSpr(const char16_t* AMotDePasse) {
    TypeUtilisateur spr{};
    FBase->Utilisateurs()->LireArticle(FSpr, spr);
    spr.MotDePasse.SetMotDePasse(AMotDePasse);
    FBase->Utilisateurs()->ModifierArticle(FSpr, spr);
  }
  // Runs the login with AReponses, its standard error captured.
  uint32_t Connecter(std::deque<Chaine> AReponses, bool AUtilisateurFixe, const Chaine& AUtilisateur,
                     uint32_t& ANumero, std::string& AErreurs) {
    FScript->Reponses = std::move(AReponses);
    testing::internal::CaptureStderr();
    const uint32_t ident = NetUserSkinee::ConnecterUtilisateur(*std::make_unique<TInviteScriptee>(FScript), u"Titre",
                                                               AUtilisateur, Chaine(), ANumero, AUtilisateurFixe,
                                                               true, false);
    AErreurs = testing::internal::GetCapturedStderr();
    return ident;
  }

  std::unique_ptr<TBaseXiUtilisateurs> FBase;
  uint32_t FSpr = 0;
  uint32_t FDupont = 0;
  uint32_t FDurand = 0;
  uint32_t FProfil = 0;
  IPtr<IGestionUtilisateurConnecte> FConnecte;
  TJournauxAdminEssai* FJournaux = nullptr;
  std::shared_ptr<TScript> FScript;
  IPtr<IAdministrationAuthentification> FAdmin;
  std::vector<Chaine> FArguments;
};

TEST_F(AdminServeurAuthentification, InterfaceEtEnregistrement) {
  EXPECT_EQ(IAdministrationAuthentification::IID, "{2196820A-5081-4A81-9F2E-1947E16FDAC7}"_guid);
  // Default-constructible and counted: freed with its last reference.
  IPtr<IAdministrationAuthentification> parDefaut(new TAdminServeurAuthentification());
  EXPECT_TRUE(Supports<IAdministrationAuthentification>(parDefaut.get()));
  EXPECT_FALSE(parDefaut->EstAdministrateurDelegue());
}

TEST_F(AdminServeurAuthentification, MotDePasseMinuscule_Accepte) {
  FScript->Reponses = {u"cle2secrete9"};
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(FAdmin->Authentifier());
  const std::string erreurs = testing::internal::GetCapturedStderr();
  const std::string sorties = testing::internal::GetCapturedStdout();
  // The account is fixed: only the password is asked, under the caption.
  ASSERT_EQ(FScript->Invites.size(), 1u);
  EXPECT_EQ(FScript->Secrets, 1);
  EXPECT_EQ(FScript->Invites[0],
            "Connexion de l'administrateur\nIdentifiant de connexion : SPR\nMot de passe : ");
  EXPECT_EQ(erreurs, "");
  EXPECT_EQ(sorties, "");
  // Remembered and connected.
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"SPR");
  EXPECT_EQ(FConnecte->IdentUtilisateur(), 1u);
  EXPECT_EQ(FConnecte->StatutConnexion(), AutoriseModif);
}

TEST_F(AdminServeurAuthentification, TroisRefus_TroisMessagesSansLeMotDePasse) {
  FScript->Reponses = {u"faux1", u"faux2", u"faux3", cMotDePasseSpr};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FAdmin->Authentifier());
  const std::string erreurs = testing::internal::GetCapturedStderr();
  // Three attempts per call, the fourth answer never asked for.
  EXPECT_EQ(FScript->Secrets, 3);
  EXPECT_EQ(FScript->Reponses.size(), 1u);
  EXPECT_EQ(Occurrences(erreurs, cIncorrect), 3);
  EXPECT_EQ(Occurrences(FJournaux->Texte, cIncorrect), 3);
  for (const char* motDePasse : {"faux", "FAUX", "Cle2", "CLE2"}) {
    EXPECT_EQ(erreurs.find(motDePasse), std::string::npos) << motDePasse;
    EXPECT_EQ(FJournaux->Texte.find(motDePasse), std::string::npos) << motDePasse;
  }
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"KEE");
  EXPECT_EQ(FConnecte->IdentUtilisateur(), 0u);
}

TEST_F(AdminServeurAuthentification, SansTerminalOuEnService_RefusSansQuestion) {
  FScript->Disponible = false;
  FScript->Reponses = {cMotDePasseSpr};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FAdmin->Authentifier());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(FScript->Invites.empty());

  FScript->Disponible = true;
  auto* application = new TApplicationMorvane();
  ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(application));
  TCrochetsServiceNT service;
  service.EstLance = [] { return true; };
  TApplicationMorvane::DefinirCrochetsServiceNT(service);
  EXPECT_FALSE(FAdmin->Authentifier());
  TApplicationMorvane::DefinirCrochetsServiceNT(TCrochetsServiceNT());
  TInstanceApplicationMorvane::Finaliser();
  EXPECT_TRUE(FScript->Invites.empty());
  // Out of service mode, the same answers pass.
  EXPECT_TRUE(FAdmin->Authentifier());
}

TEST_F(AdminServeurAuthentification, ProfilDuServeur) {
  ChoisirProfil();
  const struct {
    const char16_t* Utilisateur;
    const char16_t* MotDePasse;
    uint32_t Ident;
    int32_t HorsProfil;
  } cas[] = {
      {u"spr", cMotDePasseSpr, 1, 0},     // the designated administrator
      {u"dupont", u"dupont1", 2, 0},      // in a group of the profile
      {u"durand", u"durand1", 0, 3},      // in none: refused three times
  };
  for (const auto& c : cas) {
    FScript->Invites.clear();
    uint32_t numero = 99;
    std::string erreurs;
    const uint32_t ident = Connecter({c.Utilisateur, c.MotDePasse, c.Utilisateur, c.MotDePasse, c.Utilisateur,
                                      c.MotDePasse},
                                     false, Chaine(), numero, erreurs);
    EXPECT_EQ(ident, c.Ident) << VersUtf8(c.Utilisateur);
    EXPECT_EQ(Occurrences(erreurs, cHorsProfil), c.HorsProfil) << VersUtf8(c.Utilisateur);
    EXPECT_EQ(Occurrences(erreurs, cIncorrect), 0);
    EXPECT_EQ(numero, ident == 0 ? 0u : FBase->Utilisateurs()->GetNumeroDIdent(ident));
  }
  // The check can be skipped.
  FScript->Reponses = {u"durand", u"durand1"};
  uint32_t numero = 0;
  EXPECT_EQ(NetUserSkinee::ConnecterUtilisateur(*std::make_unique<TInviteScriptee>(FScript), u"T", Chaine(),
                                                Chaine(), numero, false, false, true),
            3u);
  EXPECT_EQ(numero, FDurand);
}

TEST_F(AdminServeurAuthentification, RaisonsDuServiceEtNomsVides) {
  uint32_t numero = 0;
  std::string erreurs;
  // Unknown user, wrong password, then the right one: two messages.
  EXPECT_EQ(Connecter({u"inconnu", u"x", u"dupont", u"faux", u"Dupont", u"DUPONT1"}, false, Chaine(), numero,
                      erreurs),
            2u);
  EXPECT_EQ(Occurrences(erreurs, cIncorrect), 2);
  // The user-name question comes first, under the caption.
  EXPECT_EQ(FScript->Invites[0], "Titre\nIdentifiant de connexion : ");
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"DUPONT");

  // Empty names are no attempt: asked again, then the right login passes.
  FScript->Invites.clear();
  EXPECT_EQ(Connecter({u"", u"", u"", u"", u"durand", u"durand1"}, false, Chaine(), numero, erreurs), 3u);
  EXPECT_EQ(erreurs, "");
  // Endless empty names end with nobody, after a few questions.
  std::deque<Chaine> vides(200, Chaine());
  EXPECT_EQ(Connecter(vides, false, Chaine(), numero, erreurs), 0u);
  EXPECT_EQ(numero, 0u);
  EXPECT_GT(FScript->Reponses.size(), 180u);

  // Cancelled at the first question: 0, no message.
  FScript->Invites.clear();
  EXPECT_EQ(Connecter({}, false, Chaine(), numero, erreurs), 0u);
  EXPECT_EQ(erreurs, "");
  EXPECT_EQ(FScript->Invites.size(), 1u);
}

TEST_F(AdminServeurAuthentification, UtilisateurMemoriseEtAutologin) {
  // Without a user name, the remembered one, fixed.
  NetUser::LoginMemorise().SetLogin(u"DUPONT");
  uint32_t numero = 0;
  std::string erreurs;
  EXPECT_EQ(Connecter({u"dupont1"}, true, Chaine(), numero, erreurs), 2u);
  EXPECT_EQ(FScript->Invites.back(), "Titre\nIdentifiant de connexion : DUPONT\nMot de passe : ");

  // "autologin": nothing is asked, the prepared texts are used.
  TCmdLine::DefinirArguments({u"essai", u"-autologin"});
  FScript->Invites.clear();
  EXPECT_EQ(NetUserSkinee::ConnecterUtilisateur(*std::make_unique<TInviteScriptee>(FScript), u"T", u"spr",
                                                cMotDePasseSpr, numero, true, false, false),
            1u);
  EXPECT_TRUE(FScript->Invites.empty());
  // Its empty user name ends at once.
  FScript->Reponses.clear();
  NetUser::LoginMemorise().SetLogin(u"");
  testing::internal::CaptureStderr();
  EXPECT_EQ(NetUserSkinee::ConnecterUtilisateur(*std::make_unique<TInviteScriptee>(FScript), u"T", Chaine(),
                                                Chaine(), numero, false, false, false),
            0u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// "autologin" never opens the administrator's gate unasked, even when the
// stored password is empty.
TEST_F(AdminServeurAuthentification, AutologinNOuvrePasLaPorte) {
  TCmdLine::DefinirArguments({u"essai", u"-autologin"});
  ChangerMotDePasseSpr(u"");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FAdmin->Authentifier());
  EXPECT_EQ(FScript->Secrets, 1);
  EXPECT_EQ(FConnecte->IdentUtilisateur(), 0u);
  // Answered, the gate opens as without the switch.
  FScript->Reponses = {u""};
  EXPECT_TRUE(FAdmin->Authentifier());
  EXPECT_EQ(FScript->Secrets, 2);
  testing::internal::GetCapturedStderr();
}

TEST_F(AdminServeurAuthentification, MotDePasseAdministrateurValide) {
  const struct {
    const char16_t* MotDePasse;
    bool Valide;
  } cas[] = {{u"", false}, {u"abcdefg", false}, {u"abcdefgh", true}, {cMotDePasseSpr, true}};
  for (const auto& c : cas) {
    ChangerMotDePasseSpr(c.MotDePasse);
    EXPECT_EQ(FAdmin->MotDePasseAdministrateurValide(), c.Valide) << VersUtf8(c.MotDePasse);
  }
  // No designated administrator's record.
  FBase->Utilisateurs()->SetNumeroSuperviseur(0);
  EXPECT_FALSE(FAdmin->MotDePasseAdministrateurValide());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_FALSE(FAdmin->MotDePasseAdministrateurValide());
}

TEST_F(AdminServeurAuthentification, AdministrateurDelegue) {
  EXPECT_FALSE(FAdmin->EstAdministrateurDelegue());
  ChoisirProfil();
  EXPECT_FALSE(FAdmin->EstAdministrateurDelegue());
}

TEST(MessagesAvecDelai, ReponsesJournalEtPause) {
  const struct {
    TypeGenreBoiteMessage Genre;
    int32_t Reponse;
  } cas[] = {{GBM_Alerte, 6}, {GBM_Confirmation, 6}, {GBM_Information, 1}, {GBM_Assistant, 1},
             {static_cast<TypeGenreBoiteMessage>(2), 6}};
  const std::chrono::milliseconds pause = MKMessagesAvecDelai::Pause();
  MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
  for (const auto& c : cas) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MKMessagesAvecDelai::AfficherMessageNCheckBox(true, u"Texte", u"Titre", c.Genre, BM_Fermer), c.Reponse);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Titre : Texte\n");
    // Display off: the same answer, nothing said.
    testing::internal::CaptureStderr();
    EXPECT_EQ(MKMessagesAvecDelai::AfficherMessageNCheckBox(false, u"Texte", u"Titre", c.Genre, BM_Fermer), c.Reponse);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
  // Without windows the first call took the stand-in.
  EXPECT_EQ(MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox, &MKMessagesAvecDelai::AfficherMessageNCheckBoxSansFenetre);
  EXPECT_FALSE(MKMessages::MessageAffiche());
  auto* journaux = new TJournauxAdminEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                     IPtr<IInterface>(journaux->CommeInterface()));
  MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(30));
  testing::internal::CaptureStderr();
  const auto debut = std::chrono::steady_clock::now();
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, u"Refusé", Chaine(), GBM_Alerte, BM_Fermer);
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(30));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Refusé\n");
  EXPECT_EQ(journaux->Texte, "Divers|Avertissement|Refusé|\n");
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  MKMessagesAvecDelai::DefinirPause(pause);
}

}  // namespace AdminServeurAuthentificationTest
