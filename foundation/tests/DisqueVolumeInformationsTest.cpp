#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "foundation/DisqueVolumeInformations.h"
#include "platform/ErreurSysteme.h"
#include "platform/Volumes.h"

namespace DisqueVolumeInformationsTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/disquetestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

}  // namespace

TEST(DisqueVolumeInformations, RepertoireApplicationEtSesRemplacements) {
  unsetenv("MK_DOSSIER_PROGRAMME");
  DisqueVolumeInformations::FixerRepertoireApplication(u"");
  const std::string executable = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
  EXPECT_EQ(DisqueVolumeInformations::RepertoireApplication(), DepuisUtf8(executable));
  setenv("MK_DOSSIER_PROGRAMME", "/var/lib/viramel", 1);
  // Kept once computed, until a new choice is made.
  EXPECT_EQ(DisqueVolumeInformations::RepertoireApplication(), DepuisUtf8(executable));
  DisqueVolumeInformations::FixerRepertoireApplication(u"");
  EXPECT_EQ(DisqueVolumeInformations::RepertoireApplication(), u"/var/lib/viramel/");
  DisqueVolumeInformations::FixerRepertoireApplication(u"/srv/mk\\service");
  EXPECT_EQ(DisqueVolumeInformations::RepertoireApplication(), u"/srv/mk/service/");
  unsetenv("MK_DOSSIER_PROGRAMME");
  DisqueVolumeInformations::FixerRepertoireApplication(u"");
}

TEST(DisqueVolumeInformations, RacineVideEstPrete) {
  DossierTemporaire dossier;
  Chaine message;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(dossier.Nom(), &message, true), EDiskStatus::DS_DiskIsEmpty);
  EXPECT_EQ(message, SysErrorMessage(ENOENT) + u" (" + dossier.Nom() + u")");
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(dossier.Nom(), &message, true));
  std::ofstream(dossier.Chemin("f")) << "x";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(dossier.Nom(), &message, true), EDiskStatus::DS_DiskHasFiles);
  EXPECT_EQ(message, u"");
}

TEST(DisqueVolumeInformations, RacineAbsenteOuIndeterminee) {
  DossierTemporaire dossier;
  Chaine message;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(dossier.Nom("absent"), &message, true), EDiskStatus::DS_PathNotFound);
  EXPECT_EQ(message, SysErrorMessage(ENOENT) + u" (" + dossier.Nom("absent/") + u")");
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(dossier.Nom("absent"), nullptr, true));
  std::filesystem::create_symlink("boucle", dossier.Chemin("boucle"));
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(dossier.Nom("boucle"), &message, true), EDiskStatus::DS_UnKnown);
  EXPECT_EQ(message, u"Le disque est dans un état indéterminé. (" + dossier.Nom("boucle/") + u")");
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"", &message, true), EDiskStatus::DS_PathNotFound);
}

TEST(DisqueVolumeInformations, LecteurDUnCheminEtSonType) {
  DossierTemporaire dossier;
  const TDisqueInfos infos(dossier.Nom("base/absente.vml"));
  ASSERT_FALSE(infos.StrLecteur().empty());
  EXPECT_EQ(std::filesystem::canonical(dossier.Chemin()).string().rfind(VersUtf8(infos.StrLecteur()), 0), 0u);
  EXPECT_TRUE(infos.LeDisqueEstPret());
  EXPECT_EQ(infos.GetStatutDisque(), EDiskStatus::DS_DiskHasFiles);
  EXPECT_NE(infos.GetTypeDisque(), DRIVE_REMOTE);
  EXPECT_NE(infos.GetTypeDisque(), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(dossier.Nom("absent"), true), DRIVE_NO_ROOT_DIR);
}

TEST(DisqueVolumeInformations, StatutsDesErreursDuSysteme) {
  struct Cas {
    int code;
    EDiskStatus statut;
  };
  const Cas kCas[] = {
      {ENOENT, EDiskStatus::DS_PathNotFound},
      {ENOTDIR, EDiskStatus::DS_PathNotFound},
      {ENOMEDIUM, EDiskStatus::DS_NoDiskInDrive},
      {EIO, EDiskStatus::DS_DiskIsUnAccessible},
      {ENOSPC, EDiskStatus::DS_DiskIsFull},
      {EUCLEAN, EDiskStatus::DS_DiskIsCorrupted},
      {EROFS, EDiskStatus::DS_DiskIsWriteProtected},
      {ENETUNREACH, EDiskStatus::DS_NetworkUnReachable},
      {ECONNABORTED, EDiskStatus::DS_NetworkUnReachable},
      {ENOTCONN, EDiskStatus::DS_NetworkUnReachable},
      {EACCES, EDiskStatus::DS_UnKnown},
  };
  for (const Cas& c : kCas) EXPECT_EQ(TDisqueInfos::StatutDeLErreur(c.code), c.statut) << c.code;
}

}  // namespace DisqueVolumeInformationsTest
