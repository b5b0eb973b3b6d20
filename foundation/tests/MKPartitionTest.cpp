#include "foundation/MKPartition.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SerieVolume.h"
#include "platform/Volumes.h"

namespace MKPartitionTest {

namespace {

Chaine DossierSources() {
  const char* dossier = std::getenv("MK_SOURCE_DIR");
  return DepuisUtf8(dossier != nullptr ? dossier : ".");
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
  EXPECT_EQ(TMKPartition::EstDisqueDistant(dossier), !fixe);
  // Two paths on the same volume give the same number; a file yet to be
  // created is on the volume of its folder.
  const uint32_t numero = TMKPartition::GetVolumeInformation(dossier);
  EXPECT_EQ(TMKPartition::GetVolumeInformation(dossier + u"/foundation/nouveau.fichier"), numero);
  EXPECT_EQ(numero, fixe ? NumeroSerieVolume(PointDeMontage(dossier)) : 0u);
}

}  // namespace MKPartitionTest
