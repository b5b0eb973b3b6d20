#include "foundation/Droite2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Droite2DTest {

namespace {

void ExpectPoint(const TPoint2D& APoint, double AX, double AY) {
  EXPECT_NEAR(APoint.X(), AX, 1e-12);
  EXPECT_NEAR(APoint.Y(), AY, 1e-12);
}

TEST(Droite2D, Creation) {
  const TDroite2D vide;
  ExpectPoint(vide.Vecteur(), 0, 0);
  ExpectPoint(vide.Point(), 0, 0);

  const TDroite2D parVecteur(TPoint2D(1, 2), TPoint2D(5, 6), true);
  ExpectPoint(parVecteur.Vecteur(), 1, 2);
  ExpectPoint(parVecteur.Point(), 5, 6);

  const TDroite2D parDeuxPoints(TPoint2D(1, 2), TPoint2D(5, 6), false);
  ExpectPoint(parDeuxPoints.Vecteur(), 4, 4);  // second - first
  ExpectPoint(parDeuxPoints.Point(), 1, 2);

  const TDroite2D copie(parDeuxPoints);
  ExpectPoint(copie.Vecteur(), 4, 4);
  ExpectPoint(copie.Point(), 1, 2);

  TDroite2D d;
  d.Assign(parVecteur);
  ExpectPoint(d.Vecteur(), 1, 2);
  ExpectPoint(d.Point(), 5, 6);
  d.ConstructFrom2Point(TPoint2D(0, 0), TPoint2D(-1, 3));
  ExpectPoint(d.Vecteur(), -1, 3);
  ExpectPoint(d.Point(), 0, 0);
  d.ConstructFromVecteurAndPoint(TPoint2D(7, 8), TPoint2D(9, 10));
  ExpectPoint(d.Vecteur(), 7, 8);
  ExpectPoint(d.Point(), 9, 10);
  EXPECT_EQ(d.ClassName(), u"TDroite2D");
}

TEST(Droite2D, ProprietesCopientEtIgnorentLAbsence) {
  TDroite2D d(TPoint2D(1, 1), TPoint2D(2, 2), true);
  TPoint2D v(3, 0);
  d.SetVecteur(&v);
  v.SetX(99);
  ExpectPoint(d.Vecteur(), 3, 0);  // a copy, not the caller's object
  d.SetVecteur(nullptr);
  d.SetPoint(nullptr);
  ExpectPoint(d.Vecteur(), 3, 0);
  ExpectPoint(d.Point(), 2, 2);
  const TPoint2D p(-1, -1);
  d.SetPoint(&p);
  ExpectPoint(d.Point(), -1, -1);
}

TEST(Droite2D, ConstruireDepuisSesPropresPoints) {
  TDroite2D d(TPoint2D(1, 2), TPoint2D(5, 6), true);
  d.ConstructFrom2Point(d.Point(), d.Vecteur());
  ExpectPoint(d.Vecteur(), -4, -4);
  ExpectPoint(d.Point(), 5, 6);
}

TEST(Droite2D, FormeEquation) {
  struct Cas {
    TPoint2D vecteur, point;
    bool ok;
    double a, b, c;
  };
  const Cas cas[] = {
      {TPoint2D(1, 1), TPoint2D(0, 0), true, 1, -1, 0},
      {TPoint2D(2, 3), TPoint2D(1, 4), true, 3, -2, 2 * 4 - 3 * 1},
      {TPoint2D(0, 1), TPoint2D(4, 0), true, 1, 0, -4},
      {TPoint2D(0, 0), TPoint2D(4, 5), false, 0, 0, 0},
  };
  for (const auto& c : cas) {
    const TDroite2D d(c.vecteur, c.point, true);
    double a = 9, b = 9, cc = 9;
    EXPECT_EQ(d.GetEquationForme(a, b, cc), c.ok);
    EXPECT_DOUBLE_EQ(a, c.a);
    EXPECT_DOUBLE_EQ(b, c.b);
    EXPECT_DOUBLE_EQ(cc, c.c);
  }
}

TEST(Droite2D, CalculerXOuY) {
  const TDroite2D oblique(TPoint2D(0, 1), TPoint2D(2, 5), false);  // y = 2x + 1
  double v = 0;
  EXPECT_TRUE(oblique.CalcYFromX(3, v));
  EXPECT_DOUBLE_EQ(v, 7);
  EXPECT_TRUE(oblique.CalcXFromY(-1, v));
  EXPECT_DOUBLE_EQ(v, -1);

  const TDroite2D verticale(TPoint2D(0, 1), TPoint2D(4, 0), true);
  v = 42;
  EXPECT_FALSE(verticale.CalcYFromX(4, v));
  EXPECT_EQ(v, 42);
  EXPECT_TRUE(verticale.CalcXFromY(10, v));
  EXPECT_DOUBLE_EQ(v, 4);

  const TDroite2D horizontale(TPoint2D(1, 0), TPoint2D(0, 3), true);
  EXPECT_FALSE(horizontale.CalcXFromY(3, v));
  EXPECT_TRUE(horizontale.CalcYFromX(-8, v));
  EXPECT_DOUBLE_EQ(v, 3);

  const TDroite2D nulle;
  EXPECT_FALSE(nulle.CalcXFromY(0, v));
  EXPECT_FALSE(nulle.CalcYFromX(0, v));
}

TEST(Droite2D, OrdonneeALOrigine) {
  double o = 0;
  EXPECT_TRUE(TDroite2D(TPoint2D(1, 2), TPoint2D(1, 3), true).GetOrd0(o));
  EXPECT_DOUBLE_EQ(o, 1);
  EXPECT_TRUE(TDroite2D(TPoint2D(0, 5), TPoint2D(4, 1), true).GetOrd0(o));  // vertical: its x
  EXPECT_DOUBLE_EQ(o, 4);
  o = 42;
  EXPECT_FALSE(TDroite2D().GetOrd0(o));
  EXPECT_EQ(o, 42);
}

TEST(Droite2D, Parallelisme) {
  const TDroite2D d(TPoint2D(1, 1), TPoint2D(0, 0), true);
  EXPECT_TRUE(d.EstParallele(TDroite2D(TPoint2D(3, 3), TPoint2D(5, 0), true)));
  EXPECT_TRUE(d.EstParallele(d));
  EXPECT_FALSE(d.EstParallele(TDroite2D(TPoint2D(-2, -2), TPoint2D(5, 0), true)));  // opposite
  EXPECT_FALSE(d.EstParallele(TDroite2D(TPoint2D(1, 2), TPoint2D(0, 0), true)));
  EXPECT_FALSE(d.EstParallele(TDroite2D()));
  EXPECT_FALSE(TDroite2D().EstParallele(d));
  // A direction too short to be normalised.
  EXPECT_FALSE(d.EstParallele(TDroite2D(TPoint2D(1e-10, 1e-10), TPoint2D(0, 0), true)));
}

TEST(Droite2D, Intersection) {
  const TDroite2D d1(TPoint2D(0, 0), TPoint2D(2, 2), false);  // y = x
  const TDroite2D d2(TPoint2D(0, 2), TPoint2D(2, 0), false);  // y = -x + 2
  TPoint2D pt(9, 9);
  EXPECT_TRUE(d1.GetPointIntersection(d2, pt));
  ExpectPoint(pt, 1, 1);
  EXPECT_TRUE(d2.GetPointIntersection(d1, pt));
  ExpectPoint(pt, 1, 1);

  const TDroite2D verticale(TPoint2D(0, 1), TPoint2D(3, 0), true);
  EXPECT_TRUE(d1.GetPointIntersection(verticale, pt));
  ExpectPoint(pt, 3, 3);

  pt = TPoint2D(9, 9);
  EXPECT_FALSE(d1.GetPointIntersection(TDroite2D(TPoint2D(2, 2), TPoint2D(0, 5), true), pt));
  EXPECT_FALSE(d1.GetPointIntersection(TDroite2D(), pt));
  EXPECT_FALSE(TDroite2D().GetPointIntersection(d1, pt));
  ExpectPoint(pt, 9, 9);
}

TEST(Droite2D, IntersectionDeDirectionsOpposees) {
  // Not reported parallel, yet without a single crossing: no point and no
  // division by a zero determinant, whether the lines are distinct or the same.
  const TDroite2D d(TPoint2D(1, 1), TPoint2D(0, 0), true);
  TPoint2D pt(9, 9);
  EXPECT_FALSE(d.GetPointIntersection(TDroite2D(TPoint2D(-1, -1), TPoint2D(0, 5), true), pt));
  EXPECT_FALSE(d.GetPointIntersection(TDroite2D(TPoint2D(-3, -3), TPoint2D(2, 2), true), pt));
  ExpectPoint(pt, 9, 9);
}

TEST(Droite2D, VecteurNormal) {
  const TDroite2D d(TPoint2D(3, 4), TPoint2D(1, 1), true);
  TPoint2D n;
  EXPECT_TRUE(d.GetVecteurNormal(&n, false));
  ExpectPoint(n, 4, -3);
  EXPECT_TRUE(d.GetVecteurNormal(&n, true));
  ExpectPoint(n, 0.8, -0.6);
  EXPECT_FALSE(d.GetVecteurNormal(nullptr, true));
  EXPECT_FALSE(TDroite2D().GetVecteurNormal(&n, true));
}

TEST(Droite2D, AppartenanceDUnPoint) {
  const TDroite2D d(TPoint2D(0, 1), TPoint2D(2, 5), false);  // y = 2x + 1
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(0, 1)));
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(-3, -5)));
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(1, 3 + 1e-10)));
  EXPECT_FALSE(d.IsPointBelongTo(TPoint2D(1, 3 + 1e-6)));
  EXPECT_FALSE(TDroite2D().IsPointBelongTo(TPoint2D(0, 0)));
}

