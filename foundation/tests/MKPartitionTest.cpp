#include "foundation/MKPartition.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/statfs.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SerieVolume.h"
#include "platform/Volumes.h"
#include "platform/tests/DossierSourcesEssai.h"

namespace MKPartitionTest {

namespace {

Chaine DossierSources() {
  return DepuisUtf8(DossierSourcesEssai());
}

}  // namespace

TEST(MKPartition, TexteVide) {
  EXPECT_FALSE(TMKPartition::EstDisqueDistant(u""));
  EXPECT_EQ(TMKPartition::GetVolumeInformation(u""), 0u);
}

TEST(MKPartition, DossierAbsent) {
  EXPECT_TRUE(TMKPartition::EstDisqueDistant(u"/nulle/part/ici"));
}

TEST(MKPartition, DossierDuProgramme) {
  const Chaine dossier = DossierSources();
  const bool fixe = GetDriveType(dossier) == DRIVE_FIXED;
  EXPECT_EQ(TMKPartition::EstDisqueDistant(dossier), GetDriveType(dossier) == DRIVE_REMOTE);
  // Two paths on the same volume give the same number; a file yet to be
  // created is on the volume of its folder.
  const uint32_t numero = TMKPartition::GetVolumeInformation(dossier);
  EXPECT_EQ(TMKPartition::GetVolumeInformation(dossier + u"/foundation/nouveau.fichier"), numero);
  EXPECT_EQ(numero, fixe ? NumeroSerieVolume(PointDeMontage(dossier)) : 0u);
}

// A memory file system is local: a program run from a tmpfs folder is not
// run from a remote drive.
TEST(MKPartition, UnTmpfsNEstPasUnDisqueDistant) {
  struct statfs infos {};
  if (::statfs("/dev/shm", &infos) != 0 || static_cast<uint32_t>(infos.f_type) != 0x01021994u)
    GTEST_SKIP() << "/dev/shm is not a tmpfs here";
  char modele[] = "/dev/shm/mkpartitiontestXXXXXX";
  ASSERT_NE(::mkdtemp(modele), nullptr);
  const std::string dossier = modele;
  EXPECT_EQ(GetDriveType(DepuisUtf8(dossier)), DRIVE_RAMDISK);
  EXPECT_FALSE(TMKPartition::EstDisqueDistant(DepuisUtf8(dossier)));
  EXPECT_FALSE(TMKPartition::EstDisqueDistant(DepuisUtf8(dossier + "/")));
  std::filesystem::remove_all(dossier);
}

}  // namespace MKPartitionTest
