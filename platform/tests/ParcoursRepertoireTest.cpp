#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/ErreurSysteme.h"
#include "platform/ParcoursRepertoire.h"

namespace ParcoursRepertoireTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/parcourstestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  void Fichier(const std::string& ANom) const { std::ofstream(Chemin(ANom)) << "x"; }

 private:
  std::string FChemin;
};

}  // namespace

TEST(ParcoursRepertoire, Masques) {
  struct Cas {
    const char16_t* nom;
    const char16_t* masque;
    bool correspond;
  };
  const Cas kCas[] = {
      {u"a.txt", u"*.*", true},    {u"sansext", u"*.*", true},
      {u"a.txt", u"*", true},      {u"a.txt", u"*.txt", true},
      {u"a.txt", u"*.TXT", false}, {u"a.tx", u"*.txt", false},
      {u"ab.c", u"a?.c", true},    {u"a.c", u"a?.c", false},
      {u"abc", u"abc.*", true},    {u"abc.d", u"abc.*", true},
      {u"abcd", u"abc.*", false},  {u"aXbXc", u"a*b*c", true},
      {u"aXbXd", u"a*b*c", false}, {u"2024-01-01.log", u"*.log", true},
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(CorrespondAuMasque(c.nom, c.masque), c.correspond) << VersUtf8(c.nom) << " " << VersUtf8(c.masque);
  }
  EXPECT_TRUE(ContientJokers(u"a*"));
  EXPECT_FALSE(ContientJokers(u"a.txt"));
}

TEST(ParcoursRepertoire, ListeDansLOrdreDesNomsSansPointsNiLiensSuivis) {
  DossierTemporaire dossier;
  dossier.Fichier("b.txt");
  dossier.Fichier("a.log");
  std::filesystem::create_directory(dossier.Chemin("sous"));
  std::filesystem::create_directory_symlink(dossier.Chemin("sous"), dossier.Chemin("lien"));
  std::vector<TEntreeRepertoire> entrees;
  ASSERT_TRUE(ListerRepertoire(dossier.Nom(), u"*.*", entrees));
  ASSERT_EQ(entrees.size(), 4u);
  EXPECT_EQ(entrees[0].Nom, u"a.log");
  EXPECT_EQ(entrees[1].Nom, u"b.txt");
  EXPECT_EQ(entrees[2].Nom, u"lien");
  EXPECT_TRUE(entrees[2].EstRepertoire);
  EXPECT_TRUE(entrees[2].EstLienSymbolique);
  EXPECT_EQ(entrees[3].Nom, u"sous");
  EXPECT_TRUE(entrees[3].EstRepertoire);
  EXPECT_FALSE(entrees[3].EstLienSymbolique);
  ASSERT_TRUE(ListerRepertoire(dossier.Nom(), u"*.txt", entrees));
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0].Nom, u"b.txt");
}

TEST(ParcoursRepertoire, DossierAbsentDonneLErreurDuSysteme) {
  DossierTemporaire dossier;
  std::vector<TEntreeRepertoire> entrees;
  EXPECT_FALSE(ListerRepertoire(dossier.Nom("absent"), u"*", entrees));
  EXPECT_EQ(GetLastError(), ENOENT);
}

}  // namespace ParcoursRepertoireTest
