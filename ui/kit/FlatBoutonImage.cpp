#include "ui/kit/FlatBoutonImage.h"

#include <QtGui/QPainter>

#include "foundation/DictionnaireExtensions.h"
#include "ui/kit/DessinerObjet.h"
#include "ui/kit/GestionCacheImages.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/TraitementImage.h"

MK_DEFINIR_CLASSE(TMKFlatBoutonImage, TControl, nullptr)

TMKFlatBoutonImage::TMKFlatBoutonImage(TComponent* AOwner) : TControl(AOwner) {
  SetTransparentFond(true);
  SetBounds(0, 0, 16, 16);
}

TMKFlatBoutonImage::~TMKFlatBoutonImage() = default;

void TMKFlatBoutonImage::SetPicture(const TGraphic* AImage) {
  if (AImage == nullptr) {
    FImage.reset();
  } else {
    FImage = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
    FImage->Assign(*AImage);
    // The picture with a pixel of room on each side for the frame.
    SetBounds(Left(), Top(), FImage->Width() + 4, FImage->Height() + 4);
  }
  Invalidate();
}

void TMKFlatBoutonImage::ChargerImage(const Chaine& ANomRessource) {
  if (IPtr<IGestionCacheImages> cache = GetExtensionTypee<IGestionCacheImages>()) {
    // The cache's own picture: copied, it stays the cache's.
    SetPicture(cache->GetImage(ClassesGraphiques::Bitmap(), ANomRessource, false));
    return;
  }
  const std::unique_ptr<TGraphic> image = TTraitementImage::Charger(ClassesGraphiques::Bitmap(), ANomRessource);
  SetPicture(image.get());
}

void TMKFlatBoutonImage::SetDown(bool ADown) {
  if (ADown == FDown) return;
  FDown = ADown;
  if (FDown && FGroupIndex != 0 && Parent() != nullptr)
    for (int32_t i = 0; i < Parent()->ControlCount(); ++i) {
      auto* autre = dynamic_cast<TMKFlatBoutonImage*>(Parent()->Controls(i));
      if (autre != nullptr && autre != this && autre->FGroupIndex == FGroupIndex) autre->SetDown(false);
    }
  Invalidate();
}

void TMKFlatBoutonImage::EntreeSouris() {
  if (FSurvole) return;
  FSurvole = true;
  Invalidate();
  TControl::MouseEnter();
}

void TMKFlatBoutonImage::SortieSouris() {
  if (!FSurvole && !FEnfonce) return;
  FSurvole = false;
  FEnfonce = false;
  Invalidate();
  TControl::MouseLeave();
}

void TMKFlatBoutonImage::PressionSouris() {
  if (!Enabled()) return;
  FEnfonce = true;
  Invalidate();
}

void TMKFlatBoutonImage::RelachementSouris(int32_t AX, int32_t AY) {
  const bool clic = FEnfonce && AX >= 0 && AY >= 0 && AX < Width() && AY < Height();
  FEnfonce = false;
  Invalidate();
  if (clic) Click();
}

void TMKFlatBoutonImage::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (AButton == mbLeft) PressionSouris();
  TControl::MouseDown(AButton, AShift, AX, AY);
}

void TMKFlatBoutonImage::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  // The click itself comes from the control's own press and release.
  if (AButton == mbLeft) {
    FEnfonce = false;
    Invalidate();
  }
  TControl::MouseUp(AButton, AShift, AX, AY);
}

void TMKFlatBoutonImage::MouseEnter() { EntreeSouris(); }

void TMKFlatBoutonImage::MouseLeave() { SortieSouris(); }

void TMKFlatBoutonImage::Click() {
  if (FGroupIndex != 0) SetDown(true);
  TControl::Click();
}

void TMKFlatBoutonImage::Paint(QPainter& APeintre) {
  const QRect zone(0, 0, Width(), Height());
  if (FEnfonce || FDown) APeintre.fillRect(zone, QColor(0, 0, 0, 64));
  if (FImage)
    TMKDessinerObjet::DessinerImage(APeintre, *FImage, (Width() - FImage->Width()) / 2,
                                    (Height() - FImage->Height()) / 2);
  if ((FSurvole || FEnfonce) && Enabled()) {
    APeintre.setPen(QColor(255, 255, 255));
    APeintre.setBrush(Qt::NoBrush);
    APeintre.drawRect(zone.adjusted(0, 0, -1, -1));
  }
}
