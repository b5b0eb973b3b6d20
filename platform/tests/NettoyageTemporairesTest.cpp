#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/NettoyageTemporaires.h"
#include "platform/OperationsFichiers.h"

namespace NettoyageTemporairesTest {

namespace {

namespace fs = std::filesystem;

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/nettoyagetestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { fs::remove_all(FChemin); }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

const TNomsConserves kConserves = {u"ServeurPublicationWeb.xcfg", u"CleCache.bin", u"*.cnb"};

enum class Genre { Fichier, Dossier, Lien };

struct Cas {
  const char* Nom;
  Genre Sorte;
  bool Supprime;
};

const Cas kCas[] = {
    {"ServeurPublicationWeb.xcfg.tmpAb3dE9", Genre::Fichier, true},
    {"ServeurPublicationWeb.xcfg.copieZz09Qa", Genre::Fichier, true},
    {"CleCache.bin.tmp000000", Genre::Fichier, true},
    {"lycee_02.cnb.tmpXYZ123", Genre::Fichier, true},
    {"lycee_02.cnb.copieaBcDeF", Genre::Fichier, true},
    // The kept files themselves and what is set aside beside them.
    {"ServeurPublicationWeb.xcfg", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.illisible", Genre::Fichier, false},
    {"lycee_02.cnb", Genre::Fichier, false},
    // Look-alikes: a user's files, other lengths, other characters, other
    // case, other names.
    {"x.tmp", Genre::Fichier, false},
    {"a.tmpABC", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.tmp", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.tmpAb3dE", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.tmpAb3dE9x", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.tmpAb-dE9", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.tmp\xC3\xA9" "b3dE9", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.TMPAb3dE9", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfg.tmpAb3dE9.tmp", Genre::Fichier, false},
    {"ServeurPublicationWeb.xcfgtmpAb3dE9", Genre::Fichier, false},
    {"serveurpublicationweb.xcfg.tmpAb3dE9", Genre::Fichier, false},
    {"rapport.txt.tmpAb3dE9", Genre::Fichier, false},
    {"CleCache.bin.sauveAb3dE9", Genre::Fichier, false},
    {".cnb.tmpAb3dE9", Genre::Fichier, false},
    {".tmpAb3dE9", Genre::Fichier, false},
    {"lycee_02.cnbx.tmpAb3dE9", Genre::Fichier, false},
    // Only regular files: a folder or a link of the very form stays.
    {"CleCache.bin.tmpDoSsIe", Genre::Dossier, false},
    {"CleCache.bin.tmpLiEn01", Genre::Lien, false},
};

}  // namespace

TEST(NettoyageTemporaires, NomsDesTemporairesDesFichiersConserves) {
  // The folder and the link of the table bear a temporary's name: only
  // their kind keeps them.
  for (const Cas& c : kCas)
    EXPECT_EQ(EstTemporaireDeFichierConserve(DepuisUtf8(c.Nom), kConserves), c.Supprime || c.Sorte != Genre::Fichier)
        << c.Nom;
  EXPECT_FALSE(EstTemporaireDeFichierConserve(u"ServeurPublicationWeb.xcfg.tmpAb3dE9", {}));
}

TEST(NettoyageTemporaires, SeulsLesTemporairesLaissesSontSupprimes) {
  DossierTemporaire dossier;
  DossierTemporaire ailleurs;
  std::ofstream(ailleurs.Chemin("cible"), std::ios::binary) << "hors du dossier";
  for (const Cas& c : kCas) {
    switch (c.Sorte) {
      case Genre::Fichier:
        std::ofstream(dossier.Chemin(c.Nom), std::ios::binary) << c.Nom;
        break;
      case Genre::Dossier:
        fs::create_directory(dossier.Chemin(c.Nom));
        break;
      case Genre::Lien:
        fs::create_symlink(ailleurs.Chemin("cible"), dossier.Chemin(c.Nom));
        break;
    }
  }
  // Temporaries named as the writers name them (mkostemp's draw).
  std::vector<std::string> tires;
  for (const char16_t* prefixe : {u"ServeurPublicationWeb.xcfg.tmp", u"lycee_07.cnb.copie"}) {
    Chaine nom;
    ASSERT_TRUE(CreerFichierUnique(dossier.Nom(), prefixe, nom));
    tires.push_back(fs::path(VersUtf8(nom)).filename().string());
  }
  // A sub-folder is not looked into.
  fs::create_directory(dossier.Chemin("sous"));
  std::ofstream(dossier.Chemin("sous/CleCache.bin.tmpAb3dE9"), std::ios::binary) << "x";

  std::vector<Chaine> supprimes = NettoyerTemporaires(dossier.Nom(), kConserves);
  std::vector<std::string> attendus = tires;
  for (const Cas& c : kCas) {
    if (c.Supprime) attendus.push_back(c.Nom);
    EXPECT_EQ(fs::exists(fs::symlink_status(dossier.Chemin(c.Nom))), !c.Supprime) << c.Nom;
  }
  for (const std::string& nom : tires) EXPECT_FALSE(fs::exists(dossier.Chemin(nom))) << nom;
  EXPECT_TRUE(fs::exists(dossier.Chemin("sous/CleCache.bin.tmpAb3dE9")));
  EXPECT_TRUE(fs::exists(ailleurs.Chemin("cible")));
  std::vector<std::string> obtenus;
  for (const Chaine& nom : supprimes) obtenus.push_back(VersUtf8(nom));
  std::sort(obtenus.begin(), obtenus.end());
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(obtenus, attendus);

  // Nothing is left to remove the second time; a missing folder gives nothing.
  EXPECT_TRUE(NettoyerTemporaires(dossier.Nom(), kConserves).empty());
  EXPECT_TRUE(NettoyerTemporaires(dossier.Nom("absent"), kConserves).empty());
}

}  // namespace NettoyageTemporairesTest
