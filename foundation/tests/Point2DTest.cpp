#include "foundation/Point2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Point2DTest {

namespace {

void ExpectPoint(const TPoint2D& APoint, double AX, double AY) {
  EXPECT_NEAR(APoint.X(), AX, 1e-12);
  EXPECT_NEAR(APoint.Y(), AY, 1e-12);
}

TEST(Point2D, Creation) {
  ExpectPoint(TPoint2D(), 0, 0);
  const TPoint2D p(3, -4);
  ExpectPoint(p, 3, -4);
  const TPoint2D copie(p);
  ExpectPoint(copie, 3, -4);
  TPoint2D q;
  q.Assign(p);
  ExpectPoint(q, 3, -4);
  q.SetX(7);
  q.SetY(8);
  ExpectPoint(q, 7, 8);
  ExpectPoint(p, 3, -4);
  EXPECT_EQ(p.ClassName(), u"TPoint2D");
  TObject* cree = TPoint2D::StaticClass()->Creer();
  ExpectPoint(*static_cast<TPoint2D*>(cree), 0, 0);
  delete cree;
}

TEST(Point2D, OperationsDeVecteurs) {
  const TPoint2D a(1, 2);
  const TPoint2D b(4, -6);
  ExpectPoint(*a.Plus(b), 5, -4);
  ExpectPoint(*a.Moins(b), -3, 8);  // self - APoint
  ExpectPoint(*a.Multiplie(2.5), 2.5, 5);
  ExpectPoint(*b.Divise(2), 2, -3);
  EXPECT_DOUBLE_EQ(a.ProduitScalaire(b), 4 - 12);
  ExpectPoint(a, 1, 2);  // the new-point forms leave the operand alone

  TPoint2D c(a);
  c.PlusEgale(b);
  ExpectPoint(c, 5, -4);
  c.MoinsEgale(b);
  ExpectPoint(c, 1, 2);
  c.MultiplieEgale(-3);
  ExpectPoint(c, -3, -6);
  c.DiviseEgale(3);
  ExpectPoint(c, -1, -2);
}

TEST(Point2D, DiviserParZeroNeChangeRien) {
  const TPoint2D a(1.5, -2);
  const auto copie = a.Divise(0);
  ExpectPoint(*copie, 1.5, -2);
  EXPECT_NE(copie.get(), &a);
  TPoint2D b(a);
  b.DiviseEgale(0);
  ExpectPoint(b, 1.5, -2);
  b.DiviseEgale(-0.0);
  ExpectPoint(b, 1.5, -2);
}

TEST(Point2D, EgaliteATolerance) {
  struct Cas {
    double dx, dy;
    bool egal;
  };
  const Cas cas[] = {
      {0, 0, true}, {1e-10, -1e-10, true}, {9e-10, 0, true}, {2e-9, 0, false}, {0, -2e-9, false},
  };
  const TPoint2D base(10, 20);
  for (const auto& c : cas) {
    EXPECT_EQ(base.EstEgalA(TPoint2D(10 + c.dx, 20 + c.dy)), c.egal) << c.dx << " " << c.dy;
    EXPECT_EQ(TPoint2D(10 + c.dx, 20 + c.dy).EstEgalA(base), c.egal) << c.dx << " " << c.dy;
  }
}

TEST(Point2D, VecteurNul) {
  TPoint2D p(3, 4);
  EXPECT_FALSE(p.EstVecteurNul());
  EXPECT_FALSE(TPoint2D(1e-300, 0).EstVecteurNul());  // exactly 0 only
  p.SetNull();
  ExpectPoint(p, 0, 0);
  EXPECT_TRUE(p.EstVecteurNul());
}

TEST(Point2D, VecteurNormal) {
  const TPoint2D v(3, 4);
  TPoint2D n(9, 9);
  EXPECT_TRUE(v.GetVecteurNormal(&n, false));
  ExpectPoint(n, 4, -3);
  EXPECT_TRUE(v.GetVecteurNormal(&n, true));
  ExpectPoint(n, 0.8, -0.6);
  EXPECT_FALSE(v.GetVecteurNormal(nullptr, true));

  TPoint2D sortie(9, 9);
  EXPECT_FALSE(TPoint2D().GetVecteurNormal(&sortie, true));
  ExpectPoint(sortie, 9, 9);

  TPoint2D memeObjet(1, 2);  // the output may be the vector itself
  EXPECT_TRUE(memeObjet.GetVecteurNormal(&memeObjet, false));
  ExpectPoint(memeObjet, 2, -1);
}

TEST(Point2D, VecteurTourne) {
  const TPoint2D v(1, 0);
  TPoint2D r;
  EXPECT_TRUE(v.GetVecteurRotated(&r, std::numbers::pi / 2));
  ExpectPoint(r, 0, 1);
  EXPECT_TRUE(TPoint2D(1, 1).GetVecteurRotated(&r, std::numbers::pi));
  ExpectPoint(r, -1, -1);
  EXPECT_TRUE(TPoint2D(2, 0).GetVecteurRotated(&r, -std::numbers::pi / 4));
  ExpectPoint(r, std::sqrt(2.0), -std::sqrt(2.0));
  EXPECT_FALSE(v.GetVecteurRotated(nullptr, 1));
  TPoint2D sortie(9, 9);
  EXPECT_FALSE(TPoint2D().GetVecteurRotated(&sortie, 1));
  ExpectPoint(sortie, 9, 9);
  TPoint2D memeObjet(0, 1);
  EXPECT_TRUE(memeObjet.GetVecteurRotated(&memeObjet, std::numbers::pi / 2));
  ExpectPoint(memeObjet, -1, 0);
}

TEST(Point2D, NormeEtNormalisation) {
  EXPECT_DOUBLE_EQ(TPoint2D(3, 4).Norme(), 5);
  EXPECT_DOUBLE_EQ(TPoint2D(-3, -4).Norme(), 5);
  EXPECT_DOUBLE_EQ(TPoint2D(1e200, 1e200).Norme(), std::sqrt(2.0) * 1e200);  // no overflow
  EXPECT_DOUBLE_EQ(TPoint2D(3e-200, 4e-200).Norme(), 5e-200);                // no underflow

  TPoint2D v(3, 4);
  EXPECT_TRUE(v.Normalise());
  ExpectPoint(v, 0.6, 0.8);
  TPoint2D petit(1e-10, 0);
  EXPECT_FALSE(petit.Normalise());
  EXPECT_EQ(petit.X(), 1e-10);
  EXPECT_EQ(petit.Y(), 0);
  TPoint2D nul;
  EXPECT_FALSE(nul.Normalise());
  TPoint2D limite(2e-9, 0);
  EXPECT_TRUE(limite.Normalise());
  ExpectPoint(limite, 1, 0);
}

TEST(Point2D, Determinant) {
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(1, 2, 3, 4), 1 * 4 - 2 * 3);
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(TPoint2D(1, 2), TPoint2D(3, 4)), -2);
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(TPoint2D(2, 4), TPoint2D(1, 2)), 0);
}

}  // namespace

}  // namespace Point2DTest
