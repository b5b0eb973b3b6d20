#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/AppelInstance.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Guid.h"

namespace AppelInstanceTest {

namespace {

using namespace std::chrono_literals;

// Each test's runtime folder is a folder of its own, removed after it.
class AppelInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = VersUtf8(RepertoireTemporaireSysteme() + u"essai-appels-" + GUIDToString(NouveauGUID()));
    std::filesystem::create_directory(FDossier);
    ::chmod(FDossier.c_str(), 0700);
    Chaine ancien;
    FAvaitAncien = LireVariableEnvironnement(u"XDG_RUNTIME_DIR", ancien);
    FAncien = VersUtf8(ancien);
    ::setenv("XDG_RUNTIME_DIR", FDossier.c_str(), 1);
  }
  void TearDown() override {
    if (FAvaitAncien)
      ::setenv("XDG_RUNTIME_DIR", FAncien.c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(FDossier);
  }

  // Sends these bytes as a peer would, then closes.
  static void Envoyer(const Chaine& ANom, const std::string& AOctets) {
    const std::string chemin = VersUtf8(TPointAppelInstance::CheminPoint(ANom));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(prise, 0);
    ASSERT_EQ(::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    if (!AOctets.empty()) ASSERT_EQ(::send(prise, AOctets.data(), AOctets.size(), MSG_NOSIGNAL), ssize_t(AOctets.size()));
    ::close(prise);
  }

  std::string FDossier;
  std::string FAncien;
  bool FAvaitAncien = false;
};

TEST_F(AppelInstance, UnAppelRecuParLeDetenteur) {
  const Chaine nom = u"Global\\essai-" + GUIDToString(NouveauGUID());
  TPointAppelInstance point;
  int appels = 0;
  Chaine raison;
  ASSERT_TRUE(point.Ouvrir(nom, [&] { ++appels; }, raison)) << VersUtf8(raison);
  EXPECT_TRUE(point.Ouvert());

  EXPECT_TRUE(TPointAppelInstance::Appeler(nom));
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return appels == 1; }, 5s));
  EXPECT_TRUE(TPointAppelInstance::Appeler(nom));
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return appels == 2; }, 5s));

  // Only the user reaches the socket.
  struct stat etat {};
  ASSERT_EQ(::stat(VersUtf8(TPointAppelInstance::CheminPoint(nom)).c_str(), &etat), 0);
  EXPECT_TRUE(S_ISSOCK(etat.st_mode));
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((FDossier + "/mk-instances").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);

  // Closed: the file goes, and a call finds nobody.
  point.Fermer();
  EXPECT_FALSE(std::filesystem::exists(VersUtf8(TPointAppelInstance::CheminPoint(nom))));
  EXPECT_FALSE(TPointAppelInstance::Appeler(nom));
}

TEST_F(AppelInstance, SansDetenteurPersonneNEstAppele) {
  EXPECT_FALSE(TPointAppelInstance::Appeler(u"Global\\personne-" + GUIDToString(NouveauGUID())));
}

TEST_F(AppelInstance, CeQuiNEstPasLaDemandeEstIgnore) {
  const Chaine nom = u"Global\\essai-" + GUIDToString(NouveauGUID());
  TPointAppelInstance point;
  int appels = 0;
  Chaine raison;
  ASSERT_TRUE(point.Ouvrir(nom, [&] { ++appels; }, raison));
  struct Cas {
    const char* nom;
    std::string octets;
  };
  const Cas cas[] = {
      {"rien", ""},
      {"debut seulement", "MK-MON"},
      {"autre demande", "MK-QUITTER\n"},
      {"octet nul", std::string("MK-MONTRER\0", 11)},
      {"grand texte", std::string(50000, 'M')},
  };
  // One at a time: the point's queue holds only a few connections.
  for (const Cas& c : cas) {
    Envoyer(nom, c.octets);
    TraiterMessagesJusqua([] { return false; }, 50ms);
  }
  // The valid request sent last shows that those before were all read.
  Envoyer(nom, "MK-MONTRER\n");
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return appels > 0; }, 5s));
  TraiterMessagesJusqua([] { return false; }, 100ms);
  EXPECT_EQ(appels, 1);
}

TEST_F(AppelInstance, UnFichierLaisseParUnAncienDetenteurEstRemplace) {
  const Chaine nom = u"Global\\essai-" + GUIDToString(NouveauGUID());
  std::filesystem::create_directory(FDossier + "/mk-instances");
  ::chmod((FDossier + "/mk-instances").c_str(), 0700);
  const std::string chemin = VersUtf8(TPointAppelInstance::CheminPoint(nom));
  { std::FILE* f = std::fopen(chemin.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  TPointAppelInstance point;
  bool appele = false;
  Chaine raison;
  ASSERT_TRUE(point.Ouvrir(nom, [&] { appele = true; }, raison)) << VersUtf8(raison);
  EXPECT_TRUE(TPointAppelInstance::Appeler(nom));
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return appele; }, 5s));
}

TEST_F(AppelInstance, UnDossierOuvertAuxAutresEstRefuse) {
  const Chaine nom = u"Global\\essai-" + GUIDToString(NouveauGUID());
  std::filesystem::create_directory(FDossier + "/mk-instances");
  ::chmod((FDossier + "/mk-instances").c_str(), 0755);
  TPointAppelInstance point;
  Chaine raison;
  EXPECT_FALSE(point.Ouvrir(nom, [] {}, raison));
  EXPECT_FALSE(raison.empty());
  EXPECT_FALSE(point.Ouvert());
  EXPECT_FALSE(TPointAppelInstance::Appeler(nom));
}

TEST_F(AppelInstance, UnNomLongTientDansUneAdresse) {
  const Chaine nom = u"Global\\" + Chaine(126, u'x');
  const Chaine chemin = TPointAppelInstance::CheminPoint(nom);
  ASSERT_FALSE(chemin.empty());
  EXPECT_LT(VersUtf8(chemin).size(), sizeof(sockaddr_un{}.sun_path));
  EXPECT_NE(chemin, TPointAppelInstance::CheminPoint(u"Global\\" + Chaine(125, u'x')));
}

}  // namespace

}  // namespace AppelInstanceTest
