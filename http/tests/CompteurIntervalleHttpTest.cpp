#include "http/CompteurIntervalleHttp.h"

#include <gtest/gtest.h>

namespace CompteurIntervalleHttpTest {

namespace {

const TDateTime kDebut = EncodeDate(2024, 5, 6) + EncodeTime(10, 0, 0, 0);

TDateTime A(double ASecondes) { return kDebut + ASecondes / 86400.0; }

}  // namespace

// A flood: its first event at once, then one count an interval; quiet for
// an interval, the next event at once again.
TEST(CompteurIntervalleHttp, UneLigneParIntervalle) {
  TCompteurIntervalleHttp compteur(60);
  EXPECT_EQ(compteur.Solder(A(0)), 0);
  EXPECT_TRUE(compteur.Noter(A(0)));
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(compteur.Noter(A(i)));
  EXPECT_TRUE(compteur.EnAttente());
  EXPECT_EQ(compteur.Solder(A(59.9)), 0);
  EXPECT_EQ(compteur.Solder(A(60)), 10);
  EXPECT_FALSE(compteur.EnAttente());
  // The count began a new interval: the flood goes on counted.
  EXPECT_FALSE(compteur.Noter(A(61)));
  EXPECT_EQ(compteur.Solder(A(119)), 0);
  EXPECT_EQ(compteur.Solder(A(120)), 1);
  // An interval with nothing counted ends the flood.
  EXPECT_EQ(compteur.Solder(A(180)), 0);
  EXPECT_TRUE(compteur.Noter(A(181)));
  EXPECT_FALSE(compteur.Noter(A(182)));
  // At a stop, what was counted is said whatever the time.
  EXPECT_EQ(compteur.Solder(A(183), true), 1);
  EXPECT_EQ(compteur.Solder(A(184), true), 0);
}

TEST(CompteurIntervalleHttp, EvenementsEspacesDitsChacun) {
  TCompteurIntervalleHttp compteur(60);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(compteur.Solder(A(i * 61)), 0) << i;
    EXPECT_TRUE(compteur.Noter(A(i * 61))) << i;
  }
}

// A clock set back before the last line does not silence what follows.
TEST(CompteurIntervalleHttp, HorlogeRecule) {
  TCompteurIntervalleHttp compteur(60);
  EXPECT_TRUE(compteur.Noter(A(100)));
  EXPECT_FALSE(compteur.Noter(A(101)));
  EXPECT_EQ(compteur.Solder(A(10)), 1);
  EXPECT_EQ(compteur.Solder(A(5)), 0);
  EXPECT_TRUE(compteur.Noter(A(6)));
}

}  // namespace CompteurIntervalleHttpTest
