#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/Volumes.h"

namespace VolumesTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/volumestestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

}  // namespace

TEST(Volumes, PointDeMontageEstUnAncetreSurLeMemeSysteme) {
  DossierTemporaire dossier;
  const Chaine point = PointDeMontage(dossier.Nom("absent/encore"));
  ASSERT_FALSE(point.empty());
  const std::string natif = VersUtf8(point);
  EXPECT_EQ(std::filesystem::canonical(dossier.Chemin()).string().rfind(natif, 0), 0u);
  EXPECT_EQ(PointDeMontage(u"/"), u"/");
  EXPECT_EQ(PointDeMontage(u""), u"");
}

TEST(Volumes, TypeDesRacines) {
  DossierTemporaire dossier;
  EXPECT_EQ(GetDriveType(dossier.Nom("absent")), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveType(u""), DRIVE_NO_ROOT_DIR);
  // /proc is neither remote nor removable.
  EXPECT_EQ(GetDriveType(u"/proc"), DRIVE_FIXED);
  if (std::filesystem::exists("/dev/shm")) {
    EXPECT_EQ(GetDriveType(u"/dev/shm"), DRIVE_RAMDISK);
  }
}

TEST(Volumes, SonderRacine) {
  DossierTemporaire dossier;
  int32_t code = -1;
  EXPECT_EQ(SonderRacine(dossier.Nom(), code), TResultatSondage::Vide);
  EXPECT_EQ(code, 0);
  std::ofstream(dossier.Chemin("f")) << "x";
  EXPECT_EQ(SonderRacine(dossier.Nom(), code), TResultatSondage::Entrees);
  EXPECT_EQ(SonderRacine(dossier.Nom("absent"), code), TResultatSondage::Echec);
  EXPECT_EQ(code, ENOENT);
  EXPECT_EQ(SonderRacine(dossier.Nom("f"), code), TResultatSondage::Echec);
  EXPECT_EQ(code, ENOTDIR);
}

}  // namespace VolumesTest
