#include "platform/SerieVolume.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

namespace SerieVolumeTest {

TEST(SerieVolume, CheminsSansVolume) {
  EXPECT_EQ(NumeroSerieVolume(u""), 0u);
  EXPECT_EQ(NumeroSerieVolume(u"/nulle/part/ici"), 0u);
}

TEST(SerieVolume, IdentifiantDuSysteme) {
  struct statvfs volume {};
  ASSERT_EQ(::statvfs("/", &volume), 0);
  const uint64_t identifiant = volume.f_fsid;
  EXPECT_EQ(NumeroSerieVolume(u"/"), static_cast<uint32_t>(identifiant ^ (identifiant >> 32)));
  EXPECT_EQ(NumeroSerieVolume(u"\\"), NumeroSerieVolume(u"/")) << "les barres inverses sont des séparateurs";
}

}  // namespace SerieVolumeTest
