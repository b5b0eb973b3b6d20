#include "platform/UnitesSystemd.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace UnitesSystemdTest {

namespace {

struct DossierUnites {
  DossierUnites() {
    char modele[] = "/tmp/essaiunitesXXXXXX";
    Chemin = mkdtemp(modele);
  }
  ~DossierUnites() { std::filesystem::remove_all(Chemin); }
  std::string Chemin;
};

std::string Lire(const std::string& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

mode_t Mode(const std::string& AChemin) {
  struct stat etat {};
  stat(AChemin.c_str(), &etat);
  return etat.st_mode & 07777;
}

}  // namespace

TEST(UnitesSystemd, EcritLeFichierLisiblePourTous) {
  DossierUnites dossier;
  const std::string chemin = dossier.Chemin + "/essai.service";
  const std::vector<uint8_t> octets{'[', 'U', 'n', 'i', 't', ']', '\n'};
  ASSERT_TRUE(EcrireFichierUnite(DepuisUtf8(chemin), octets));
  EXPECT_EQ(Lire(chemin), "[Unit]\n");
  EXPECT_EQ(Mode(chemin), 0644u);
}

TEST(UnitesSystemd, RemplaceUnFichierExistantEtRemetSonMode) {
  DossierUnites dossier;
  const std::string chemin = dossier.Chemin + "/essai.service";
  std::ofstream(chemin) << "ancien";
  chmod(chemin.c_str(), 0600);
  ASSERT_TRUE(EcrireFichierUnite(DepuisUtf8(chemin), {'n'}));
  EXPECT_EQ(Lire(chemin), "n");
  EXPECT_EQ(Mode(chemin), 0644u);
}

TEST(UnitesSystemd, DossierAbsentRefuse) {
  DossierUnites dossier;
  const std::string chemin = dossier.Chemin + "/absent/essai.service";
  EXPECT_FALSE(EcrireFichierUnite(DepuisUtf8(chemin), {'x'}));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin + "/absent"));
}

}  // namespace UnitesSystemdTest
