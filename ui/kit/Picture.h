#pragma once
// TPicture: a picture a control owns (a bullet, a button's image): it holds
// one graphic of any of the kit's classes, or none, and tells its owner of
// every change. Main thread only.
#include <functional>
#include <memory>

#include "ui/kit/TraitementImage.h"

class TPicture {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // Nil when the picture is empty.
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Copies AGraphic (a graphic of the same class), or empties the picture
  // for nil.
  void SetGraphic(const TGraphic* AGraphic);
  // Copies the other picture's graphic.
  void Assign(const TPicture& APicture) { SetGraphic(APicture.Graphic()); }
  int32_t Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int32_t Height() const { return FGraphic ? FGraphic->Height() : 0; }

  // Called after each change; an owner that rebuilds the picture itself
  // leaves it empty.
  std::function<void()> OnChange;

 private:
  std::unique_ptr<TGraphic> FGraphic;
};
