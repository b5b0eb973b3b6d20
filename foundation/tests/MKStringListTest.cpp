#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/MKStringList.h"

namespace MKStringListTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/mkstringlisttestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  std::string Contenu(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string FChemin;
};

}  // namespace

TEST(MKStringList, SaveToFileEnUtf8AvecMarque) {
  DossierTemporaire dossier;
  TMKStringList liste;
  liste.Add(u"é");
  liste.Add(u"b");
  liste.SaveToFile(dossier.Nom("l.txt"));
  EXPECT_EQ(dossier.Contenu("l.txt"), "\xEF\xBB\xBF\xC3\xA9\r\nb\r\n");
  // Through the base class too: the override is the list's own save.
  TStringList& base = liste;
  base.SaveToFile(dossier.Nom("m.txt"));
  EXPECT_EQ(dossier.Contenu("m.txt"), dossier.Contenu("l.txt"));
}

TEST(MKStringList, SauverEnFichierUTF8RemplaceLeFichier) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("l.txt")) << "ancien contenu plus long";
  TMKStringList liste;
  liste.Add(u"neuf");
  EXPECT_TRUE(liste.SauverEnFichierUTF8(dossier.Nom("l.txt")));
  EXPECT_EQ(dossier.Contenu("l.txt"), "\xEF\xBB\xBFneuf\r\n");
  EXPECT_FALSE(liste.SauverEnFichierUTF8(dossier.Nom("absent/l.txt")));
}

TEST(MKStringList, ChainesEnCrLf) {
  TMKStringList liste;
  liste.LoadFromString(u"a\r\nb\nc\r\n");
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste[1], u"b\nc");
  EXPECT_EQ(liste[2], u"");
  EXPECT_EQ(liste.SaveToString(), u"a\r\nb\nc\r\n");
  liste.LoadFromString(u"");
  EXPECT_EQ(liste.Count(), 0);
}

}  // namespace MKStringListTest
