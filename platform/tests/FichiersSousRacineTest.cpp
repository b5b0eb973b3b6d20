// The files below a root: names refused, the errors a caller sees (a link
// in the way, an existing target, a folder in a file's place), and a walk
// that never follows a link. The services' tests cover the ordinary uses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/FichiersSousRacine.h"

namespace FichiersSousRacineTest {

namespace fs = std::filesystem;

class Racine {
 public:
  Racine() {
    char modele[] = "/tmp/sousracineXXXXXX";
    FDossier = mkdtemp(modele);
    fs::create_directories(FDossier / "racine");
    fs::create_directories(FDossier / "dehors");
  }
  ~Racine() { fs::remove_all(FDossier); }
  fs::path Chemin(const std::string& ANom) const { return FDossier / ANom; }
  Chaine Nom() const { return DepuisUtf8((FDossier / "racine").string()); }
  void Fichier(const std::string& ANom, const std::string& AContenu) const {
    fs::create_directories(Chemin(ANom).parent_path());
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }
  std::string Contenu(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  fs::path FDossier;
};

TEST(FichiersSousRacine, NomsAdmis) {
  const std::pair<Chaine, bool> cas[] = {
      {u"a.txt", true},  {u"42\\a.pdf", true}, {u"a/./b", true},  {u"a..b", true},
      {u"", false},      {u"/a", false},       {u"\\a", false},   {u"C:a", false},
      {u"..", false},    {u"a/../b", false},   {u"a\\..", false}, {Chaine(u"a\0", 2), false},
      {u"a\x1f", false}, {u"a\x7f", false},    {u".", false},     {u"//", false},
  };
  for (const auto& [nom, admis] : cas) EXPECT_EQ(FichiersSousRacine::NomAdmis(nom), admis) << VersUtf8(nom);
  EXPECT_FALSE(FichiersSousRacine::EcrireFichier(u"/tmp", u"../x", "x", 1));
  EXPECT_EQ(GetLastError(), EINVAL);
}

TEST(FichiersSousRacine, EcritureRenommageSuppression) {
  Racine r;
  Chaine dossier;
  ASSERT_TRUE(FichiersSousRacine::CreerRepertoiresDuFichier(r.Nom(), u"a\\b/c.txt", dossier));
  ASSERT_TRUE(FichiersSousRacine::EcrireFichier(r.Nom(), u"a\\b/c.txt", "abc", 3));
  EXPECT_EQ(r.Contenu("racine/a/b/c.txt"), "abc");
  EXPECT_FALSE(FichiersSousRacine::EcrireFichier(r.Nom(), u"a/b/c.txt", "z", 1, true));
  EXPECT_EQ(GetLastError(), EEXIST);
  r.Fichier("racine/d.txt", "d");
  EXPECT_FALSE(FichiersSousRacine::Renommer(r.Nom(), u"d.txt", u"a/b/c.txt"));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_FALSE(FichiersSousRacine::Renommer(r.Nom(), u"d.txt", u"neuf/d.txt"));
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_TRUE(FichiersSousRacine::Renommer(r.Nom(), u"d.txt", u"a/d.txt"));
  EXPECT_EQ(r.Contenu("racine/a/d.txt"), "d");
  EXPECT_FALSE(FichiersSousRacine::Supprimer(r.Nom(), u"a/b"));
  EXPECT_TRUE(FichiersSousRacine::Supprimer(r.Nom(), u"a/d.txt"));
  EXPECT_FALSE(FichiersSousRacine::Existe(r.Nom(), u"a/d.txt"));
  std::vector<uint8_t> octets;
  ASSERT_TRUE(FichiersSousRacine::LireFichier(r.Nom(), u"a/b/c.txt", octets));
  EXPECT_EQ(std::string(octets.begin(), octets.end()), "abc");
}

TEST(FichiersSousRacine, LiensJamaisSuivis) {
  Racine r;
  r.Fichier("dehors/cible.txt", "cible");
  fs::create_directory_symlink(r.Chemin("dehors"), r.Chemin("racine/lien"));
  fs::create_symlink(r.Chemin("dehors/cible.txt"), r.Chemin("racine/f.txt"));
  Chaine dossier;
  EXPECT_FALSE(FichiersSousRacine::CreerRepertoiresDuFichier(r.Nom(), u"lien/x.txt", dossier));
  EXPECT_EQ(VersUtf8(dossier), r.Chemin("racine/lien").string());
  EXPECT_FALSE(FichiersSousRacine::EcrireFichier(r.Nom(), u"lien/x.txt", "x", 1));
  EXPECT_FALSE(FichiersSousRacine::EcrireFichier(r.Nom(), u"f.txt", "x", 1));
  EXPECT_EQ(GetLastError(), ELOOP);
  std::vector<uint8_t> octets;
  EXPECT_FALSE(FichiersSousRacine::LireFichier(r.Nom(), u"f.txt", octets));
  EXPECT_FALSE(FichiersSousRacine::Renommer(r.Nom(), u"lien/cible.txt", u"vole.txt"));
  EXPECT_TRUE(FichiersSousRacine::Existe(r.Nom(), u"f.txt"));
  std::vector<Chaine> noms;
  ASSERT_TRUE(FichiersSousRacine::ListerFichiers(r.Nom(), noms));
  EXPECT_TRUE(noms.empty());
  r.Fichier("racine/sous/g.txt", "g");
  ASSERT_TRUE(FichiersSousRacine::Vider(r.Nom()));
  EXPECT_TRUE(fs::is_empty(r.Chemin("racine")));
  EXPECT_EQ(r.Contenu("dehors/cible.txt"), "cible");
}

}  // namespace FichiersSousRacineTest
