#pragma once
// TSplitter: the bar between two aligned controls of a parent, dragged to
// share the room between them. Aligned like the control it sizes (alLeft,
// alRight, alTop or alBottom), 3 pixels across at creation, it sizes the
// visible control aligned the same way right before it (on its left, right,
// top or bottom side), live while it is dragged; the control keeps at least
// MinSize pixels and leaves at least MinSize to the rest of the parent.
// Main thread only.
#include <cstdint>
#include <functional>

#include "ui/kit/Controles.h"

class TSplitter : public TControl {
  MK_CLASSE(TSplitter);

 public:
  explicit TSplitter(TComponent* AOwner);

  int32_t MinSize = 30;
  // After a drag that changed the control's size.
  std::function<void()> OnMoved;

  // The control the splitter sizes now, nil when none is next to it.
  TControl* ControleVoisin() const;

 protected:
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;

 private:
  bool Horizontal() const { return Align() == TAlign::alLeft || Align() == TAlign::alRight; }
  // The mouse's position along the splitter's axis, in the parent.
  int32_t PositionParent(int32_t AX, int32_t AY) const;

  TControl* FControle = nullptr;
  int32_t FDepart = 0;
  int32_t FTailleDepart = 0;
  int32_t FTailleMax = 0;
  bool FDeplace = false;
};
