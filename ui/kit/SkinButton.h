#pragma once
// TMKbsSkinButton: the kit's skinned push button. Drawn from the colour set
// of its skin data (the kit's default set "Souris" until it has one): the
// skin pack's button elements are not readable here, so the element name is
// kept for the skins that would have one. A mouse button pressed on it first
// tells the input-control service (I_Saisies), so that a pending input is
// validated before the button acts. With a GroupIndex, a click leaves it
// down and raises the other buttons of its parent with the same index.
// Main thread only.
#include <cstdint>
#include <memory>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class QPainter;
class TBitmap;
class TMKbsSkinData;

class TMKbsSkinButton : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKbsSkinButton);

 public:
  explicit TMKbsSkinButton(TComponent* AOwner);
  ~TMKbsSkinButton() override;

  // The skin pack's element the button would be drawn from.
  Chaine SkinDataName = u"button";

  // The glyph: NumGlyphs pictures side by side (up, disabled, pressed,
  // down), drawn left of the caption, Spacing pixels from it.
  const TBitmap& Glyph() const;
  void SetGlyph(const TBitmap& AGlyph);
  int32_t NumGlyphs() const { return FNumGlyphs; }
  // From 1 to 4; other values are brought into that range.
  void SetNumGlyphs(int32_t ANumGlyphs);
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t ASpacing);

  bool Down() const { return FDown; }
  // Down in a group raises the other buttons of the group.
  void SetDown(bool ADown);
  // 0: no group (a click leaves the button up).
  int32_t GroupIndex = 0;
  // The button takes the focus (by Tab and by the mouse).
  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool ACanFocused);
  // Enter pressed in the button's form, outside another push button,
  // clicks it; drawn with a frame of 2 pixels.
  bool Default() const { return FDefault; }
  void SetDefault(bool ADefault);

  // Settings the windows that place the buttons read: whether the button
  // wears the program's graphic charter, its alignment group (-1: none) and
  // its place in that group.
  bool CharteGraphique = true;
  int32_t GroupeAlignement = -1;
  int32_t GroupeAlignementIndex = 0;

 protected:
  void Paint(QPainter& APeintre) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // A click leaves a grouped button down, then fires OnClick.
  void Click() override;
  // Space and Enter click the focused button.
  void KeyDown(int32_t& AKey, TShiftState AShift) override;
  void DoEnter() override;
  void DoExit() override;
  void ShowingChanged() override;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> FPrive;
  int32_t FNumGlyphs = 1;
  int32_t FSpacing = 1;
  bool FDown = false;
  bool FCanFocused = true;
  bool FDefault = false;
  bool FEnfonce = false;
  bool FSurvol = false;
};
