#pragma once
// TMKPopupMenu: the kit's popup menu, owner-drawn in the colours the skin
// manager gives it: a side bar, the item background (a gradient from Color
// to EndGradientColor when Degrade), the selection and the separators.
#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"

class TMKPopupMenu : public TComponent {
  MK_CLASSE(TMKPopupMenu);

 public:
  explicit TMKPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

  TColor BarColor = 0xB3B3B3;
  int32_t BarWidth = 0;
  TColor Color = 0xF2F2F2;
  TColor EndGradientColor = 0xF2F2F2;
  TColor SeparatorColor = 0x737373;
  TColor SelectedBorderColor = 0xB3B3B3;
  TColor SelectedColor = 0x737373;
  bool Degrade = false;
};
