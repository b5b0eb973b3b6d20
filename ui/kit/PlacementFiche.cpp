#include "ui/kit/PlacementFiche.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include "ui/kit/Fiche.h"
#include "ui/kit/QtKit.h"

namespace {

// A screen of the usual size when Qt gives none.
constexpr TRect kEcranParDefaut{0, 0, 1024, 768};

}  // namespace

Chaine TPlacementFiche::NomClasse() const { return FFiche.ClassName(); }

bool TPlacementFiche::LirePlacement(bool& AMaximisee, TRect& APositionNormale) const {
  const QWidget* w = FFiche.Widget();
  AMaximisee = w->isMaximized();
  const QRect r = AMaximisee ? w->normalGeometry() : w->geometry();
  if (!r.isValid()) return false;
  APositionNormale = QtKit::DepuisRectQt(r);
  return true;
}

void TPlacementFiche::AppliquerPlacement(bool AMaximisee, const TRect& APositionNormale) {
  FFiche.SetBounds(APositionNormale.Left, APositionNormale.Top, APositionNormale.Width(), APositionNormale.Height());
  if (AMaximisee) FFiche.Widget()->showMaximized();
}

TRect TPlacementFiche::Limites() const { return FFiche.BoundsRect(); }

void TPlacementFiche::Deplacer(int32_t ALeft, int32_t ATop) {
  FFiche.SetBounds(ALeft, ATop, FFiche.Width(), FFiche.Height());
}

TRect TPlacementFiche::Ecran() const {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return kEcranParDefaut;
  const QRect r = ecran->geometry();
  return {0, 0, r.width(), r.height()};
}

TRect TPlacementFiche::Bureau() const {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return kEcranParDefaut;
  return QtKit::DepuisRectQt(ecran->virtualGeometry());
}

bool TPlacementFiche::LimitesFichePrincipale(TRect& ALimites) const {
  TCustomForm* principale = TCustomForm::FichePrincipale();
  if (principale == nullptr || principale == &FFiche) return false;
  ALimites = principale->BoundsRect();
  return true;
}

bool TPlacementFiche::LimitesFicheProprietaire(TRect& ALimites) const {
  auto* proprietaire = dynamic_cast<TCustomForm*>(FFiche.Owner());
  if (proprietaire == nullptr) return false;
  ALimites = proprietaire->BoundsRect();
  return true;
}
