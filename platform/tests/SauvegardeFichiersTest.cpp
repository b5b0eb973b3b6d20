#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/SauvegardeFichiers.h"

namespace SauvegardeFichiersTest {

namespace {

class DossierEssai {
 public:
  explicit DossierEssai(const char* ARacine = "/tmp") {
    std::string modele = std::string(ARacine) + "/sauvegardefichiersXXXXXX";
    FDossier = mkdtemp(modele.data());
  }
  ~DossierEssai() { std::filesystem::remove_all(FDossier); }
  std::string Chemin(const std::string& ANom) const { return FDossier + "/" + ANom; }
  std::string Lire(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  unsigned Mode(const std::string& ANom) const {
    struct stat s {};
    ::stat(Chemin(ANom).c_str(), &s);
    return s.st_mode & 0777;
  }
  size_t NombreEntrees() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(FDossier)) ++n;
    return n;
  }

 private:
  std::string FDossier;
};

TEST(SauvegardeFichiers, EcritureSurePriveeOuModeConserve) {
  DossierEssai dossier;
  ASSERT_TRUE(EcrireFichierSur(DepuisUtf8(dossier.Chemin("p")), "abc", true));
  EXPECT_EQ(dossier.Lire("p"), "abc");
  EXPECT_EQ(dossier.Mode("p"), 0600u);
  ASSERT_TRUE(EcrireFichierSur(DepuisUtf8(dossier.Chemin("n")), "1", false));
  EXPECT_EQ(dossier.Mode("n"), 0644u);
  ::chmod(dossier.Chemin("n").c_str(), 0640);
  ASSERT_TRUE(EcrireFichierSur(DepuisUtf8(dossier.Chemin("n")), "22", false));
  EXPECT_EQ(dossier.Lire("n"), "22");
  EXPECT_EQ(dossier.Mode("n"), 0640u);
  // A private save takes a shared file back to the owner alone.
  ASSERT_TRUE(EcrireFichierSur(DepuisUtf8(dossier.Chemin("n")), "333", true));
  EXPECT_EQ(dossier.Mode("n"), 0600u);
  EXPECT_EQ(dossier.NombreEntrees(), 2u);
}

TEST(SauvegardeFichiers, EchecSansFichierTemporaireNiPerte) {
  DossierEssai dossier;
  std::filesystem::create_directories(dossier.Chemin("occupe/x"));
  EXPECT_FALSE(EcrireFichierSur(DepuisUtf8(dossier.Chemin("occupe")), "abc", true));
  EXPECT_TRUE(std::filesystem::is_directory(dossier.Chemin("occupe/x")));
  EXPECT_EQ(dossier.NombreEntrees(), 1u);
  EXPECT_FALSE(EcrireFichierSur(DepuisUtf8(dossier.Chemin("absent/f")), "abc", true));
}

TEST(SauvegardeFichiers, MettreDeCoteSansEcraser) {
  DossierEssai dossier;
  std::ofstream(dossier.Chemin("f")) << "un";
  Chaine nom;
  ASSERT_TRUE(MettreFichierDeCote(DepuisUtf8(dossier.Chemin("f")), nom));
  EXPECT_EQ(nom, DepuisUtf8(dossier.Chemin("f.illisible")));
  std::ofstream(dossier.Chemin("f")) << "deux";
  ASSERT_TRUE(MettreFichierDeCote(DepuisUtf8(dossier.Chemin("f")), nom));
  EXPECT_EQ(nom, DepuisUtf8(dossier.Chemin("f.illisible.2")));
  EXPECT_EQ(dossier.Lire("f.illisible"), "un");
  EXPECT_EQ(dossier.Lire("f.illisible.2"), "deux");
  EXPECT_FALSE(MettreFichierDeCote(DepuisUtf8(dossier.Chemin("absent")), nom));
}

TEST(SauvegardeFichiers, ChaqueEcritureGardeLaPrecedente) {
  DossierEssai dossier;
  const Chaine fichier = DepuisUtf8(dossier.Chemin("f"));
  const Chaine secours = DepuisUtf8(dossier.Chemin("f.secours"));
  ASSERT_TRUE(EcrireFichierEnGardantLePrecedent(fichier, "un", true, secours));
  // Nothing to keep yet.
  EXPECT_EQ(dossier.NombreEntrees(), 1u);
  ASSERT_TRUE(EcrireFichierEnGardantLePrecedent(fichier, "deux", true, secours));
  EXPECT_EQ(dossier.Lire("f"), "deux");
  EXPECT_EQ(dossier.Lire("f.secours"), "un");
  ASSERT_TRUE(EcrireFichierEnGardantLePrecedent(fichier, "trois", true, secours));
  EXPECT_EQ(dossier.Lire("f"), "trois");
  EXPECT_EQ(dossier.Lire("f.secours"), "deux");
  EXPECT_EQ(dossier.Mode("f.secours"), 0600u);
  // The backup is a file of its own, not a second name of the file.
  struct stat f {}, s {};
  ::stat(dossier.Chemin("f").c_str(), &f);
  ::stat(dossier.Chemin("f.secours").c_str(), &s);
  EXPECT_NE(f.st_ino, s.st_ino);
  EXPECT_EQ(dossier.NombreEntrees(), 2u);
}

TEST(SauvegardeFichiers, SecoursImpossibleLaisseLeFichierIntact) {
  DossierEssai dossier;
  const Chaine fichier = DepuisUtf8(dossier.Chemin("f"));
  ASSERT_TRUE(EcrireFichierSur(fichier, "un", true));
  // The backup's name is taken by a folder that is not empty.
  std::filesystem::create_directories(dossier.Chemin("f.secours/x"));
  EXPECT_FALSE(EcrireFichierEnGardantLePrecedent(fichier, "deux", true, DepuisUtf8(dossier.Chemin("f.secours"))));
  EXPECT_EQ(dossier.Lire("f"), "un");
  EXPECT_TRUE(std::filesystem::is_directory(dossier.Chemin("f.secours/x")));
  EXPECT_EQ(dossier.NombreEntrees(), 2u);
}

// Across two file systems no hard link is possible: the file is copied.
TEST(SauvegardeFichiers, SecoursCopieSansLienPhysique) {
  struct stat tmp {}, shm {};
  if (::stat("/tmp", &tmp) != 0 || ::stat("/dev/shm", &shm) != 0 || tmp.st_dev == shm.st_dev)
    GTEST_SKIP() << "pas de second système de fichiers";
  DossierEssai dossier;
  DossierEssai autre("/dev/shm");
  const Chaine fichier = DepuisUtf8(dossier.Chemin("f"));
  const Chaine secours = DepuisUtf8(autre.Chemin("f.secours"));
  ASSERT_TRUE(EcrireFichierEnGardantLePrecedent(fichier, "un", true, secours));
  ASSERT_TRUE(EcrireFichierEnGardantLePrecedent(fichier, "deux", true, secours));
  EXPECT_EQ(dossier.Lire("f"), "deux");
  EXPECT_EQ(autre.Lire("f.secours"), "un");
  EXPECT_EQ(autre.NombreEntrees(), 1u);
}

}  // namespace

}  // namespace SauvegardeFichiersTest
