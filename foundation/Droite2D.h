#pragma once
// A line of the plane, kept as a direction vector and one of its points, for
// the piecewise-linear colour curves. Its equation form is A x + B y + C = 0
// with A = Vy, B = -Vx, C = Vx Py - Vy Px. Tolerances are absolute, 1e-9.
#include "foundation/Point2D.h"

class TDroite2D : public TObject {
  MK_CLASSE(TDroite2D);

 public:
  // Direction and point (0, 0).
  TDroite2D();
  // AEstVecteur: the line of direction AVecteur through APoint; otherwise
  // the line through the points AVecteur (first) and APoint (second).
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);
  TDroite2D(const TDroite2D& ADroite);
  TDroite2D& operator=(const TDroite2D& ADroite);

  // The line's own direction and point; the setters copy the given object
  // and ignore a missing one.
  const TPoint2D& Vecteur() const { return FVecteur; }
  TPoint2D& Vecteur() { return FVecteur; }
  void SetVecteur(const TPoint2D* AValeur);
  const TPoint2D& Point() const { return FPoint; }
  TPoint2D& Point() { return FPoint; }
  void SetPoint(const TPoint2D* AValeur);

  void Assign(const TDroite2D& ADroite);
  // Direction ASecond - APremier, point APremier.
  void ConstructFrom2Point(const TPoint2D& APremier, const TPoint2D& ASecond);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& APoint);

  // False, with 0, 0, 0, for the null direction.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  // False when the line has no equation or A is exactly 0 (a horizontal line).
  bool CalcXFromY(double AY, double& AX) const;
  // False when the line has no equation or B is exactly 0 (a vertical line).
  bool CalcYFromX(double AX, double& AY) const;
  // y at x = 0; for a vertical line, its x. False for the null direction.
  bool GetOrd0(double& AOrd0) const;
  // True when both normalised directions are equal: lines of opposite
  // directions are not reported parallel.
  bool EstParallele(const TDroite2D& ADroite) const;
  // False for a null direction and for two lines of the same direction,
  // either way round (no single crossing); otherwise APt receives the
  // crossing.
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  // |A x + B y + C| <= 1e-9. False for the null direction.
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  // The distance from APoint to the line and, when APtOnDroite is given,
  // the foot of the perpendicular. False for the null direction.
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};
