#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ErreurSysteme.h"
#include "platform/OperationsFichiers.h"
#include "platform/tests/PanneEcritureEssai.h"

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

TEST(OperationsFichiers, EcritureAtomiqueEnPanneAChaqueEtapeLaisseLAncienContenu) {
  using E = TypeEtapeEcritureAtomique;
  // Three pieces: two whole ones and the rest.
  const std::string nouveau(2 * kTailleMorceauEcritureAtomique + 1000, 'n');
  const std::vector<E> etapes{E::Creation,        E::Ecriture,  E::Ecriture,
                              E::Ecriture,        E::Synchronisation, E::Renommage,
                              E::SynchronisationDossier};
  {
    DossierTemporaire dossier;
    TPanneEcritureEssai comptage;
    ASSERT_TRUE(EcrireFichierAtomique(dossier.Nom("f"), nouveau, false));
    EXPECT_EQ(comptage.Etapes(), etapes);
  }
  for (bool existant : {true, false}) {
    for (int k = 1; k <= static_cast<int>(etapes.size()); ++k) {
      SCOPED_TRACE("panne a l'etape " + std::to_string(k) + (existant ? ", fichier existant" : ", fichier neuf"));
      DossierTemporaire dossier;
      if (existant) dossier.Fichier("f", "ancien");
      TEcritureAtomique ecriture;
      {
        TPanneEcritureEssai panne(k);
        EXPECT_FALSE(EcrireFichierAtomique(dossier.Nom("f"), nouveau, ecriture));
        EXPECT_EQ(GetLastError(), ENOSPC);
        EXPECT_EQ(panne.NombreEchecs(), 1);
      }
      const E etape = etapes[static_cast<size_t>(k - 1)];
      EXPECT_EQ(ecriture.EtapeEnEchec, etape);
      // Only the folder's flush comes after the rename: the new content is
      // then in place, whole.
      const bool remplace = etape == E::SynchronisationDossier;
      EXPECT_EQ(ecriture.Remplace, remplace);
      if (remplace)
        EXPECT_EQ(dossier.Contenu("f"), nouveau);
      else if (existant)
        EXPECT_EQ(dossier.Contenu("f"), "ancien");
      else
        EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("f")));
      // No temporary is left behind.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}),
                existant || remplace ? 1 : 0);
    }
  }
  // A single refusal leaves the next write whole.
  DossierTemporaire dossier;
  dossier.Fichier("f", "ancien");
  TPanneEcritureEssai panne(2, false);
  EXPECT_FALSE(EcrireFichierAtomique(dossier.Nom("f"), nouveau, false));
  EXPECT_TRUE(EcrireFichierAtomique(dossier.Nom("f"), nouveau, false));
  EXPECT_EQ(dossier.Contenu("f"), nouveau);
}

TEST(OperationsFichiers, EcritureAtomiqueDonneLeTemporaireAvantDeLeRenommer) {
  DossierTemporaire dossier;
  dossier.Fichier("f", "ancien");
  std::string vu;
  bool nomPrisAvant = true;
  TEcritureAtomique ecriture;
  ecriture.AvantRenommage = [&](int ADescripteur) {
    // The bytes are in the temporary, and the file still holds the old ones.
    char tampon[16] = {};
    const ssize_t lus = ::pread(ADescripteur, tampon, sizeof tampon, 0);
    vu.assign(tampon, lus > 0 ? static_cast<size_t>(lus) : 0);
    nomPrisAvant = dossier.Contenu("f") != "ancien";
    errno = EPERM;
    return false;
  };
  EXPECT_FALSE(EcrireFichierAtomique(dossier.Nom("f"), std::string_view("neuf"), ecriture));
  EXPECT_EQ(GetLastError(), EPERM);
  EXPECT_EQ(ecriture.EtapeEnEchec, TypeEtapeEcritureAtomique::Renommage);
  EXPECT_FALSE(ecriture.Remplace);
  EXPECT_EQ(vu, "neuf");
  EXPECT_FALSE(nomPrisAvant);
  EXPECT_EQ(dossier.Contenu("f"), "ancien");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1);
  // Accepted: the write goes on, the mode of the file kept.
  ::chmod(dossier.Chemin("f").c_str(), 0640);
  ecriture.AvantRenommage = [](int) { return true; };
  EXPECT_TRUE(EcrireFichierAtomique(dossier.Nom("f"), std::string_view("neuf"), ecriture));
  EXPECT_TRUE(ecriture.Remplace);
  EXPECT_EQ(dossier.Contenu("f"), "neuf");
  struct stat etat {};
  ::stat(dossier.Chemin("f").c_str(), &etat);
  EXPECT_EQ(etat.st_mode & 0777, 0640u);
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
