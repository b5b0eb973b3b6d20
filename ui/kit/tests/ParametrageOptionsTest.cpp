// The options editor's work on its wrappers, without windows: rows and
// options, typing in the grid, the program-wide widths, and the changes
// copied into the record at once in direct mode only.
#include "ui/kit/ParametrageOptions.h"

#include <gtest/gtest.h>

#include "shell/OptionsJeuxDeTests.h"

namespace ParametrageOptionsTest {

namespace {

namespace P = ParametrageOptions;

class ParametrageOptionsEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    GOptionsTest = cOptionsTestDefaut;
    Wrapper.Initialiser();
  }
  void TearDown() override {
    GOptionsTest = cOptionsTestDefaut;
    P::ReinitialiserLargeursColonnes();
  }
  int32_t Ligne(const Chaine& AChemin) const {
    for (int32_t i = 0; i < Wrapper.GetNbOptions(); ++i)
      if (Wrapper.GetNomOptionNumero(i) == AChemin) return i + 1;
    return -1;
  }
  TOptionsWrapperTest Wrapper;
};

TEST_F(ParametrageOptionsEssai, LaSaisieVaALaPremiereOptionQuiNEstPasAvant) {
  const struct {
    const char16_t* Texte;
    int32_t Ligne;
  } cas[] = {
      {u"", 1},          {u"mes", 1},      {u"MESOPTIONS.MON", 3}, {u"n", 7},
      {u"notreint", 8},  {u"NotreIntz", 9}, {u"tesoptions.u", 11}, {u"zz", 12},
  };
  ASSERT_EQ(Wrapper.GetNbOptions(), 11);
  for (const auto& c : cas) EXPECT_EQ(P::LigneSaisie(Wrapper, c.Texte), c.Ligne) << VersUtf8(c.Texte);
  EXPECT_EQ(P::OptionDeLigne(1), 0);
  EXPECT_EQ(P::OptionDeLigne(0), -1);
}

TEST_F(ParametrageOptionsEssai, EnModeDirectLEnregistrementChangeAussitot) {
  const int32_t booleen = Ligne(u"NotreBool");
  for (const bool direct : {false, true}) {
    GOptionsTest = cOptionsTestDefaut;
    Wrapper.Initialiser();
    P::EditerLigne(Wrapper, booleen, nullptr, direct);
    EXPECT_FALSE(Wrapper.EstValeurParDefautOptionNumero(booleen - 1)) << direct;
    EXPECT_EQ(bool(GOptionsTest.NotreBool), direct);
    P::ValeursParDefaut(Wrapper, direct);
    EXPECT_TRUE(Wrapper.EstValeurParDefautOptionNumero(booleen - 1)) << direct;
    EXPECT_FALSE(GOptionsTest.NotreBool) << direct;
  }
  // The title row and rows past the options do nothing.
  P::EditerLigne(Wrapper, 0, nullptr, true);
  P::EditerLigne(Wrapper, 12, nullptr, true);
  for (int32_t i = 0; i < Wrapper.GetNbOptions(); ++i) EXPECT_TRUE(Wrapper.EstValeurParDefautOptionNumero(i));
}

TEST_F(ParametrageOptionsEssai, ValeurParDefautDesLignesChoisies) {
  GOptionsTest.NotreBool = true;
  GOptionsTest.NotreInt = 9;
  GOptionsTest.MesOptions.MaChaine = u"autre";
  Wrapper.Initialiser();
  P::ValeursParDefautLignes(Wrapper, {0, Ligne(u"NotreBool"), Ligne(u"NotreInt"), 40}, true);
  EXPECT_FALSE(GOptionsTest.NotreBool);
  EXPECT_EQ(GOptionsTest.NotreInt, 3);
  EXPECT_EQ(GOptionsTest.MesOptions.MaChaine, u"autre");
  EXPECT_FALSE(Wrapper.EstValeurParDefautOptionNumero(Ligne(u"MesOptions.MaChaine") - 1));
}

TEST_F(ParametrageOptionsEssai, LargeursDesColonnesCommunesAuProgramme) {
  EXPECT_EQ(P::LargeursColonnes(), (std::vector<int32_t>{150, 250, 70, 120}));
  P::LargeursColonnes()[1] = 300;
  EXPECT_EQ(P::LargeursColonnes()[1], 300);
  P::ReinitialiserLargeursColonnes();
  EXPECT_EQ(P::LargeursColonnes()[1], 250);
}

}  // namespace

}  // namespace ParametrageOptionsTest
