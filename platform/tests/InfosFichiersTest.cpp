#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/ErreurSysteme.h"
#include "platform/InfosFichiers.h"

namespace InfosFichiersTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/infostestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

}  // namespace

TEST(InfosFichiers, TailleGenreEtLectureSeule) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("f")) << "12345";
  ::chmod(dossier.Chemin("f").c_str(), 0444);
  std::filesystem::create_symlink(dossier.Chemin("f"), dossier.Chemin("lien"));
  TInfosEntree infos;
  ASSERT_TRUE(LireInfosEntree(dossier.Nom("f"), infos));
  EXPECT_EQ(infos.Taille, 5);
  EXPECT_FALSE(infos.EstRepertoire);
  EXPECT_TRUE(infos.LectureSeule);
  ASSERT_TRUE(LireInfosEntree(dossier.Nom(), infos));
  EXPECT_TRUE(infos.EstRepertoire);
  ASSERT_TRUE(LireInfosEntree(dossier.Nom("lien"), infos, false));
  EXPECT_TRUE(infos.EstLienSymbolique);
  ASSERT_TRUE(LireInfosEntree(dossier.Nom("lien"), infos, true));
  EXPECT_FALSE(infos.EstLienSymbolique);
  EXPECT_EQ(infos.Taille, 5);
  EXPECT_FALSE(LireInfosEntree(dossier.Nom("absent"), infos));
  EXPECT_EQ(GetLastError(), ENOENT);
}

TEST(InfosFichiers, DatesLocales) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("f")) << "x";
  TInfosEntree infos;
  ASSERT_TRUE(LireInfosEntree(dossier.Nom("f"), infos));
  // Just written: within a minute of now, and created no later than written.
  EXPECT_LT(std::fabs(infos.DerniereEcriture - DateLocaleDepuisSysteme(time(nullptr), 0)), 1.0 / 1440);
  EXPECT_LE(infos.Creation, infos.DerniereEcriture + 1e-6);
  EXPECT_GT(infos.Creation, 0);
}

TEST(InfosFichiers, DateLocaleDepuisSystemeSuitLeFuseau) {
  const char* ancien = getenv("TZ");
  const std::string sauve = ancien != nullptr ? ancien : "";
  setenv("TZ", "UTC", 1);
  tzset();
  // 2000-01-01 12:00:00 UTC = day 36526.5.
  EXPECT_DOUBLE_EQ(DateLocaleDepuisSysteme(946728000, 0), 36526.5);
  setenv("TZ", "CET-1", 1);
  tzset();
  EXPECT_NEAR(DateLocaleDepuisSysteme(946728000, 0), 36526.5 + 1.0 / 24, 1e-9);
  if (ancien != nullptr) {
    setenv("TZ", sauve.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(InfosFichiers, PeutOuvrirEnLecture) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("f")) << "x";
  EXPECT_TRUE(PeutOuvrirEnLecture(dossier.Nom("f")));
  EXPECT_FALSE(PeutOuvrirEnLecture(dossier.Nom("absent")));
}

}  // namespace InfosFichiersTest
