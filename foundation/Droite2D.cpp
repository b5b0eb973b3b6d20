#include "foundation/Droite2D.h"

#include <cmath>

namespace {

TObject* CreerDroite2D() { return new TDroite2D(); }

}  // namespace

MK_DEFINIR_CLASSE(TDroite2D, TObject, CreerDroite2D)

TDroite2D::TDroite2D() = default;

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

TDroite2D::TDroite2D(const TDroite2D& ADroite)
    : TObject(), FVecteur(ADroite.FVecteur), FPoint(ADroite.FPoint) {}

TDroite2D& TDroite2D::operator=(const TDroite2D& ADroite) {
  Assign(ADroite);
  return *this;
}

void TDroite2D::SetVecteur(const TPoint2D* AValeur) {
  if (AValeur != nullptr) FVecteur.Assign(*AValeur);
}

void TDroite2D::SetPoint(const TPoint2D* AValeur) {
  if (AValeur != nullptr) FPoint.Assign(*AValeur);
}

void TDroite2D::Assign(const TDroite2D& ADroite) {
  FVecteur.Assign(ADroite.FVecteur);
  FPoint.Assign(ADroite.FPoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& APremier, const TPoint2D& ASecond) {
  // Computed before any write: APremier or ASecond may be this line's own.
  const TPoint2D direction(ASecond.X() - APremier.X(), ASecond.Y() - APremier.Y());
  const TPoint2D point(APremier);
  FVecteur.Assign(direction);
  FPoint.Assign(point);
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& APoint) {
  FVecteur.Assign(AVecteur);
  FPoint.Assign(APoint);
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
  if (FVecteur.EstVecteurNul()) {
    AA = 0;
    AB = 0;
    AC = 0;
    return false;
  }
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c) || a == 0) return false;
  AX = -(b * AY + c) / a;
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c) || b == 0) return false;
  AY = -(a * AX + c) / b;
  return true;
}

bool TDroite2D::GetOrd0(double& AOrd0) const {
  if (FVecteur.EstVecteurNul()) return false;
  if (FVecteur.X() != 0)
    AOrd0 = FPoint.Y() - FVecteur.Y() / FVecteur.X() * FPoint.X();
  else
    AOrd0 = FPoint.X();
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul()) return false;
  TPoint2D v1(FVecteur);
  TPoint2D v2(ADroite.FVecteur);
  if (!v1.Normalise() || !v2.Normalise()) return false;
  return v1.EstEgalA(v2);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite))
    return false;
  // Lines of opposite directions are parallel too, though EstParallele does
  // not say so: they have no single crossing, and Cramer's rule would divide
  // by a zero determinant.
  TDroite2D oppose(ADroite);
  oppose.FVecteur.MultiplieEgale(-1);
  if (EstParallele(oppose)) return false;
  double a1, b1, c1, a2, b2, c2;
  GetEquationForme(a1, b1, c1);
  ADroite.GetEquationForme(a2, b2, c2);
  const double d = a1 * b2 - a2 * b1;
  if (d == 0) return false;
  APt.SetX((b1 * c2 - c1 * b2) / d);
  APt.SetY((a2 * c1 - a1 * c2) / d);
  return true;
}

bool TDroite2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c)) return false;
  return std::fabs(a * APoint.X() + b * APoint.Y() + c) <= cTolerance2D;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
  TPoint2D normale;
  if (!GetVecteurNormal(&normale, true)) return false;
  const TDroite2D perpendiculaire(normale, APoint, true);
  TPoint2D pied;
  if (!GetPointIntersection(perpendiculaire, pied)) return false;
  ADistance = pied.Moins(APoint)->Norme();
  if (APtOnDroite != nullptr) APtOnDroite->Assign(pied);
  return true;
}
