// Loading shared objects: exports found by name, a file that is no shared
// object refused with the loader's reason; and the checks made before a file
// is loaded (a relative path, a file or a folder that others may write).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/BibliothequeDynamique.h"
#include "platform/Texte.h"

namespace BibliothequeDynamiqueTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/bibliothequetestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() {
    // Folders made unwritable for a case are made removable again.
    std::filesystem::permissions(FChemin, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(FChemin);
  }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom) const { return DepuisUtf8(Chemin(ANom)); }
  void Fichier(const std::string& ANom, mode_t AMode) const {
    std::ofstream(Chemin(ANom), std::ios::binary) << "\x7F" "ELF? no";
    ::chmod(Chemin(ANom).c_str(), AMode);
  }

 private:
  std::string FChemin;
};

}  // namespace

TEST(BibliothequeDynamique, ExportsTrouvesParNomPuisDecharges) {
  TBibliothequeDynamique bibliotheque;
  EXPECT_FALSE(bibliotheque.EstChargee());
  EXPECT_EQ(bibliotheque.Symbole("cos"), nullptr);
  ASSERT_TRUE(bibliotheque.Charger(u"libm.so.6")) << VersUtf8(bibliotheque.Erreur());
  EXPECT_TRUE(bibliotheque.EstChargee());
  const auto cosinus = bibliotheque.Fonction<double (*)(double)>("cos");
  ASSERT_NE(cosinus, nullptr);
  EXPECT_EQ(cosinus(0.0), 1.0);
  EXPECT_EQ(bibliotheque.Symbole("ExportQuiNExistePas"), nullptr);
  bibliotheque.Decharger();
  EXPECT_FALSE(bibliotheque.EstChargee());
  EXPECT_EQ(bibliotheque.Symbole("cos"), nullptr);
  bibliotheque.Decharger();
}

TEST(BibliothequeDynamique, UnFichierQuiNEstPasUneBibliothequeNeSeChargePas) {
  DossierTemporaire dossier;
  dossier.Fichier("faux.so", 0644);
  TBibliothequeDynamique bibliotheque;
  for (const std::string& nom : {std::string("faux.so"), std::string("absent.so")}) {
    EXPECT_FALSE(bibliotheque.Charger(dossier.Nom(nom))) << nom;
    EXPECT_FALSE(bibliotheque.EstChargee()) << nom;
    EXPECT_NE(VersUtf8(bibliotheque.Erreur()).find(nom), std::string::npos) << VersUtf8(bibliotheque.Erreur());
  }
}

TEST(BibliothequeDynamique, RisquesAvantChargement) {
  DossierTemporaire dossier;
  std::filesystem::create_directory(dossier.Chemin("sur"));
  std::filesystem::create_directory(dossier.Chemin("ouvert"));
  ::chmod(dossier.Chemin("sur").c_str(), 0755);
  ::chmod(dossier.Chemin("ouvert").c_str(), 0777);
  dossier.Fichier("sur/a.so", 0644);
  dossier.Fichier("sur/groupe.so", 0664);
  dossier.Fichier("sur/tous.so", 0646);
  dossier.Fichier("ouvert/b.so", 0644);
  std::filesystem::create_symlink(dossier.Chemin("ouvert/b.so"), dossier.Chemin("sur/lien.so"));
  struct Cas {
    const char* nom;
    Chaine chemin;
    TypeRisqueChargement risque;
  };
  const Cas kCas[] = {
      {"fichier sur", dossier.Nom("sur/a.so"), TypeRisqueChargement::Aucun},
      {"chemin relatif", u"sur/a.so", TypeRisqueChargement::CheminRelatif},
      {"nom seul", u"libm.so.6", TypeRisqueChargement::CheminRelatif},
      {"vide", u"", TypeRisqueChargement::CheminRelatif},
      {"groupe peut ecrire", dossier.Nom("sur/groupe.so"), TypeRisqueChargement::FichierModifiableParAutrui},
      {"tous peuvent ecrire", dossier.Nom("sur/tous.so"), TypeRisqueChargement::FichierModifiableParAutrui},
      {"dossier ouvert", dossier.Nom("ouvert/b.so"), TypeRisqueChargement::DossierModifiableParAutrui},
      {"lien vers dossier ouvert", dossier.Nom("sur/lien.so"), TypeRisqueChargement::DossierModifiableParAutrui},
      {"absent", dossier.Nom("sur/absent.so"), TypeRisqueChargement::Inaccessible},
  };
  for (const Cas& c : kCas) EXPECT_EQ(RisqueChargement(c.chemin), c.risque) << c.nom;
}

}  // namespace BibliothequeDynamiqueTest
