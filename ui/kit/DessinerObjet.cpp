#include "ui/kit/DessinerObjet.h"

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

#include <algorithm>

#include "ui/kit/Controles.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/TraitementImage.h"

void TMKDessinerObjet::DrawGradient(QPainter& ACanvas, const TRect& ARect, int32_t AIndexMax,
                                    const std::vector<TColor>& ACouleurs, bool AHorizontal) {
  const int32_t n = std::min<int32_t>(AIndexMax, static_cast<int32_t>(ACouleurs.size()) - 1);
  if (n < 0) return;
  const QRect zone(0, 0, ARect.Width(), ARect.Height());
  if (n == 0) {
    ACanvas.fillRect(zone, QtKit::CouleurQt(ACouleurs[0]));
    return;
  }
  // The gradient runs from the first pixel's centre to the last one's, so
  // that both ends show their colour exactly.
  QLinearGradient degrade(0.5, 0.5, AHorizontal ? zone.width() - 0.5 : 0.5, AHorizontal ? 0.5 : zone.height() - 0.5);
  for (int32_t i = 0; i <= n; ++i) degrade.setColorAt(static_cast<double>(i) / n, QtKit::CouleurQt(ACouleurs[i]));
  ACanvas.fillRect(zone, degrade);
}

void TMKDessinerObjet::DoTrans(const TControl& AControle, QPainter& ACanvas) {
  if (AControle.Parent() == nullptr) return;
  ACanvas.fillRect(QRect(0, 0, AControle.Width(), AControle.Height()), QtKit::CouleurQt(AControle.Parent()->Color()));
}

int32_t TMKRetaillageObjet::LargeurTexteSelonPolice(const Chaine& ATexte, const TFont& APolice) {
  return LargeurTexte(APolice, ATexte);
}

namespace {

// The kit's pictures are transparent where they are fuchsia.
QImage ImageTransparente(const TBitmap& AImage) {
  QImage image = ImageQt::DepuisBitmap(AImage);
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] & 0xFFFFFFu) == 0xFF00FFu) ligne[x] = 0;
  }
  return image;
}

}  // namespace

void TMKDessinerObjet::DessinerImage(QPainter& ACanvas, const TGraphic& AImage, int32_t AX, int32_t AY) {
  if (AImage.Empty()) return;
  ACanvas.drawImage(AX, AY, ImageTransparente(AImage.Image()));
}

void TMKDessinerObjet::DessinerImage(QPainter& ACanvas, const TBitmap& AImage, const TRect& ARect) {
  if (AImage.Empty()) return;
  ACanvas.setRenderHint(QPainter::SmoothPixmapTransform);
  ACanvas.drawImage(QtKit::RectQt(ARect), ImageTransparente(AImage));
}
