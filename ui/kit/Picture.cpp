#include "ui/kit/Picture.h"

void TPicture::SetGraphic(const TGraphic* AGraphic) {
  if (AGraphic == nullptr) {
    FGraphic.reset();
  } else if (AGraphic != FGraphic.get()) {
    std::unique_ptr<TGraphic> copie = TTraitementImage::Creer(AGraphic->ClassType());
    copie->Assign(*AGraphic);
    FGraphic = std::move(copie);
  }
  if (OnChange) OnChange();
}
