#include "ui/kit/ImageQt.h"

#include <QtGui/QImage>

#include "platform/Bitmap.h"

namespace ImageQt {

void VersBitmap(const QImage& AImage, TBitmap& ABitmap) {
  const QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
  ABitmap.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ABitmap.SetPixel(x, y, ligne[x]);
  }
}

QImage DepuisBitmap(const TBitmap& ABitmap) {
  QImage image(ABitmap.Width(), ABitmap.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < ABitmap.Height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < ABitmap.Width(); ++x) ligne[x] = ABitmap.GetPixel(x, y);
  }
  return image;
}

}  // namespace ImageQt
