#pragma once
// TImageList: pictures of one size kept in a list, as menus and buttons
// draw them by number. A picture is added with the colour that stands for
// its transparent pixels; drawing leaves those out, and a disabled drawing
// greys the others. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"

class QPainter;

class TImageList : public TComponent {
  MK_CLASSE(TImageList);

 public:
  explicit TImageList(TComponent* AOwner, int32_t AWidth = 16, int32_t AHeight = 16);

  int32_t Width() const { return FLargeur; }
  int32_t Height() const { return FHauteur; }
  int32_t Count() const { return static_cast<int32_t>(FImages.size()); }
  // Adds the picture, its pixels of AMasque transparent; a picture of
  // another size is copied into the top-left corner of an image of the
  // list's size (the rest transparent). Answers its number.
  int32_t AddMasked(const TBitmap& AImage, TColor AMasque);
  // The picture of that number (transparent pixels with a zero alpha);
  // an empty bitmap for a number outside the list.
  const TBitmap& Image(int32_t AIndex) const;
  // Draws the picture with its top-left corner at (AX, AY); disabled, its
  // pixels grey. Nothing for a number outside the list.
  void Draw(QPainter& ACanvas, int32_t AX, int32_t AY, int32_t AIndex, bool AEnabled = true) const;
  void Clear() { FImages.clear(); }

 private:
  int32_t FLargeur;
  int32_t FHauteur;
  std::vector<TBitmap> FImages;
};
