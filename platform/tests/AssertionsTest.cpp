#include <gtest/gtest.h>

#include "platform/Assertions.h"

namespace AssertionsTest {

namespace {

const void* GAdresse = nullptr;
Chaine GFichier;
int32_t GLigne = 0;
void Noter(const Chaine&, const Chaine& AFichier, int32_t ALigne, const void* AAdresse) {
  GAdresse = AAdresse;
  GFichier = AFichier;
  GLigne = ALigne;
}

void Site(bool ACondition) { MK_ASSERT(ACondition, u"m"); }

TEST(Assertions, GestionnaireStandardLeve) {
  SetAssertErrorProc(nullptr);
  try {
    MK_ASSERT(1 + 1 == 3, u"");
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message().substr(0, 22), u"Echec de l'assertion (");
    EXPECT_NE(e.Message().find(u"AssertionsTest.cpp, ligne "), Chaine::npos);
  }
  EXPECT_NO_THROW(MK_ASSERT(true, u"jamais"));
}

TEST(Assertions, UneAdresseParAssertion) {
  SetAssertErrorProc(&Noter);
  Site(false);
  const void* premiere = GAdresse;
  Site(false);
  EXPECT_EQ(GAdresse, premiere);
  MK_ASSERT(false, u"autre");
  EXPECT_NE(GAdresse, premiere);
  EXPECT_NE(GFichier.find(u"AssertionsTest.cpp"), Chaine::npos);
  EXPECT_GT(GLigne, 0);
  SetAssertErrorProc(nullptr);
  EXPECT_EQ(AssertErrorProc(), &AssertionStandard);
}

TEST(Assertions, SansDebogueur) {
  EXPECT_FALSE(DebogueurAttache());
  PointArretDebogueur();
  EnvoyerAuDebogueur(u"rien");
}

}  // namespace

}  // namespace AssertionsTest
