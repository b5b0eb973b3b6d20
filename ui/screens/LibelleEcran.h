#pragma once
// TLibelleEcran: the screens' static text: its caption on one line, left
// aligned and centred in its height, in its font, over its parent's
// background. Main thread only.
#include "ui/kit/Controles.h"

class TLibelleEcran : public TControl {
  MK_CLASSE(TLibelleEcran);

 public:
  explicit TLibelleEcran(TComponent* AOwner);

 protected:
  void Paint(QPainter& APeintre) override;
  void CaptionChanged() override { Invalidate(); }
  void FontChanged() override { Invalidate(); }
};
