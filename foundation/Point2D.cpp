#include "foundation/Point2D.h"

#include <cmath>

namespace {

TObject* CreerPoint2D() { return new TPoint2D(); }

}  // namespace

MK_DEFINIR_CLASSE(TPoint2D, TObject, CreerPoint2D)

TPoint2D::TPoint2D() : FCoord{0, 0} {}

TPoint2D::TPoint2D(const TPoint2D& APoint) : TObject(), FCoord{APoint.FCoord[0], APoint.FCoord[1]} {}

TPoint2D::TPoint2D(double AX, double AY) : FCoord{AX, AY} {}

TPoint2D& TPoint2D::operator=(const TPoint2D& APoint) {
  Assign(APoint);
  return *this;
}

void TPoint2D::Assign(const TPoint2D& APoint) {
  FCoord[0] = APoint.FCoord[0];
  FCoord[1] = APoint.FCoord[1];
}

std::unique_ptr<TPoint2D> TPoint2D::Plus(const TPoint2D& APoint) const {
  auto resultat = std::make_unique<TPoint2D>(*this);
  resultat->PlusEgale(APoint);
  return resultat;
}

std::unique_ptr<TPoint2D> TPoint2D::Moins(const TPoint2D& APoint) const {
  auto resultat = std::make_unique<TPoint2D>(*this);
  resultat->MoinsEgale(APoint);
  return resultat;
}

void TPoint2D::PlusEgale(const TPoint2D& APoint) {
  FCoord[0] += APoint.FCoord[0];
  FCoord[1] += APoint.FCoord[1];
}

void TPoint2D::MoinsEgale(const TPoint2D& APoint) {
  FCoord[0] -= APoint.FCoord[0];
  FCoord[1] -= APoint.FCoord[1];
}

double TPoint2D::ProduitScalaire(const TPoint2D& APoint) const {
  return FCoord[0] * APoint.FCoord[0] + FCoord[1] * APoint.FCoord[1];
}

std::unique_ptr<TPoint2D> TPoint2D::Multiplie(double AFacteur) const {
  auto resultat = std::make_unique<TPoint2D>(*this);
  resultat->MultiplieEgale(AFacteur);
  return resultat;
}

void TPoint2D::MultiplieEgale(double AFacteur) {
  FCoord[0] *= AFacteur;
  FCoord[1] *= AFacteur;
}

std::unique_ptr<TPoint2D> TPoint2D::Divise(double AFacteur) const {
  auto resultat = std::make_unique<TPoint2D>(*this);
  resultat->DiviseEgale(AFacteur);
  return resultat;
}

void TPoint2D::DiviseEgale(double AFacteur) {
  if (AFacteur == 0) return;
  FCoord[0] /= AFacteur;
  FCoord[1] /= AFacteur;
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const {
  return std::fabs(FCoord[0] - APoint.FCoord[0]) <= cTolerance2D &&
         std::fabs(FCoord[1] - APoint.FCoord[1]) <= cTolerance2D;
}

void TPoint2D::SetNull() {
  FCoord[0] = 0;
  FCoord[1] = 0;
}

bool TPoint2D::EstVecteurNul() const { return FCoord[0] == 0 && FCoord[1] == 0; }

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (AVecteurNormal == nullptr || EstVecteurNul()) return false;
  // Read both coordinates before writing: the output may be this vector.
  const double x = FCoord[0];
  const double y = FCoord[1];
  AVecteurNormal->FCoord[0] = y;
  AVecteurNormal->FCoord[1] = -x;
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (AVecteurRotated == nullptr || EstVecteurNul()) return false;
  const double x = FCoord[0];
  const double y = FCoord[1];
  const double c = std::cos(AAngle);
  const double s = std::sin(AAngle);
  AVecteurRotated->FCoord[0] = c * x - s * y;
  AVecteurRotated->FCoord[1] = s * x + c * y;
  return true;
}

double TPoint2D::Norme() const { return std::hypot(FCoord[0], FCoord[1]); }

bool TPoint2D::Normalise() {
  const double norme = Norme();
  if (std::fabs(norme) <= cTolerance2D) return false;
  FCoord[0] /= norme;
  FCoord[1] /= norme;
  return true;
}

double TPoint2D::Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
  return AVct1x * AVct2y - AVct1y * AVct2x;
}

double TPoint2D::Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2) {
  return Determinant(AVect1.X(), AVect1.Y(), AVect2.X(), AVect2.Y());
}
