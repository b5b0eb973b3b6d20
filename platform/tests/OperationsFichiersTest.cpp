#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ErreurSysteme.h"
#include "platform/OperationsFichiers.h"

namespace OperationsFichiersTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/operationstestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  void Fichier(const std::string& ANom, const std::string& AContenu = "x") const {
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }
  std::string Contenu(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string FChemin;
};

}  // namespace

TEST(OperationsFichiers, SupprimerFichierGardeLesLectureSeuleEtLesDossiers) {
  DossierTemporaire dossier;
  dossier.Fichier("a");
  dossier.Fichier("lecture-seule");
  ::chmod(dossier.Chemin("lecture-seule").c_str(), 0444);
  std::filesystem::create_directory(dossier.Chemin("d"));
  EXPECT_TRUE(SupprimerFichier(dossier.Nom("a")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("a")));
  EXPECT_FALSE(SupprimerFichier(dossier.Nom("a")));
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_FALSE(SupprimerFichier(dossier.Nom("lecture-seule")));
  EXPECT_EQ(GetLastError(), EACCES);
  EXPECT_FALSE(SupprimerFichier(dossier.Nom("d")));
  EXPECT_EQ(GetLastError(), EISDIR);
}

TEST(OperationsFichiers, CreerRepertoiresCreeLesParents) {
  DossierTemporaire dossier;
  EXPECT_TRUE(CreerRepertoires(dossier.Nom("a\\b/c")));
  EXPECT_TRUE(std::filesystem::is_directory(dossier.Chemin("a/b/c")));
  EXPECT_TRUE(CreerRepertoires(dossier.Nom("a/b/c/")));
  dossier.Fichier("f");
  EXPECT_FALSE(CreerRepertoires(dossier.Nom("f")));
  EXPECT_EQ(GetLastError(), ENOTDIR);
  EXPECT_FALSE(CreerRepertoire(dossier.Nom("a")));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_FALSE(SupprimerRepertoire(dossier.Nom("a")));
  EXPECT_EQ(GetLastError(), ENOTEMPTY);
  EXPECT_TRUE(SupprimerRepertoire(dossier.Nom("a/b/c")));
}

TEST(OperationsFichiers, CopierFichierCopieOctetsDroitsEtDate) {
  DossierTemporaire dossier;
  dossier.Fichier("source", std::string("a\0b", 3));
  ::chmod(dossier.Chemin("source").c_str(), 0640);
  const auto date = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  std::filesystem::last_write_time(dossier.Chemin("source"), date);
  ASSERT_TRUE(CopierFichier(dossier.Nom("source"), dossier.Nom("copie"), true));
  EXPECT_EQ(dossier.Contenu("copie"), std::string("a\0b", 3));
  EXPECT_EQ(std::filesystem::last_write_time(dossier.Chemin("copie")), date);
  struct stat etat {};
  ::stat(dossier.Chemin("copie").c_str(), &etat);
  EXPECT_EQ(etat.st_mode & 0777, 0640u);
}

TEST(OperationsFichiers, CopierFichierSansEcraserOuEnRemplacant) {
  DossierTemporaire dossier;
  dossier.Fichier("source", "nouveau");
  dossier.Fichier("cible", "ancien");
  EXPECT_FALSE(CopierFichier(dossier.Nom("source"), dossier.Nom("cible"), true));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_EQ(dossier.Contenu("cible"), "ancien");
  EXPECT_TRUE(CopierFichier(dossier.Nom("source"), dossier.Nom("cible"), false));
  EXPECT_EQ(dossier.Contenu("cible"), "nouveau");
  EXPECT_FALSE(CopierFichier(dossier.Nom("absente"), dossier.Nom("autre"), false));
  EXPECT_EQ(GetLastError(), ENOENT);
  // Nothing is left behind by the copies.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 2);
}

// The durable copy is the copy that never replaces: same bytes and rights,
// an existing destination kept, nothing left behind.
TEST(OperationsFichiers, CopierFichierDurableNeRemplaceJamais) {
  DossierTemporaire dossier;
  dossier.Fichier("source", std::string("a\0b", 3));
  ::chmod(dossier.Chemin("source").c_str(), 0640);
  dossier.Fichier("cible", "ancien");
  ASSERT_TRUE(CopierFichierDurable(dossier.Nom("source"), dossier.Nom("copie")));
  EXPECT_EQ(dossier.Contenu("copie"), std::string("a\0b", 3));
  struct stat etat {};
  ::stat(dossier.Chemin("copie").c_str(), &etat);
  EXPECT_EQ(etat.st_mode & 0777, 0640u);
  EXPECT_FALSE(CopierFichierDurable(dossier.Nom("source"), dossier.Nom("cible")));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_EQ(dossier.Contenu("cible"), "ancien");
  EXPECT_FALSE(CopierFichierDurable(dossier.Nom("absente"), dossier.Nom("autre")));
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 3);
}

TEST(OperationsFichiers, EcrireFichierAtomiqueRemplaceSansResteTemporaire) {
  DossierTemporaire dossier;
  dossier.Fichier("f", "ancien contenu");
  ::chmod(dossier.Chemin("f").c_str(), 0600);
  ASSERT_TRUE(EcrireFichierAtomique(dossier.Nom("f"), {'n', 'e', 'u', 'f'}));
  EXPECT_EQ(dossier.Contenu("f"), "neuf");
  struct stat etat {};
  ::stat(dossier.Chemin("f").c_str(), &etat);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1);
  EXPECT_FALSE(EcrireFichierAtomique(dossier.Nom("absent/f"), {'x'}));
  EXPECT_EQ(GetLastError(), ENOENT);
}

TEST(OperationsFichiers, CreerFichierUniqueDonneDesNomsDifferents) {
  DossierTemporaire dossier;
  Chaine premier, second;
  ASSERT_TRUE(CreerFichierUnique(dossier.Nom(), u"pre", premier));
  ASSERT_TRUE(CreerFichierUnique(dossier.Nom(), u"pre", second));
  EXPECT_NE(premier, second);
  EXPECT_EQ(premier.substr(0, dossier.Nom().size() + 3), dossier.Nom() + u"pre");
  EXPECT_TRUE(std::filesystem::exists(VersUtf8(premier)));
}

}  // namespace OperationsFichiersTest
