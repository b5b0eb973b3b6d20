#include "foundation/Type_ProduitMorvaneKelsa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Type_ProduitMorvaneKelsaTest {

using namespace Type_ProduitMorvaneKelsa;

namespace {

std::string Texte(const TypeVersion& AVersion) { return VersUtf8(NumerosVersionEnChaine(AVersion, u".", 0)); }

}  // namespace

TEST(Type_ProduitMorvaneKelsa, ComparerVersions) {
  struct Cas {
    TypeVersion a, b;
    int32_t attendu;
  };
  const Cas kCas[] = {
      {CreerVersion({21, 0}), CreerVersion({21, 0, 0, 15}), -1},
      {CreerVersion({21, 0, 0, 15}, u"VIRAMEL"), CreerVersion({21, 0, 0, 15}, u"QEL"), 0},
      {CreerVersion({20}), CreerVersion({20, 0, 0}), -1},
      {CreerVersion({20, 0, 0}), CreerVersion({20}), 1},
      {CreerVersion({10, 9}), CreerVersion({11}), -1},
      {CreerVersion({11, 0}), CreerVersion({11}), 1},
      {CreerVersion({12, 255}), CreerVersion({13}), -1},
      {CreerVersion({}), CreerVersion({}), 0},
      {CreerVersion({}), CreerVersion({0}), -1},
  };
  for (const Cas& c : kCas) {
    const std::string nom = Texte(c.a) + " / " + Texte(c.b);
    EXPECT_EQ(ComparerVersions(c.a, c.b), c.attendu) << nom;
    EXPECT_EQ(VersionsEgales(c.a, c.b), c.attendu == 0) << nom;
    EXPECT_EQ(VersionsDifferentes(c.a, c.b), c.attendu != 0) << nom;
    EXPECT_EQ(VersionInferieure(c.a, c.b), c.attendu < 0) << nom;
    EXPECT_EQ(VersionInferieureOuEgale(c.a, c.b), c.attendu <= 0) << nom;
    EXPECT_EQ(VersionSuperieure(c.a, c.b), c.attendu > 0) << nom;
    EXPECT_EQ(VersionSuperieureOuEgale(c.a, c.b), c.attendu >= 0) << nom;
  }
}

TEST(Type_ProduitMorvaneKelsa, TronquerVersion) {
  const TypeVersion v = CreerVersion({21, 0, 0, 15}, u"VIRAMEL");
  EXPECT_EQ(Texte(TronquerVersion(v, 2)), "21.0");
  EXPECT_EQ(Texte(TronquerVersion(v, 6)), "21.0.0.15.0.0");
  EXPECT_EQ(Texte(TronquerVersion(v, 0)), "");
  EXPECT_EQ(TronquerVersion(v, 2).NomApplication, u"VIRAMEL");
  EXPECT_EQ(Texte(v), "21.0.0.15") << "la version d'origine ne change pas";
}

TEST(Type_ProduitMorvaneKelsa, NumerosVersionEnChaine) {
  const TypeVersion v = CreerVersion({21, 0, 0, 15});
  EXPECT_EQ(NumerosVersionEnChaine(v, u".", 1), u"0.0.15");
  EXPECT_EQ(NumerosVersionEnChaine(v, u".", 3), u"15");
  EXPECT_EQ(NumerosVersionEnChaine(v, u".", 4), u"");
  EXPECT_EQ(NumerosVersionEnChaine(v, u" - ", 0), u"21 - 0 - 0 - 15");
}

TEST(Type_ProduitMorvaneKelsa, GenresEtNoms) {
  EXPECT_EQ(static_cast<int>(PMK_VIRAMEL), 3);
  EXPECT_EQ(static_cast<int>(PMK_OUTIL), 7);
  EXPECT_EQ(Chaine(TypeInfo_TypeProduitMorvaneKelsa.NomsValeurs[PMK_BASEUTILISATEUR]), u"PMK_BASEUTILISATEUR");
  EXPECT_EQ(TypeInfo_TypeGenreProcess.Max, GP_ServiceWeb);
  EXPECT_EQ(Chaine(NomsGenreProcess[GP_Inconnu]), u"Inconnu");
  EXPECT_EQ(Chaine(NomsGenreProcess[GP_ServeurHttp]), u"ServeurHttp");
  EXPECT_EQ(Chaine(NomsGenreProcess[GP_ServiceWeb]), u"ServiceWeb");
  EXPECT_EQ(std::size(NomsGenreProcess), 7u);
}

TEST(Type_ProduitMorvaneKelsa, Comparateurs) {
  int32_t r = 99;
  EXPECT_TRUE(ComparerEntier(-5, 3, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerEntier(3, 3, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerCardinal(0x80000000u, 1u, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerByte(200, 100, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerValeurOctet(1, 2, r));
  EXPECT_EQ(r, -1);

  const uint8_t a[] = {1, 2, 3}, b[] = {1, 2, 4}, c[] = {1, 9, 0};
  EXPECT_TRUE(ComparerOctets(a, b, 3, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerOctets(a, b, 2, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerOctets(c, b, 3, r));
  EXPECT_EQ(r, 1);

  EXPECT_FALSE(ComparerChaine(u"élève", u"ÉLÈVE", r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerTexte(u"a", u"B", r));
  EXPECT_EQ(r, -1);

  EXPECT_TRUE(ComparerReel(2.5, 1.0, r));
  EXPECT_EQ(r, 1);
  EXPECT_FALSE(ComparerDouble(0.1, 0.1, r));
  EXPECT_EQ(r, 0);
}

TEST(Type_ProduitMorvaneKelsa, ComparerDate) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  int32_t r = 99;
  EXPECT_FALSE(ComparerDate(45000.5, 45000.5, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerDate(45000.25, 45000.5, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerDate(nan, nan, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerDate(nan, 1.0, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerDate(0.0, -0.0, r));
  EXPECT_EQ(r, 0);
}

}  // namespace Type_ProduitMorvaneKelsaTest
