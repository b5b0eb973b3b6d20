#include "platform/FichiersPrives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace FichiersPrivesTest {

namespace {

unsigned Mode(const std::string& AChemin) {
  struct stat etat {};
  ::stat(AChemin.c_str(), &etat);
  return etat.st_mode & 0777;
}

class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "prives_XXXXXX").string();
    FChemin = ::mkdtemp(modele.data());
  }
  ~DossierTemporaire() {
    std::error_code erreur;
    std::filesystem::remove_all(FChemin, erreur);
  }
  std::string Chemin(const std::string& ARelatif) const { return FChemin + "/" + ARelatif; }

 private:
  std::string FChemin;
};

}  // namespace

TEST(FichiersPrives, DossiersManquantsEn0700) {
  DossierTemporaire dossier;
  std::filesystem::create_directories(dossier.Chemin("existant"));
  std::filesystem::permissions(dossier.Chemin("existant"), std::filesystem::perms(0755));
  ASSERT_TRUE(CreerRepertoiresPrives(DepuisUtf8(dossier.Chemin("existant/a/b/"))));
  EXPECT_EQ(Mode(dossier.Chemin("existant")), 0755u);
  EXPECT_EQ(Mode(dossier.Chemin("existant/a")), 0700u);
  EXPECT_EQ(Mode(dossier.Chemin("existant/a/b")), 0700u);
  EXPECT_TRUE(CreerRepertoiresPrives(DepuisUtf8(dossier.Chemin("existant/a/b"))));
  std::ofstream(dossier.Chemin("fichier")) << "x";
  EXPECT_FALSE(CreerRepertoiresPrives(DepuisUtf8(dossier.Chemin("fichier/sous"))));
  EXPECT_FALSE(CreerRepertoiresPrives(u""));
}

TEST(FichiersPrives, FichierCreeVideEn0600EtExistantIntact) {
  DossierTemporaire dossier;
  ASSERT_TRUE(CreerFichierPrive(DepuisUtf8(dossier.Chemin("journal.log"))));
  EXPECT_EQ(Mode(dossier.Chemin("journal.log")), 0600u);
  EXPECT_EQ(std::filesystem::file_size(dossier.Chemin("journal.log")), 0u);
  std::ofstream(dossier.Chemin("journal.log")) << "contenu";
  EXPECT_TRUE(CreerFichierPrive(DepuisUtf8(dossier.Chemin("journal.log"))));
  EXPECT_EQ(std::filesystem::file_size(dossier.Chemin("journal.log")), 7u);
  EXPECT_FALSE(CreerFichierPrive(DepuisUtf8(dossier.Chemin("absent/journal.log"))));
}

}  // namespace FichiersPrivesTest
