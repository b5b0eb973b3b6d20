#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "foundation/ListeChemins.h"

namespace ListeCheminsTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/listecheminstestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  void Fichier(const std::string& ANom) const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream(Chemin(ANom)) << "x";
  }

 private:
  std::string FChemin;
};

}  // namespace

TEST(ListeChemins, EnChaineAllerRetour) {
  struct Cas {
    const char16_t* texte;
    std::vector<Chaine> dossiers;
  };
  const Cas kCas[] = {
      {u"/a;/b", {u"/a", u"/b"}},
      {u"\"/mes documents\";/b", {u"/mes documents", u"/b"}},
      {u"\"/a;b\";\"/c\"\"d\"", {u"/a;b", u"/c\"d"}},
      {u"/a;;/b", {u"/a", u"", u"/b"}},
      {u"", {}},
  };
  for (const Cas& c : kCas) {
    TListeChemins liste;
    liste.SetEnChaine(c.texte);
    ASSERT_EQ(liste.Count(), static_cast<int32_t>(c.dossiers.size())) << VersUtf8(c.texte);
    for (size_t i = 0; i < c.dossiers.size(); ++i) EXPECT_EQ(liste[static_cast<int32_t>(i)], c.dossiers[i]);
    EXPECT_EQ(liste.GetEnChaine(), c.texte);
  }
  // Blanks inside a folder do not split it.
  TListeChemins liste;
  liste.SetEnChaine(u"/mes documents;/b");
  EXPECT_EQ(liste[0], u"/mes documents");
  EXPECT_EQ(liste.GetEnChaine(), u"\"/mes documents\";/b");
}

TEST(ListeChemins, TrouverFichierSuitLOrdreEtIgnoreLesDossiers) {
  DossierTemporaire dossier;
  dossier.Fichier("premier/page.html");
  dossier.Fichier("second/page.html");
  dossier.Fichier("second/images/logo.png");
  std::filesystem::create_directories(dossier.Chemin("premier/images/logo.png"));
  TListeChemins liste;
  liste.Add(u"");
  liste.Add(dossier.Nom("absent"));
  liste.Add(dossier.Nom("premier"));
  liste.Add(dossier.Nom("second") + u"/");
  Chaine nom;
  EXPECT_TRUE(liste.TrouverFichier(u"page.html", nom));
  EXPECT_EQ(nom, dossier.Nom("premier/page.html"));
  EXPECT_TRUE(liste.TrouverFichier(u"images\\logo.png", nom));
  EXPECT_EQ(nom, dossier.Nom("second/images/logo.png"));
  EXPECT_FALSE(liste.TrouverFichier(u"absente.html", nom));
  EXPECT_EQ(nom, u"");
}

TEST(ListeChemins, TrouverFichierRefuseLesNomsQuiSortent) {
  DossierTemporaire dossier;
  dossier.Fichier("public/page.html");
  dossier.Fichier("secret.txt");
  TListeChemins liste;
  liste.Add(dossier.Nom("public"));
  Chaine nom = u"x";
  for (const Chaine& sortant : {Chaine(u"../secret.txt"), Chaine(u"..\\secret.txt"), dossier.Nom("secret.txt"),
                                Chaine(u"a/../../secret.txt")}) {
    EXPECT_FALSE(liste.TrouverFichier(sortant, nom)) << VersUtf8(sortant);
    EXPECT_EQ(nom, u"");
  }
}

}  // namespace ListeCheminsTest
