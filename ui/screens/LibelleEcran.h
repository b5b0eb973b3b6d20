#pragma once
// TLibelleEcran: the screens' static text: its caption on one line, left
// aligned and centred in its height, in its font, over its parent's
// background. Main thread only.
#include <cstdint>

#include "ui/kit/Controles.h"

class TLibelleEcran : public TControl {
  MK_CLASSE(TLibelleEcran);

 public:
  explicit TLibelleEcran(TComponent* AOwner);

 protected:
  void Paint(QPainter& APeintre) override;
  void CaptionChanged() override { Invalidate(); }
  void FontChanged() override { Invalidate(); }
  // Draws the caption in the font over the whole control, placed by
  // AAlignement (Qt's alignment and text flags).
  void PeindreCaption(QPainter& APeintre, int32_t AAlignement);
};

// A static text of the screens on as many lines as its width needs, from
// its top.
class TLibelleEcranMultiligne : public TLibelleEcran {
 public:
  using TLibelleEcran::TLibelleEcran;

 protected:
  void Paint(QPainter& APeintre) override;
};
