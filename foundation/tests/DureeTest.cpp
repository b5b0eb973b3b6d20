#include "foundation/Duree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/InfosChamps.h"
#include "foundation/InfosGlobales.h"

namespace DureeTest {

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfini = std::numeric_limits<double>::infinity();

TypeDuree Minutes(double AMinutes) { return TypeDuree::DepuisReel(AMinutes / 1440); }

TEST(Duree, ComparaisonTolerante) {
  struct Cas {
    double a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {1.0, 1.0 + 1e-13, 0}, {1.0, 1.0 + 1e-11, -1}, {1.0 + 1e-11, 1.0, 1},   {0, 1e-13, 0},
      {1e6, 1e6 + 1e-7, 0},  {1e6, 1e6 + 1e-5, -1},  {kNan, kNan, 1},          {kNan, 0, 1},
      {0, kNan, 1},          {kInfini, kInfini, 1},  {-kInfini, kInfini, -1},  {2, 1, 1},
      {kInfini, -kInfini, 1}, {-kInfini, -kInfini, 1}, {kInfini, 1e308, 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeDuree::Comparer(TypeDuree{c.a}, TypeDuree{c.b}), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(TypeDuree::ComparerAReel(TypeDuree{c.a}, c.b), c.attendu) << c.a << " " << c.b;
  }
  // The field comparer takes identical bytes as equal first.
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree{kNan}, TypeDuree{kNan}), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree{kInfini}, TypeDuree{kInfini}), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree{kNan}, TypeDuree{0}), 1);
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree{1.0}, TypeDuree{1.0 + 1e-13}), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree{1.0}, TypeDuree{2.0}), -1);
}

TEST(Duree, TrouveParLesRegistres) {
  const TComparateur_ comparer = TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeDuree, 8);
  ASSERT_NE(comparer, nullptr);
  EXPECT_EQ(comparer, ClasseDecl<TComparerDuree>.GetComparateur());
  // Serializer and text form follow the kind rules: a record has none.
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeDuree, 8), nullptr);
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(&TypeInfo_TypeDuree, 8), nullptr);

  struct Cas {
    double a, b;
    int32_t attendu;
  };
  const Cas cas[] = {{kNan, kNan, 0},   {kInfini, kInfini, 0}, {kNan, 0, 1},  {0, kNan, 1},
                     {1.0, 1.0 + 1e-13, 0}, {1.0, 2.0, -1},     {2.0, 1.0, 1}, {-kInfini, kInfini, -1}};
  for (const Cas& c : cas) {
    const TypeDuree a{c.a}, b{c.b};
    EXPECT_EQ(comparer(&a, &b), c.attendu) << c.a << " " << c.b;
  }
}

struct TypeSeance {
  int32_t Numero;
  TypeDuree Duree;
};
MK_TYPEINFO_RECORD(TypeSeance, MK_CHAMP(TypeSeance, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeSeance, Duree, &TypeInfo_TypeDuree));

TEST(Duree, ChampDUnArticle) {
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeSeance);
  const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"Duree"}, infos.get());
  const TypeSeance courte{1, Minutes(55)}, longue{2, Minutes(60)}, presque{3, TypeDuree{Minutes(55).FValeur + 1e-13}};
  EXPECT_LT(comparateur->ComparerArticles(&courte, &longue, 0), 0);
  EXPECT_GT(comparateur->ComparerArticles(&longue, &courte, 0), 0);
  EXPECT_EQ(comparateur->ComparerArticles(&courte, &presque, 0), 0);
}

