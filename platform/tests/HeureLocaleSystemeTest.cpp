#include "platform/HeureLocaleSysteme.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/tests/FuseauHoraireEssai.h"

namespace HeureLocaleSystemeTest {

namespace {

// 1 July 2024 12:00:00 UTC.
constexpr int64_t kEteEssai = 1719835200;

std::tm Systeme(int64_t ASecondes) {
  const std::time_t instant = static_cast<std::time_t>(ASecondes);
  std::tm local{};
  localtime_r(&instant, &local);
  return local;
}

}  // namespace

// The fields are the system's, asked again or kept, and follow each change
// of time zone even for an instant already converted.
TEST(HeureLocaleSysteme, ChampsDuSystemeDansLeFuseauEnVigueur) {
  struct Cas {
    const char* Fuseau;
    int Heure;
    long Decalage;
  };
  const Cas cas[] = {
      {"UTC0", 12, 0},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 14, 7200},
      {"EST5EDT,M3.2.0,M11.1.0", 8, -14400},
      {"UTC0", 12, 0},
  };
  for (const Cas& c : cas) {
    TFuseauHoraireEssai fuseau(c.Fuseau);
    for (int i = 0; i < 3; ++i) {
      std::tm local{};
      ASSERT_TRUE(HeureLocaleSysteme(kEteEssai + i % 2, local)) << c.Fuseau;
      const std::tm attendu = Systeme(kEteEssai + i % 2);
      EXPECT_EQ(local.tm_hour, c.Heure) << c.Fuseau;
      EXPECT_EQ(local.tm_gmtoff, c.Decalage) << c.Fuseau;
      EXPECT_EQ(local.tm_sec, attendu.tm_sec) << c.Fuseau;
      EXPECT_EQ(local.tm_isdst, attendu.tm_isdst) << c.Fuseau;
      EXPECT_EQ(local.tm_mday, 1) << c.Fuseau;
    }
  }
}

// The zone's number moves when TZ is set, changed or removed, and only
// then.
TEST(HeureLocaleSysteme, GenerationSuitLaVariableTZ) {
  TFuseauHoraireEssai garde("UTC0");
  const uint64_t depart = GenerationFuseauHoraire();
  EXPECT_EQ(GenerationFuseauHoraire(), depart);
  setenv("TZ", "UTC0", 1);
  EXPECT_EQ(GenerationFuseauHoraire(), depart);
  setenv("TZ", "CET-1", 1);
  const uint64_t change = GenerationFuseauHoraire();
  EXPECT_NE(change, depart);
  EXPECT_EQ(GenerationFuseauHoraire(), change);
  unsetenv("TZ");
  const uint64_t retire = GenerationFuseauHoraire();
  EXPECT_NE(retire, change);
  // Another variable added to the environment changes nothing of the zone.
  setenv("HEURE_LOCALE_ESSAI", "1", 1);
  EXPECT_EQ(GenerationFuseauHoraire(), retire);
  unsetenv("HEURE_LOCALE_ESSAI");
  setenv("TZ", "UTC0", 1);
  EXPECT_NE(GenerationFuseauHoraire(), retire);
}

}  // namespace HeureLocaleSystemeTest
