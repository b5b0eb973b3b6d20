#pragma once
// Between the kit's pixels (TBitmap, 0xAARRGGBB) and Qt's images, for the
// kit's units that draw or decode with Qt. Only forward declarations here.
class QImage;
class TBitmap;

namespace ImageQt {
// ABitmap takes the size and pixels of AImage (converted to 32-bit ARGB).
void VersBitmap(const QImage& AImage, TBitmap& ABitmap);
// A 32-bit ARGB image of the bitmap's pixels.
QImage DepuisBitmap(const TBitmap& ABitmap);
}  // namespace ImageQt