TEST(Duree, Operateurs) {
  const TypeDuree a{0.5}, b{0.25};
  EXPECT_EQ((a + b).FValeur, 0.75);
  EXPECT_EQ(TypeDuree::Additionner(a, b).FValeur, 0.75);
  EXPECT_EQ((a - b).FValeur, 0.25);
  EXPECT_EQ((-a).FValeur, -0.5);
  EXPECT_EQ((a + 1.0).FValeur, 1.5);
  EXPECT_EQ((1.0 + a).FValeur, 1.5);
  EXPECT_EQ((a * 3.0).FValeur, 1.5);
  EXPECT_EQ((3.0 * a).FValeur, 1.5);
  EXPECT_EQ(TypeDuree::MultiplierParReel(a, 3).FValeur, 1.5);
  EXPECT_EQ((a / 2.0).FValeur, 0.25);
  EXPECT_EQ(a / b, 2.0);
  EXPECT_EQ(double(a), 0.5);
  TypeDuree c = a;
  c += b;
  EXPECT_EQ(c.FValeur, 0.75);

  EXPECT_TRUE(a == TypeDuree{0.5 + 1e-13});
  EXPECT_TRUE(TypeDuree::EstEgale(a, TypeDuree{0.5}));
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(TypeDuree::EstDifferente(a, b));
  EXPECT_TRUE(a > b);
  EXPECT_TRUE(b < a);
  EXPECT_TRUE(a == 0.5);
  EXPECT_TRUE(TypeDuree::EstEgaleAReel(a, 0.5));
  EXPECT_TRUE(a > 0.4);
  EXPECT_TRUE(TypeDuree::EstSuperieureAReel(a, 0.4));
  EXPECT_TRUE(a >= 0.5);
  EXPECT_TRUE(a < 0.6);
  // NaN is greater than anything, itself included.
  EXPECT_FALSE(TypeDuree{kNan} == TypeDuree{kNan});
  EXPECT_TRUE(TypeDuree{kNan} > a);

  EXPECT_TRUE(TypeDuree{kNan}.EstIndefinie());
  EXPECT_FALSE(a.EstIndefinie());
  EXPECT_TRUE(TypeDuree{-kInfini}.EstInfinie());
  EXPECT_FALSE(TypeDuree{kNan}.EstInfinie());
}

TEST(Duree, DivisionEntiere) {
  EXPECT_EQ(TypeDuree::DivisionEntiere(TypeDuree{7.5}, TypeDuree{1}), 7);
  EXPECT_EQ(TypeDuree::DivisionEntiere(TypeDuree{-7.5}, TypeDuree{1}), -8);
  EXPECT_EQ(TypeDuree::DivisionEntiere(TypeDuree{1}, TypeDuree{0}), 2147483647);
  EXPECT_EQ(TypeDuree::DivisionEntiere(TypeDuree{1}, TypeDuree{kNan}), 2147483647);
  EXPECT_EQ(TypeDuree::DivisionEntiere(TypeDuree{1e20}, TypeDuree{1}), 2147483647);
  EXPECT_EQ(TypeDuree::DivisionEntiere(TypeDuree{-1e20}, TypeDuree{1}), -2147483647);
}

TEST(Duree, Unites) {
  // The nearest whole minutes, halves upward on the signed value.
  EXPECT_EQ(Minutes(90.5).EnUnites(1440), 91);
  EXPECT_EQ(Minutes(-90.5).EnUnites(1440), -90);
  EXPECT_EQ(Minutes(90.4).EnUnites(1440), 90);
  EXPECT_DOUBLE_EQ(Minutes(90).EnUnitesReel(1440), 90);
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisUnites(90, 1440).FValeur, 0.0625);
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisUnitesReel(1.5, 24).FValeur, 0.0625);
}

TEST(Duree, CorrespondanceMinutesCentiemes) {
  struct Cas {
    int32_t minutes;
    int32_t centiemes;
  };
  const Cas cas[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {4, 7}, {59, 98}, {60, 100}, {61, 102}, {-1, -2}, {-90, -150}};
  for (const Cas& c : cas) {
    const TypeDuree duree = TypeDuree::DepuisUnites(c.minutes, 1440);
    EXPECT_EQ(duree.NombreCentiemes(), c.centiemes) << c.minutes;
    EXPECT_EQ(duree.MinutesEnCentiemes().EnUnites(2400), c.centiemes) << c.minutes;
    // A hundredth that a whole minute produced comes back as that minute.
    const TypeDuree retour = TypeDuree::DepuisUnites(c.centiemes, 2400).CentiemesEnMinutes();
    EXPECT_TRUE(retour == duree) << c.minutes;
    EXPECT_EQ(retour.EnUnites(1440), c.minutes);
  }
  // Hundredths 0 to 5 of a block come back as 0, 0.8, 1, 2, 2.2 and 3 minutes.
  const double minutesDesCentiemes[] = {0, 0.8, 1, 2, 2.2, 3};
  for (int centiemes = 0; centiemes <= 5; ++centiemes)
    EXPECT_NEAR(TypeDuree::DepuisUnites(centiemes, 2400).CentiemesEnMinutes().EnUnitesReel(1440),
                minutesDesCentiemes[centiemes], 1e-9)
        << centiemes;
  EXPECT_TRUE(TypeDuree{kNan}.MinutesEnCentiemes().EstIndefinie());
  EXPECT_TRUE(TypeDuree{kNan}.CentiemesEnMinutes().EstIndefinie());
  EXPECT_EQ(TypeDuree{400000}.MinutesEnCentiemes().FValeur, 400000);
  EXPECT_EQ(TypeDuree{-300000}.CentiemesEnMinutes().FValeur, -300000);
}

}  // namespace

}  // namespace DureeTest
