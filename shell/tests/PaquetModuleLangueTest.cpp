#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "foundation/Hachage.h"
#include "shell/PaquetModuleLangue.h"
#include "shell/tests/ProgrammeEssai.h"

namespace PaquetModuleLangueTest {

namespace {

std::vector<uint8_t> Octets(const std::string& AHexa) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i < AHexa.size();) {
    if (AHexa[i] == ' ') {
      ++i;
      continue;
    }
    octets.push_back(static_cast<uint8_t>(std::stoi(AHexa.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return octets;
}

const char kExemple[] =
    "4D4B4D4C 01000000 01000000 0600 524344415441 0700 43484149 4E4553 02000000 6162";

TEST(PaquetModuleLangue, OctetsDUnModule) {
  ProgrammeEssai programme;
  programme.Module("fr", "ab");
  EXPECT_EQ(PaquetModuleLangue::Empaqueter(programme.CheminU("fr")), Octets(kExemple));
}

TEST(PaquetModuleLangue, OrdreFixeEtAllerRetour) {
  ProgrammeEssai programme;
  programme.Ecrire("fr/STRING/12", "douze");
  programme.Ecrire("fr/RCDATA/DRC", "");
  programme.Ecrire("fr/RCDATA/CHAINES", "c");
  programme.Ecrire("fr/hors-type", "ignoré");
  const auto paquet = PaquetModuleLangue::Empaqueter(programme.CheminU("fr"));
  PaquetModuleLangue::Depaqueter(paquet, programme.CheminU("copie"));
  EXPECT_EQ(programme.Lire("copie/STRING/12"), "douze");
  EXPECT_EQ(programme.Lire("copie/RCDATA/DRC"), "");
  EXPECT_EQ(programme.Lire("copie/RCDATA/CHAINES"), "c");
  EXPECT_FALSE(std::filesystem::exists(programme.Chemin("copie/hors-type")));
  EXPECT_EQ(PaquetModuleLangue::Empaqueter(programme.CheminU("copie")), paquet);
}

TEST(PaquetModuleLangue, DepaqueteLisibleParLeSeulUtilisateur) {
  ProgrammeEssai programme;
  PaquetModuleLangue::Depaqueter(Octets(kExemple), programme.CheminU("module"));
  struct stat etat {};
  ASSERT_EQ(::stat(programme.Chemin("module").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(programme.Chemin("module/RCDATA").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(programme.Chemin("module/RCDATA/CHAINES").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  EXPECT_EQ(programme.Lire("module/RCDATA/CHAINES"), "ab");
}

struct CasIncorrect {
  const char* nom;
  const char* hexa;
  const char16_t* message;
};
const CasIncorrect kIncorrects[] = {
    {"vide", "", u"Module de langue incorrect : le paquet est tronqué"},
    {"signature", "4D4B4D4D 01000000 00000000", u"Module de langue incorrect : le paquet ne commence pas par la signature MKML"},
    {"version", "4D4B4D4C 02000000 00000000", u"Module de langue incorrect : version de paquet 2 inconnue"},
    {"nombre trop grand", "4D4B4D4C 01000000 02000000 0600 524344415441 0100 41 00000000",
     u"Module de langue incorrect : le paquet est tronqué"},
    {"donnees tronquees", "4D4B4D4C 01000000 01000000 0600 524344415441 0100 41 05000000 6162",
     u"Module de langue incorrect : le paquet est tronqué"},
    {"octets en trop", "4D4B4D4C 01000000 00000000 00",
     u"Module de langue incorrect : des octets suivent la dernière ressource du paquet"},
    {"nom remontant", "4D4B4D4C 01000000 01000000 0600 524344415441 0200 2E2E 00000000",
     u"Module de langue incorrect : le nom de ressource \"..\" est invalide (majuscules, chiffres, \"_\", \"-\" et \".\" "
     u"seulement)"},
    {"nom avec separateur", "4D4B4D4C 01000000 01000000 0600 524344415441 0300 412F42 00000000",
     u"Module de langue incorrect : le nom de ressource \"A/B\" est invalide (majuscules, chiffres, \"_\", \"-\" et "
     u"\".\" seulement)"},
    {"minuscules", "4D4B4D4C 01000000 01000000 0600 524344415441 0100 61 00000000",
     u"Module de langue incorrect : le nom de ressource \"a\" est invalide (majuscules, chiffres, \"_\", \"-\" et \".\" "
     u"seulement)"},
    {"doublon", "4D4B4D4C 01000000 02000000 0600 524344415441 0100 41 00000000 0600 524344415441 0100 41 00000000",
     u"Module de langue incorrect : la ressource RCDATA/A est en double ou hors de l'ordre"},
    {"desordre", "4D4B4D4C 01000000 02000000 0600 524344415441 0100 42 00000000 0600 524344415441 0100 41 00000000",
     u"Module de langue incorrect : la ressource RCDATA/A est en double ou hors de l'ordre"},
};

TEST(PaquetModuleLangue, PaquetIncorrectRefuseSansRienEcrire) {
  ProgrammeEssai programme;
  for (const auto& c : kIncorrects) {
    try {
      PaquetModuleLangue::Depaqueter(Octets(c.hexa), programme.CheminU("module"));
      ADD_FAILURE() << c.nom;
    } catch (const EModuleLangueIncorrect& E) {
      EXPECT_EQ(E.Message(), c.message) << c.nom;
    }
    EXPECT_FALSE(std::filesystem::exists(programme.Chemin("module"))) << c.nom;
  }
}

TEST(PaquetModuleLangue, DossierExistantRefuse) {
  ProgrammeEssai programme;
  programme.Module("module", "ancien");
  EXPECT_THROW(PaquetModuleLangue::Depaqueter(Octets(kExemple), programme.CheminU("module")), EModuleLangueIncorrect);
  EXPECT_EQ(programme.Lire("module/RCDATA/CHAINES"), "ancien");
}

TEST(PaquetModuleLangue, DossierAvecNomInvalideRefuse) {
  ProgrammeEssai programme;
  programme.Ecrire("fr/rcdata/CHAINES", "x");
  EXPECT_THROW(PaquetModuleLangue::Empaqueter(programme.CheminU("fr")), EModuleLangueIncorrect);
  EXPECT_THROW(PaquetModuleLangue::Empaqueter(programme.CheminU("absent")), EModuleLangueIncorrect);
}

Chaine Md5(const std::vector<uint8_t>& AOctets) { return Hachage::MD5EnHexa(Hachage::MD5Octets(AOctets)); }

TEST(PaquetModuleLangue, InstallationRemplaceLeModuleEntier) {
  ProgrammeEssai programme;
  programme.Module("fr", "ancien");
  programme.Ecrire("fr/STRING/1", "retiré");
  const auto paquet = Octets(kExemple);
  Chaine digest = Md5(paquet);
  for (auto& c : digest) c = static_cast<Char>(std::tolower(c));
  ASSERT_TRUE(PaquetModuleLangue::InstallerPaquet(paquet, digest, programme.CheminU("fr")));
  EXPECT_EQ(programme.Lire("fr/RCDATA/CHAINES"), "ab");
  EXPECT_FALSE(std::filesystem::exists(programme.Chemin("fr/STRING")));
  EXPECT_FALSE(std::filesystem::exists(programme.Chemin("fr.maj")));
  EXPECT_FALSE(std::filesystem::exists(programme.Chemin("fr.ancien")));
  struct stat etat {};
  ASSERT_EQ(::stat(programme.Chemin("fr").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(programme.Chemin("fr/RCDATA/CHAINES").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  // A module that was not there yet is created.
  ASSERT_TRUE(PaquetModuleLangue::InstallerPaquet(paquet, Md5(paquet), programme.CheminU("nouveau")));
  EXPECT_EQ(programme.Lire("nouveau/RCDATA/CHAINES"), "ab");
}

TEST(PaquetModuleLangue, InstallationRefuseeGardeLeModule) {
  ProgrammeEssai programme;
  programme.Module("fr", "ancien");
  const auto paquet = Octets(kExemple);
  EXPECT_FALSE(PaquetModuleLangue::InstallerPaquet(paquet, Md5(paquet) + u"\r\n", programme.CheminU("fr")));
  EXPECT_FALSE(PaquetModuleLangue::InstallerPaquet(paquet, u"", programme.CheminU("fr")));
  auto abime = paquet;
  abime.push_back(0);
  EXPECT_THROW(PaquetModuleLangue::InstallerPaquet(abime, Md5(abime), programme.CheminU("fr")), EModuleLangueIncorrect);
  EXPECT_EQ(programme.Lire("fr/RCDATA/CHAINES"), "ancien");
  EXPECT_FALSE(std::filesystem::exists(programme.Chemin("fr.maj")));
}

}  // namespace

}  // namespace PaquetModuleLangueTest
