#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "foundation/CheminFichier.h"
#include "platform/CheminsSysteme.h"

namespace CheminFichierTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/chemintestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

}  // namespace

TEST(CheminFichier, Make) {
  struct Cas {
    const char16_t* dossier;
    const char16_t* nom;
    const char16_t* attendu;
  };
  const Cas kCas[] = {
      {u"C:\\Data", u"x.txt", u"C:/Data/x.txt"},
      {u"C:\\Data\\", u"x.txt", u"C:/Data/x.txt"},
      {u"C:\\Data", u"D:\\y.txt", u"D:/y.txt"},
      {u"", u"sous\\x.txt", u"sous/x.txt"},
      {u"/var/lib/mk", u"Journaux\\a.log", u"/var/lib/mk/Journaux/a.log"},
      {u"/var/lib/mk/", u"/etc/x", u"/etc/x"},
      {u"/var/lib/mk", u"\\\\serveur\\partage\\x", u"//serveur/partage/x"},
  };
  for (const Cas& c : kCas) EXPECT_EQ(TPath::Make(c.dossier, c.nom), c.attendu) << VersUtf8(c.nom);
}

TEST(CheminFichier, MakeDeveloppe) {
  EXPECT_EQ(TPath::Make(u"/var/lib/mk", u"..\\autre/./x", true), u"/var/lib/autre/x");
  EXPECT_EQ(TPath::Make(u"rel", u"x", true), NormaliserChemin(RepertoireCourant() + u"/rel/x"));
}

TEST(CheminFichier, MakeConfineRefuseLesNomsQuiSortent) {
  Chaine chemin;
  EXPECT_TRUE(TPath::MakeConfine(u"/srv/journaux", u"2024-01-01", chemin));
  EXPECT_EQ(chemin, u"/srv/journaux/2024-01-01");
  EXPECT_TRUE(TPath::MakeConfine(u"/srv/journaux", u"a/../b", chemin));
  EXPECT_EQ(chemin, u"/srv/journaux/a/../b");
  for (const char16_t* nom : {u"../x", u"..\\..\\x", u"/etc/passwd", u"C:\\x", u"a/../../x"}) {
    EXPECT_FALSE(TPath::MakeConfine(u"/srv/journaux", nom, chemin)) << VersUtf8(nom);
    EXPECT_EQ(chemin, u"");
  }
}

TEST(CheminFichier, Exists) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("f")) << "x";
  EXPECT_TRUE(TPath::Exists(dossier.Nom("f")));
  EXPECT_TRUE(TPath::Exists(dossier.Nom()));
  EXPECT_FALSE(TPath::Exists(dossier.Nom("absent")));
  EXPECT_FALSE(TPath::Exists(u""));
}

TEST(CheminFichier, SubstituerVariablesDEnvironnement) {
  setenv("MK_TEST_DOSSIER", "/opt/mk", 1);
  unsetenv("MK_TEST_INCONNUE");
  struct Cas {
    const char16_t* texte;
    const char16_t* attendu;
  };
  const Cas kCas[] = {
      {u"C:\\sans\\variable", u"C:\\sans\\variable"},
      {u"%MK_TEST_DOSSIER%\\x", u"/opt/mk\\x"},
      {u"a%MK_TEST_DOSSIER%b%MK_TEST_DOSSIER%", u"a/opt/mkb/opt/mk"},
      {u"%MK_TEST_INCONNUE%\\x", u"%MK_TEST_INCONNUE%\\x"},
      {u"%MK_TEST_INCONNUE%MK_TEST_DOSSIER%", u"%MK_TEST_INCONNUE/opt/mk"},
      {u"100%", u"100%"},
      {u"%%", u"%%"},
      {u"", u""},
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(c.texte), c.attendu) << VersUtf8(c.texte);
  }
  unsetenv("MK_TEST_DOSSIER");
}

TEST(CheminFichier, RepertoireTemporaireFiniParUnSeparateur) {
  const Chaine dossier = TPath::RepertoireTemporaire();
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(dossier.back(), u'/');
}

}  // namespace CheminFichierTest
