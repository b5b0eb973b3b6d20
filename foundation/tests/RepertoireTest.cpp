#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Repertoire.h"
#include "platform/ListeChaines.h"

namespace RepertoireTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/repertoiretestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() {
    std::filesystem::permissions(FChemin, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(FChemin);
  }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  void Fichier(const std::string& ANom, const std::string& AContenu = "x") const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }
  std::string Contenu(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string FChemin;
};

std::vector<Chaine> Noms(const TStringList& AListe) {
  std::vector<Chaine> noms;
  for (int32_t i = 0; i < AListe.Count(); ++i) noms.push_back(AListe[i]);
  return noms;
}

class Progression {
 public:
  void Pas() { ++FPas; }
  int FPas = 0;
};

}  // namespace

TEST(Repertoire, CreateDirectoryEtExists) {
  DossierTemporaire dossier;
  EXPECT_TRUE(TDirectory::CreateDirectory(dossier.Nom("a\\b\\c")));
  EXPECT_TRUE(TDirectory::Exists(dossier.Nom("a/b/c")));
  EXPECT_TRUE(TDirectory::CreateDirectory(dossier.Nom("a/b/c")));
  EXPECT_FALSE(TDirectory::CreateDirectory(u""));
  dossier.Fichier("f");
  EXPECT_FALSE(TDirectory::CreateDirectory(dossier.Nom("f")));
  EXPECT_FALSE(TDirectory::Exists(dossier.Nom("f")));
  EXPECT_FALSE(TDirectory::Exists(dossier.Nom("absent")));
}

TEST(Repertoire, DeleteContentSArreteAuFichierEnLectureSeule) {
  DossierTemporaire dossier;
  dossier.Fichier("d/a.txt");
  dossier.Fichier("d/b-lecture-seule.txt");
  dossier.Fichier("d/c.txt");
  ::chmod(dossier.Chemin("d/b-lecture-seule.txt").c_str(), 0444);
  EXPECT_FALSE(TDirectory::DeleteContent(dossier.Nom("d"), u"*.*"));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("d/a.txt")));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("d/b-lecture-seule.txt")));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("d/c.txt")));
}

TEST(Repertoire, DeleteContentFiltreEtSousDossiers) {
  DossierTemporaire dossier;
  dossier.Fichier("d/a.log");
  dossier.Fichier("d/b.txt");
  dossier.Fichier("d/sous.log/c.txt");
  EXPECT_TRUE(TDirectory::DeleteContent(dossier.Nom("d"), u"*.log"));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("d/b.txt")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("d/a.log")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("d/sous.log")));
  EXPECT_TRUE(TDirectory::DeleteContent(dossier.Nom("d"), u"*.zip"));
  EXPECT_TRUE(TDirectory::DeleteContent(dossier.Nom("absent"), u"*.*"));
}

TEST(Repertoire, DeleteNeSuitPasLesLiens) {
  DossierTemporaire dossier;
  dossier.Fichier("garde/precieux");
  dossier.Fichier("d/x/y");
  std::filesystem::create_directory_symlink(dossier.Chemin("garde"), dossier.Chemin("d/lien"));
  std::filesystem::create_directory_symlink(dossier.Chemin("garde"), dossier.Chemin("lien-haut"));
  EXPECT_FALSE(TDirectory::Delete(dossier.Nom("d"), false));
  EXPECT_TRUE(TDirectory::Delete(dossier.Nom("d"), true));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("d")));
  EXPECT_TRUE(TDirectory::Delete(dossier.Nom("lien-haut"), true));
  EXPECT_FALSE(std::filesystem::is_symlink(dossier.Chemin("lien-haut")));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("garde/precieux")));
  EXPECT_FALSE(TDirectory::Delete(dossier.Nom("absent"), true));
}

