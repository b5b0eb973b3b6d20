// The client screen's routines: ports judged and typed, freedesktop
// shortcuts in a home of the test's own (their Exec line read back as a
// launcher reads it), and the settings dialog's folder label.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "shell/tests/ProgrammeEssai.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnParametresConnexionClient.h"
#include "ui/screens/I_EcranClient.h"
#include "ui/screens/tests/BoitesEnregistrees.h"

namespace I_EcranClientTest {

namespace S = SimulationSaisie;

using BoitesEnregistrees::GMessages;

class MessagesEnregistres {
 public:
  MessagesEnregistres() { FRoutine = BoitesEnregistrees::Installer(); }
  ~MessagesEnregistres() { MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine; }

 private:
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
};

TEST(PortsClient, VerdictsEtMessages) {
  MessagesEnregistres messages;
  struct TCas {
    const char16_t* Texte;
    TypeGenrePort Genre;
    TypeVerdictPort Verdict;
    int32_t Port;
    bool Accepte;
    const char* Message;
  };
  const std::vector<TCas> cas = {
      {u"49201", GPo_TCP, VPo_Correct, 49201, true, nullptr},
      {u"65535", GPo_UDP, VPo_Correct, 65535, true, nullptr},
      {u"8080", GPo_TCP, VPo_Reserve, 8080, true,
       "8080 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       "d'autres applications."},
      {u"70000", GPo_TCP, VPo_Invalide, 70000, false, "70000 n'est pas un numéro de port valide."},
      {u"0", GPo_UDP, VPo_Invalide, 0, false, "0 n'est pas un numéro de port valide."},
      {u"-5", GPo_TCP, VPo_Invalide, -5, false, "-5 n'est pas un numéro de port valide."},
      {u"99999999999999999999", GPo_TCP, VPo_Invalide, -1, false,
       "99999999999999999999 n'est pas un numéro de port valide."},
      // The system's service table (netbase's /etc/services).
      {u"http", GPo_TCP, VPo_Reserve, 80, true,
       "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       "d'autres applications."},
      {u"service-inconnu-essai", GPo_UDP, VPo_ServiceInconnu, 0, true,
       "Impossible de trouver le service service-inconnu-essai. Vérifier l'orthographe ou définir le service."},
  };
  for (const TCas& c : cas) {
    int32_t port = 12;
    EXPECT_EQ(I_EcranClient::AnalyserPort(c.Texte, c.Genre, port), c.Verdict) << VersUtf8(c.Texte);
    EXPECT_EQ(port, c.Port) << VersUtf8(c.Texte);
    GMessages.clear();
    EXPECT_EQ(I_EcranClient::VerifierPort(c.Texte, c.Genre), c.Accepte) << VersUtf8(c.Texte);
    if (c.Message == nullptr)
      EXPECT_TRUE(GMessages.empty()) << VersUtf8(c.Texte);
    else
      EXPECT_EQ(GMessages, std::vector<std::string>{c.Message});
  }
}

class SaisiePort : public KitEssai::TEssaiFenetres {
 protected:
  ProgrammeEssai Programme;
};

TEST_F(SaisiePort, LeTexteTapeSansBlancsEstVerifie) {
  MessagesEnregistres messages;
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 100);
  auto* panneau = new TMKSkinPanel(&fiche);
  panneau->SetParent(&fiche);
  panneau->SetBounds(10, 10, 120, 22);
  fiche.Show();
  struct TCas {
    std::vector<Chaine> Frappes;
    int32_t Touche;
    bool Resultat;
    bool Valide;
    const char16_t* Texte;
    size_t Messages;
  };
  const std::vector<TCas> cas = {
      // Blanks typed inside the number go before the check.
      {{u"4", u"9", u" ", u"2", u"0", u"1"}, kToucheEntree, true, true, u"49201", 0},
      {{u"8", u"0", u"8", u"0"}, kToucheEntree, true, true, u"8080", 1},
      {{u"7", u"0", u"0", u"0", u"0"}, kToucheEntree, false, true, u"55000", 1},
      {{u"4", u"9"}, kToucheEchap, false, false, u"55000", 0},
  };
  for (const TCas& c : cas) {
    GMessages.clear();
    TRect place;
    int32_t longueur = 0;
    PosterSurThreadPrincipal([&] {
      TMKbsSkinEdit* edit = I_EcranClient::SaisieEnCours();
      ASSERT_NE(edit, nullptr);
      place = edit->BoundsRect();
      longueur = edit->MaxLength();
      for (const Chaine& frappe : c.Frappes) S::Touche(*edit, frappe[0], {}, frappe);
      S::Touche(*edit, c.Touche);
    });
    Chaine texte = u"55000";
    bool valide = false;
    EXPECT_EQ(I_EcranClient::SaisirPortDansRectangle(texte, GPo_UDP, *panneau, TRect{0, 0, 120, 22}, true, valide),
              c.Resultat);
    EXPECT_EQ(valide, c.Valide);
    EXPECT_EQ(texte, Chaine(c.Texte));
    EXPECT_EQ(GMessages.size(), c.Messages);
    EXPECT_EQ(place, (TRect{0, 0, 120, 22}));
    EXPECT_EQ(longueur, 30);
    EXPECT_EQ(I_EcranClient::SaisieEnCours(), nullptr);
  }
}

// A home of the test's own, the XDG variables unset.
class Raccourcis : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/raccourcisessaiXXXXXX";
    FHome = mkdtemp(modele);
    for (const char* nom : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const char* valeur = getenv(nom);
      FAnciennes.emplace_back(nom, valeur != nullptr ? std::optional<std::string>(valeur) : std::nullopt);
    }
    setenv("HOME", FHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    for (const auto& [nom, valeur] : FAnciennes)
      if (valeur)
        setenv(nom.c_str(), valeur->c_str(), 1);
      else
        unsetenv(nom.c_str());
    std::filesystem::remove_all(FHome);
  }
  static std::string Lire(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The value of a key, its string escapes undone.
  static std::string Valeur(const std::string& AContenu, const std::string& ACle) {
    const std::string debut = ACle + "=";
    size_t position = 0;
    while (position < AContenu.size()) {
      const size_t fin = AContenu.find('\n', position);
      const std::string ligne = AContenu.substr(position, fin - position);
      if (ligne.rfind(debut, 0) == 0) {
        std::string valeur;
        for (size_t i = debut.size(); i < ligne.size(); ++i) {
          if (ligne[i] == '\\' && i + 1 < ligne.size()) {
            const char c = ligne[++i];
            valeur += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
          } else {
            valeur += ligne[i];
          }
        }
        return valeur;
      }
      if (fin == std::string::npos) break;
      position = fin + 1;
    }
    return "<absent>";
  }
  // The arguments of an Exec value as a launcher splits them; a lone "%"
  // (a field code) makes it fail.
  static std::vector<std::string> Arguments(const std::string& AExec) {
    std::vector<std::string> arguments;
    size_t i = 0;
    while (i < AExec.size()) {
      if (AExec[i] == ' ') {
        ++i;
        continue;
      }
      std::string argument;
      if (AExec[i] == '"') {
        ++i;
        while (i < AExec.size() && AExec[i] != '"') {
          if (AExec[i] == '\\' && i + 1 < AExec.size()) ++i;
          if (AExec[i] == '%') {
            if (i + 1 >= AExec.size() || AExec[i + 1] != '%') return {"<code de champ>"};
            ++i;
          }
          argument += AExec[i++];
        }
        ++i;
      } else {
        while (i < AExec.size() && AExec[i] != ' ') argument += AExec[i++];
      }
      arguments.push_back(argument);
    }
    return arguments;
  }
  std::string FHome;
  std::vector<std::pair<std::string, std::optional<std::string>>> FAnciennes;
};

TEST_F(Raccourcis, CreeUneFoisSurLeBureauPuisExisteDeja) {
  EXPECT_EQ(I_EcranClient::CreerRaccourci(u"Connexion au serveur Salle 1 avec VIRAMEL", u"/opt/prog/serveur",
                                          {u"10.0.0.5", u"49300"}, Chaine(), LRa_Bureau, u"/opt/prog/",
                                          u"Connexion à VIRAMEL Serveur sur le poste \"10.0.0.5\" avec VIRAMEL",
                                          u"/opt/prog/serveur"),
            RRa_Cree);
  const std::string fichier = FHome + "/Desktop/Connexion au serveur Salle 1 avec VIRAMEL.desktop";
  ASSERT_TRUE(std::filesystem::exists(fichier));
  const std::string contenu = Lire(fichier);
  EXPECT_EQ(contenu.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_EQ(Valeur(contenu, "Type"), "Application");
  EXPECT_EQ(Valeur(contenu, "Name"), "Connexion au serveur Salle 1 avec VIRAMEL");
  EXPECT_EQ(Valeur(contenu, "Comment"), "Connexion à VIRAMEL Serveur sur le poste \"10.0.0.5\" avec VIRAMEL");
  EXPECT_EQ(Valeur(contenu, "Icon"), "/opt/prog/serveur");
  EXPECT_EQ(Arguments(Valeur(contenu, "Exec")),
            (std::vector<std::string>{"/opt/prog/serveur", "10.0.0.5", "49300"}));
  EXPECT_EQ(I_EcranClient::CreerRaccourci(u"Connexion au serveur Salle 1 avec VIRAMEL", u"/autre", {}, Chaine(),
                                          LRa_Bureau, Chaine(), Chaine(), Chaine()),
            RRa_Existe);
  EXPECT_EQ(Lire(fichier), contenu);
}

TEST_F(Raccourcis, LesLieux) {
  // user-dirs.dirs names the desktop.
  std::filesystem::create_directories(FHome + "/.config");
  std::ofstream(FHome + "/.config/user-dirs.dirs") << "# xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
  EXPECT_EQ(I_EcranClient::DossierLieu(LRa_Bureau), DepuisUtf8(FHome + "/Bureau"));
  EXPECT_EQ(I_EcranClient::CreerRaccourci(u"a", u"/p", {}, u"Sous", LRa_Bureau, Chaine(), Chaine(), Chaine()), RRa_Cree);
  EXPECT_TRUE(std::filesystem::exists(FHome + "/Bureau/Sous/a.desktop"));
  EXPECT_EQ(I_EcranClient::CreerRaccourci(u"b", u"/p", {}, Chaine(), LRa_MenuDemarrer, Chaine(), Chaine(), Chaine()),
            RRa_Cree);
  EXPECT_TRUE(std::filesystem::exists(FHome + "/.local/share/applications/b.desktop"));
  setenv("XDG_DATA_HOME", (FHome + "/donnees").c_str(), 1);
  EXPECT_EQ(I_EcranClient::CreerRaccourci(u"c", u"/p", {}, Chaine(), LRa_MenuDemarrer, Chaine(), Chaine(), Chaine()),
            RRa_Cree);
  EXPECT_TRUE(std::filesystem::exists(FHome + "/donnees/applications/c.desktop"));
  // No quick launch nor SendTo here.
  for (TypeLieuRaccourci lieu : {LRa_LancementRapide, LRa_EnvoyerVers})
    EXPECT_EQ(I_EcranClient::CreerRaccourci(u"d", u"/p", {}, Chaine(), lieu, Chaine(), Chaine(), Chaine()), RRa_Echec);
  // A name's folders are not followed: only its last part names the file.
  EXPECT_EQ(I_EcranClient::CreerRaccourci(u"x/../../../etc/e", u"/p", {}, Chaine(), LRa_Bureau, Chaine(), Chaine(),
                                          Chaine()),
            RRa_Cree);
  EXPECT_TRUE(std::filesystem::exists(FHome + "/Bureau/e.desktop"));
}

TEST_F(Raccourcis, LesTextesTapesRestentDesArgumentsEntiers) {
  // Typed addresses and designations: quotes, blanks, the shell's and the
  // launcher's own characters, a field code, a new line that would start a
  // key of its own.
  const std::vector<Chaine> arguments = {u"a\" \"b", u"$HOME `id` \\x", u"%f %U 100%", u"ligne\nExec=/bin/sh", u"49300"};
  ASSERT_EQ(I_EcranClient::CreerRaccourci(u"Nom\nExec=/bin/false", u"/opt/mon prog/serveur", arguments, Chaine(),
                                          LRa_Bureau, Chaine(), u"Commentaire\nIcon=x", Chaine()),
            RRa_Cree);
  // The file is named after what follows the name's last "/".
  const std::string contenu = Lire(FHome + "/Desktop/false.desktop");
  EXPECT_EQ(Valeur(contenu, "Name"), "Nom\nExec=/bin/false");
  EXPECT_EQ(Valeur(contenu, "Comment"), "Commentaire\nIcon=x");
  EXPECT_EQ(Valeur(contenu, "Icon"), "<absent>");
  std::vector<std::string> attendus = {"/opt/mon prog/serveur"};
  for (const Chaine& argument : arguments) attendus.push_back(VersUtf8(argument));
  EXPECT_EQ(Arguments(Valeur(contenu, "Exec")), attendus);
  // One Exec line only.
  EXPECT_EQ(contenu.find("\nExec="), contenu.rfind("\nExec="));
}

TEST(LibelleCheminInstallation, RaccourciAuDelaDe42Caracteres) {
  struct TCas {
    const char16_t* Dossier;
    const char16_t* Libelle;
  };
  const std::vector<TCas> cas = {
      {u"/srv/Applications/Etablissement/Serveurs/Publication/Reseau/",
       u"installé sur /srv/Applications/Etablissement/ .../ Reseau/"},
      // 42 characters: whole.
      {u"/srv/Applications/Etablissement/Serveur/A/", u"installé sur /srv/Applications/Etablissement/Serveur/A/"},
      // A last name of more than 41 characters: no head.
      {u"/srv/UnNomDeDossierVraimentTresLongQuiDepasseTout/",
       u"installé sur  .../ UnNomDeDossierVraimentTresLongQuiDepasseTout/"},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(VersUtf8(TFicheParametreConnexionClient::LibelleChemin(c.Dossier)), VersUtf8(c.Libelle));
}

}  // namespace I_EcranClientTest
