#include "ui/kit/Splitter.h"

#include <algorithm>

MK_DEFINIR_CLASSE(TSplitter, TControl, nullptr)

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner) {
  SetAlign(TAlign::alLeft);
  SetWidth(3);
  SetCursor(TCursor::crSizeWE);
}

TControl* TSplitter::ControleVoisin() const {
  TWinControl* parent = Parent();
  if (parent == nullptr || Align() == TAlign::alNone || Align() == TAlign::alClient) return nullptr;
  for (int32_t i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || c->Align() != Align() || !c->Visible()) continue;
    const TRect r = c->BoundsRect();
    switch (Align()) {
      case TAlign::alLeft:
        if (r.Right == Left()) return c;
        break;
      case TAlign::alRight:
        if (r.Left == Left() + Width()) return c;
        break;
      case TAlign::alTop:
        if (r.Bottom == Top()) return c;
        break;
      case TAlign::alBottom:
        if (r.Top == Top() + Height()) return c;
        break;
      default: break;
    }
  }
  return nullptr;
}

int32_t TSplitter::PositionParent(int32_t AX, int32_t AY) const { return Horizontal() ? Left() + AX : Top() + AY; }

void TSplitter::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  TControl::MouseDown(AButton, AShift, AX, AY);
  if (AButton != mbLeft) return;
  FControle = ControleVoisin();
  FDeplace = false;
  if (FControle == nullptr) return;
  FDepart = PositionParent(AX, AY);
  FTailleDepart = Horizontal() ? FControle->Width() : FControle->Height();
  // The room the aligned controls of that axis leave free, less MinSize,
  // is what the control may take on top of its own size.
  const TWinControl& parent = *Parent();
  int32_t libre = Horizontal() ? parent.ClientWidth() : parent.ClientHeight();
  for (int32_t i = 0; i < parent.ControlCount(); ++i) {
    const TControl* c = parent.Controls(i);
    if (!c->Visible()) continue;
    if (Horizontal() && (c->Align() == TAlign::alLeft || c->Align() == TAlign::alRight)) libre -= c->Width();
    if (!Horizontal() && (c->Align() == TAlign::alTop || c->Align() == TAlign::alBottom)) libre -= c->Height();
  }
  FTailleMax = std::max(MinSize, FTailleDepart + libre - MinSize);
}

void TSplitter::MouseMove(TShiftState AShift, int32_t AX, int32_t AY) {
  TControl::MouseMove(AShift, AX, AY);
  if (FControle == nullptr || !AShift.Contient(ssLeft)) return;
  int32_t ecart = PositionParent(AX, AY) - FDepart;
  if (Align() == TAlign::alRight || Align() == TAlign::alBottom) ecart = -ecart;
  const int32_t taille = std::clamp(FTailleDepart + ecart, MinSize, FTailleMax);
  const int32_t actuelle = Horizontal() ? FControle->Width() : FControle->Height();
  if (taille == actuelle) return;
  // Sizing the control lays the parent out again, the splitter with it.
  if (Horizontal())
    FControle->SetWidth(taille);
  else
    FControle->SetHeight(taille);
  FDeplace = true;
}

void TSplitter::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  TControl::MouseUp(AButton, AShift, AX, AY);
  if (AButton != mbLeft || FControle == nullptr) return;
  FControle = nullptr;
  if (FDeplace && OnMoved) OnMoved();
  FDeplace = false;
}