TEST(Repertoire, GetFilesGetDirectoriesEtComptes) {
  DossierTemporaire dossier;
  dossier.Fichier("b.txt");
  dossier.Fichier("a.log");
  dossier.Fichier(".cache");
  dossier.Fichier("sous/c.txt");
  dossier.Fichier("sous/d/e.txt");
  std::filesystem::create_directory(dossier.Chemin(".cache-dossier"));
  EXPECT_EQ(Noms(*TDirectory::GetFiles(dossier.Nom(), u"*.*", true)),
            (std::vector<Chaine>{u".cache", u"a.log", u"b.txt"}));
  EXPECT_EQ(Noms(*TDirectory::GetFiles(dossier.Nom(), u"*.*", false)),
            (std::vector<Chaine>{u".cache", u"a.log", u"b.txt", u"sous"}));
  EXPECT_EQ(Noms(*TDirectory::GetFiles(dossier.Nom(), u"*.txt", true)), (std::vector<Chaine>{u"b.txt"}));
  EXPECT_EQ(TDirectory::GetFiles(dossier.Nom("absent"), u"*.*", true)->Count(), 0);
  EXPECT_EQ(Noms(*TDirectory::GetDirectories(dossier.Nom())), (std::vector<Chaine>{u".cache-dossier", u"sous"}));
  EXPECT_EQ(TDirectory::FilesCount(dossier.Nom()), 3);
  EXPECT_EQ(TDirectory::AllFilesCount(dossier.Nom(), false), 3);
  EXPECT_EQ(TDirectory::AllFilesCount(dossier.Nom(), true), 5);
}

TEST(Repertoire, CopyDirectorySansEcraser) {
  DossierTemporaire dossier;
  dossier.Fichier("source/a.txt", "nouveau");
  dossier.Fichier("source/sous/b.txt", "b");
  std::filesystem::create_directories(dossier.Chemin("source/vide"));
  dossier.Fichier("cible/a.txt", "ancien");
  Progression progression;
  EXPECT_TRUE(TDirectory::CopyDirectory(dossier.Nom("source"), dossier.Nom("cible"),
                                        TProgressionCopie(&progression, &Progression::Pas), false));
  EXPECT_EQ(dossier.Contenu("cible/a.txt"), "ancien");
  EXPECT_EQ(dossier.Contenu("cible/sous/b.txt"), "b");
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("cible/vide")));
  EXPECT_EQ(progression.FPas, 2);
  EXPECT_TRUE(TDirectory::CopyDirectory(dossier.Nom("source"), dossier.Nom("cible2"), {}, true));
  EXPECT_TRUE(std::filesystem::is_directory(dossier.Chemin("cible2/vide")));
  EXPECT_FALSE(TDirectory::CopyDirectory(dossier.Nom("absent"), dossier.Nom("cible3"), {}, true));
}

TEST(Repertoire, DossiersSpeciauxSousLaRacineDesDonnees) {
  DossierTemporaire dossier;
  TDirectory::FixerRacineDonnees(dossier.Nom("donnees"));
  EXPECT_EQ(TDirectory::RacineDonnees(), dossier.Nom("donnees/"));
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA), dossier.Nom("donnees/commun/"));
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_APPDATA), dossier.Nom("donnees/utilisateur/"));
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_LOCAL_APPDATA), dossier.Nom("donnees/utilisateur/"));
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_PERSONAL), dossier.Nom("donnees/documents/"));
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_COMMON_DOCUMENTS), dossier.Nom("donnees/documents/"));
  EXPECT_EQ(TDirectory::SpecialFolder(0x0024), u"");
  TDirectory::FixerRacineDonnees(u"");
  setenv("MK_RACINE_DONNEES", "/var/lib/viramel", 1);
  EXPECT_EQ(TDirectory::RacineDonnees(), u"/var/lib/viramel/");
  unsetenv("MK_RACINE_DONNEES");
  EXPECT_EQ(TDirectory::RacineDonnees(), DisqueVolumeInformations::RepertoireApplication());
}

}  // namespace RepertoireTest
