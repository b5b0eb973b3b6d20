#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/ErreurSysteme.h"
#include "platform/RepertoiresPrives.h"

namespace RepertoiresPrivesTest {

namespace {

class Dossier {
 public:
  Dossier() {
    char modele[] = "/tmp/repprivestestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~Dossier() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom) const { return FChemin + "/" + ANom; }

 private:
  std::string FChemin;
};

TEST(RepertoiresPrives, CreeEnMode0700) {
  Dossier d;
  const mode_t ancien = ::umask(0);
  const bool cree = CreerRepertoirePrive(DepuisUtf8(d.Chemin("prive")));
  ::umask(ancien);
  ASSERT_TRUE(cree);
  struct stat etat {};
  ASSERT_EQ(::stat(d.Chemin("prive").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  EXPECT_FALSE(CreerRepertoirePrive(DepuisUtf8(d.Chemin("prive"))));
  EXPECT_EQ(GetLastError(), EEXIST);
}

TEST(RepertoiresPrives, RenommeSansEcraser) {
  Dossier d;
  std::ofstream(d.Chemin("a")) << "a";
  std::ofstream(d.Chemin("b")) << "b";
  EXPECT_FALSE(RenommerEntree(DepuisUtf8(d.Chemin("a")), DepuisUtf8(d.Chemin("b"))));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_TRUE(RenommerEntree(DepuisUtf8(d.Chemin("a")), DepuisUtf8(d.Chemin("c"))));
  EXPECT_TRUE(std::filesystem::exists(d.Chemin("c")));
  EXPECT_FALSE(std::filesystem::exists(d.Chemin("a")));
}

}  // namespace

}  // namespace RepertoiresPrivesTest
