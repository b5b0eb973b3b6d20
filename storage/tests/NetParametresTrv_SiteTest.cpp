// The stored group "SIT": the untagged raw block of timetable-product bases
// below 16 and the tagged layout from 16.
#include "storage/settings/NetParametresTrv_Site.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionNet.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Site.h"

namespace NetParametresTrv_SiteTest {

namespace {

// Byte 0 the mode; at 4, 12, 20 the active flags; Cardinals at 8, 16, 24
// the places; 28 to 31 unused; Cardinals at 32 and 36 the maxima.
const char* const kHexSiteBrut =
    "02AAAAAA" "01AAAAAA" "03000000" "00AAAAAA" "05000000" "01AAAAAA" "07000000" "EEEEEEEE" "02000000" "04000000";

}  // namespace

TEST(NetParametresTrv_Site, EmploiDuTempsAvant16BlocBrutSansTag) {
  TContexteParametresTrv c(PMK_QEL, {15, 0, 0, 0});
  TFluxParametresTrv lecture(kHexSiteBrut);
  c.Groupe(u"SIT")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), 40);
  TParametresSite* bloc = c.Xi->ParametresSite();
  EXPECT_EQ(bloc->GetModeSites(), 2);
  EXPECT_TRUE(bloc->GetPause(1).Active);
  EXPECT_EQ(bloc->GetPause(1).Place, 3u);
  EXPECT_FALSE(bloc->GetPause(2).Active);
  EXPECT_EQ(bloc->GetPause(2).Place, 5u);
  EXPECT_EQ(bloc->GetPause(3).Place, 7u);
  EXPECT_EQ(bloc->GetMaxTransitions(0), 2);
  EXPECT_EQ(bloc->GetMaxTransitions(1), 4);
}

TEST(NetParametresTrv_Site, Version16AttendLeTag) {
  TContexteParametresTrv c(PMK_QEL, {16, 0, 0, 0});
  TFluxParametresTrv lecture(kHexSiteBrut);
  EXPECT_THROW(c.Groupe(u"SIT")->Lire(&lecture.Formatter), Exception);

  TContexteParametresTrv source(PMK_QEL, {16, 0, 0, 0});
  source.Xi->ParametresSite()->SetModeSites(1);
  source.Xi->ParametresSite()->SetPausePlace(2, 6);
  source.Xi->ParametresSite()->SetMaxTransitions(1, 3);
  TFluxParametresTrv ecriture;
  source.Groupe(u"SIT")->Ecrire(&ecriture.Formatter);
  const std::string hex = ecriture.Hex();
  EXPECT_EQ(hex.substr(0, 14), HexTexteParametresTrv("SIT"));
  TFluxParametresTrv relecture(hex);
  c.Groupe(u"SIT")->Lire(&relecture.Formatter);
  EXPECT_EQ(c.Xi->ParametresSite()->GetModeSites(), 1);
  EXPECT_EQ(c.Xi->ParametresSite()->GetPause(2).Place, 6u);
  EXPECT_EQ(c.Xi->ParametresSite()->GetMaxTransitions(1), 3);
}

}  // namespace NetParametresTrv_SiteTest
