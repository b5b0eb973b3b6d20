#pragma once
// A point of the plane, which is also a vector, for the piecewise-linear
// colour curves with which the screens recolour their bitmaps. Equality of
// coordinates allows an absolute tolerance of 1e-9.
#include <memory>

#include "platform/Classe.h"

// Two coordinates closer than this are the same; a vector shorter than this
// has no direction.
inline constexpr double cTolerance2D = 1e-9;

class TPoint2D : public TObject {
  MK_CLASSE(TPoint2D);

 public:
  TPoint2D();
  TPoint2D(const TPoint2D& APoint);
  TPoint2D(double AX, double AY);
  TPoint2D& operator=(const TPoint2D& APoint);

  double X() const { return FCoord[0]; }
  double Y() const { return FCoord[1]; }
  void SetX(double AValeur) { FCoord[0] = AValeur; }
  void SetY(double AValeur) { FCoord[1] = AValeur; }

  void Assign(const TPoint2D& APoint);
  // New points, owned by the caller: self + APoint, self - APoint.
  std::unique_ptr<TPoint2D> Plus(const TPoint2D& APoint) const;
  std::unique_ptr<TPoint2D> Moins(const TPoint2D& APoint) const;
  void PlusEgale(const TPoint2D& APoint);
  void MoinsEgale(const TPoint2D& APoint);
  double ProduitScalaire(const TPoint2D& APoint) const;
  std::unique_ptr<TPoint2D> Multiplie(double AFacteur) const;
  void MultiplieEgale(double AFacteur);
  // A factor of exactly 0 changes nothing: the new point is then a copy.
  std::unique_ptr<TPoint2D> Divise(double AFacteur) const;
  void DiviseEgale(double AFacteur);
  // Both coordinates within 1e-9.
  bool EstEgalA(const TPoint2D& APoint) const;
  void SetNull();
  // Both coordinates exactly 0.
  bool EstVecteurNul() const;
  // False for the null vector or a missing output; otherwise the output
  // becomes (Y, -X), of length 1 when ANorme is set.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  // False for the null vector or a missing output; otherwise the output
  // becomes this vector turned by AAngle radians.
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
  // The length, without intermediate overflow.
  double Norme() const;
  // False, the vector unchanged, when its length is within 1e-9 of 0.
  bool Normalise();

  static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y);
  static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2);

 private:
  double FCoord[2];
};
