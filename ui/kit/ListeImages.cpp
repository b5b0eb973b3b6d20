#include "ui/kit/ListeImages.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>

#include "ui/kit/ImageQt.h"

MK_DEFINIR_CLASSE(TImageList, TComponent, nullptr)

namespace {

// 0xAARRGGBB of a TColor, opaque.
uint32_t PixelDeListe(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The grey of a disabled picture, as the window system greys a command's
// image.
constexpr uint32_t cPixelInactif = 0xFF808080u;

}  // namespace

TImageList::TImageList(TComponent* AOwner, int32_t AWidth, int32_t AHeight)
    : TComponent(AOwner), FLargeur(AWidth), FHauteur(AHeight) {}

int32_t TImageList::AddMasked(const TBitmap& AImage, TColor AMasque) {
  const uint32_t masque = PixelDeListe(AMasque) & 0xFFFFFFu;
  TBitmap image;
  image.SetSize(FLargeur, FHauteur);
  for (int32_t y = 0; y < std::min(FHauteur, AImage.Height()); ++y)
    for (int32_t x = 0; x < std::min(FLargeur, AImage.Width()); ++x) {
      const uint32_t p = AImage.GetPixel(x, y);
      if ((p >> 24) != 0 && (p & 0xFFFFFFu) != masque) image.SetPixel(x, y, p | 0xFF000000u);
    }
  FImages.push_back(std::move(image));
  return Count() - 1;
}

const TBitmap& TImageList::Image(int32_t AIndex) const {
  static const TBitmap vide;
  if (AIndex < 0 || AIndex >= Count()) return vide;
  return FImages[static_cast<size_t>(AIndex)];
}

void TImageList::Draw(QPainter& ACanvas, int32_t AX, int32_t AY, int32_t AIndex, bool AEnabled) const {
  if (AIndex < 0 || AIndex >= Count()) return;
  QImage image = ImageQt::DepuisBitmap(FImages[static_cast<size_t>(AIndex)]);
  if (!AEnabled)
    for (int y = 0; y < image.height(); ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(ligne[x]) != 0) ligne[x] = cPixelInactif;
    }
  ACanvas.drawImage(AX, AY, image);
}