TEST(Droite2D, DistanceDUnPoint) {
  const TDroite2D d(TPoint2D(0, 0), TPoint2D(2, 2), false);
  double distance = 0;
  TPoint2D pied;
  EXPECT_TRUE(d.DistancePoint(TPoint2D(2, 0), distance, &pied));
  EXPECT_NEAR(distance, std::sqrt(2.0), 1e-12);
  ExpectPoint(pied, 1, 1);
  EXPECT_TRUE(d.DistancePoint(TPoint2D(2, 0), distance, nullptr));
  EXPECT_NEAR(distance, std::sqrt(2.0), 1e-12);

  EXPECT_TRUE(d.DistancePoint(TPoint2D(3, 3), distance, &pied));  // on the line
  EXPECT_NEAR(distance, 0, 1e-12);
  ExpectPoint(pied, 3, 3);

  const TDroite2D horizontale(TPoint2D(1, 0), TPoint2D(0, -2), true);
  EXPECT_TRUE(horizontale.DistancePoint(TPoint2D(5, 3), distance, &pied));
  EXPECT_NEAR(distance, 5, 1e-12);
  ExpectPoint(pied, 5, -2);

  distance = 42;
  EXPECT_FALSE(TDroite2D().DistancePoint(TPoint2D(1, 1), distance, &pied));
  EXPECT_EQ(distance, 42);
}

}  // namespace

}  // namespace Droite2DTest
