#pragma once
// TMKSkinSplitter: a splitter that takes the skin's CouleurClaire while the
// mouse is over it and its parent's colour otherwise; black on hover until a
// skin is given. Main thread only.
#include "ui/kit/Skinnable.h"
#include "ui/kit/Splitter.h"

class TMKSkinSplitter : public TSplitter, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinSplitter);

 public:
  explicit TMKSkinSplitter(TComponent* AOwner);
  ~TMKSkinSplitter() override;

  TColor CouleurSurvol() const { return FCouleurSurvol; }

 protected:
  void MouseEnter() override;
  void MouseLeave() override;
  void Paint(QPainter& APeintre) override;
  void ShowingChanged() override;

 private:
  void InitialiserSkin(TMKbsSkinData* ASkinData);

  TColor FCouleurSurvol = 0;
};
