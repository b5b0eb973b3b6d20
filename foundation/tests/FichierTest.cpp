#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "foundation/Fichier.h"
#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"

namespace FichierTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/fichiertestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  void Fichier(const std::string& ANom, const std::string& AContenu = "x") const {
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }

 private:
  std::string FChemin;
};

}  // namespace

TEST(Fichier, DeleteDUnFichierAbsentLaisseLErreurDuSysteme) {
  DossierTemporaire dossier;
  SetLastError(0);
  EXPECT_FALSE(TFile::Delete(dossier.Nom("absent.txt")));
  EXPECT_EQ(GetLastError(), ENOENT);
  dossier.Fichier("a.txt");
  EXPECT_TRUE(TFile::Delete(dossier.Nom("a.txt")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("a.txt")));
}

TEST(Fichier, DeleteDUnLienVersUnDossierGardeLaCible) {
  DossierTemporaire dossier;
  std::filesystem::create_directory(dossier.Chemin("cible"));
  dossier.Fichier("cible/garde");
  std::filesystem::create_directory_symlink(dossier.Chemin("cible"), dossier.Chemin("jonction"));
  EXPECT_TRUE(TFile::Delete(dossier.Nom("jonction")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("jonction")));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("cible/garde")));
  EXPECT_FALSE(TFile::Delete(dossier.Nom("cible")));
}

TEST(Fichier, Exists) {
  DossierTemporaire dossier;
  dossier.Fichier("f");
  std::filesystem::create_directory(dossier.Chemin("d"));
  std::filesystem::create_symlink(dossier.Chemin("f"), dossier.Chemin("lien-fichier"));
  std::filesystem::create_symlink(dossier.Chemin("d"), dossier.Chemin("lien-dossier"));
  std::filesystem::create_symlink(dossier.Chemin("absent"), dossier.Chemin("lien-casse"));
  struct Cas {
    const char* nom;
    bool existe;
  };
  const Cas kCas[] = {
      {"f", true},          {"d", false}, {"absent", false}, {"lien-fichier", true}, {"lien-dossier", false},
      {"lien-casse", false}};
  for (const Cas& c : kCas) EXPECT_EQ(TFile::Exists(dossier.Nom(c.nom)), c.existe) << c.nom;
}

TEST(Fichier, DatesEtTailleDeLaPremiereEntreeCorrespondante) {
  DossierTemporaire dossier;
  dossier.Fichier("b.txt", "12345");
  dossier.Fichier("a.txt", "12");
  const auto date = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30);
  std::filesystem::last_write_time(dossier.Chemin("a.txt"), date);
  EXPECT_EQ(TFile::GetSize(dossier.Nom("b.txt")), 5);
  EXPECT_EQ(TFile::GetSize(dossier.Nom("*.txt")), 2);
  EXPECT_EQ(TFile::GetSize(dossier.Nom("*.log")), 0);
  EXPECT_EQ(TFile::GetSize(dossier.Nom("absent")), 0);
  EXPECT_LT(TFile::LastWriteTime(dossier.Nom("*.txt")), TFile::LastWriteTime(dossier.Nom("b.txt")) - 29);
  EXPECT_GT(TFile::CreationTime(dossier.Nom("b.txt")), 0);
  EXPECT_EQ(TFile::CreationTime(dossier.Nom("absent")), 0);
}

TEST(Fichier, ExpandName) {
  EXPECT_EQ(TFile::ExpandName(u"dossier\\x.txt"), u"dossier/x.txt");
  EXPECT_EQ(TFile::ExpandName(u"x.txt"), NormaliserChemin(RepertoireCourant() + u"/x.txt"));
}

TEST(Fichier, SameFile) {
  DossierTemporaire dossier;
  dossier.Fichier("a", "contenu");
  dossier.Fichier("b", "contenu");
  dossier.Fichier("c", "contenU");
  dossier.Fichier("d", "court");
  EXPECT_TRUE(TFile::SameFile(dossier.Nom("a"), dossier.Nom("b")));
  EXPECT_FALSE(TFile::SameFile(dossier.Nom("a"), dossier.Nom("c")));
  EXPECT_FALSE(TFile::SameFile(dossier.Nom("a"), dossier.Nom("d")));
  EXPECT_FALSE(TFile::SameFile(dossier.Nom("a"), dossier.Nom("absent")));
}

TEST(Fichier, NomsEtCaracteresInterdits) {
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a\\b/c:d*e?f\"g<h>i|j#k", u'_', u"#"), u"a_b_c_d_e_f_g_h_i_j_k");
  EXPECT_TRUE(TFile::EstCheminUNC(u"\\\\serveur\\partage"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"\\dossier"));
  EXPECT_FALSE(TFile::EstCheminUNC(u""));
}

TEST(Fichier, NomFichierTemporaire) {
  DossierTemporaire dossier;
  const Chaine cree = TFile::NomFichierTemporaire(dossier.Nom(), u"mk", u"");
  ASSERT_FALSE(cree.empty());
  EXPECT_TRUE(std::filesystem::exists(VersUtf8(cree)));
  EXPECT_EQ(cree.substr(0, dossier.Nom().size() + 2), dossier.Nom() + u"mk");
  const Chaine avecExtension = TFile::NomFichierTemporaire(dossier.Nom(), u"mk", u".xml");
  ASSERT_GT(avecExtension.size(), 4u);
  EXPECT_EQ(avecExtension.substr(avecExtension.size() - 4), u".xml");
  EXPECT_FALSE(std::filesystem::exists(VersUtf8(avecExtension)));
  EXPECT_EQ(TFile::NomFichierTemporaire(dossier.Nom("absent"), u"mk", u""), u"");
}

}  // namespace FichierTest
