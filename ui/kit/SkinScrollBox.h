#pragma once
// TMKbsSkinScrollBox: the kit's scrolling box. Its children are placed in a
// content area as large as the room they take (the furthest right and
// bottom edges of the visible ones); when that is larger than the box, the
// skinned scroll bars given to it (not owned; HScrollBar, VScrollBar) show
// and move the content, which the mouse wheel also scrolls (three lines of
// 8 pixels a notch). Children's positions stay those of the content, as if
// it were not scrolled. Without a border at creation; SkinDataName
// "scrollbox". Main thread only.
#include <cstdint>
#include <memory>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class TMKbsSkinScrollBar;

class TMKbsSkinScrollBox : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKbsSkinScrollBox);

 public:
  explicit TMKbsSkinScrollBox(TComponent* AOwner);
  ~TMKbsSkinScrollBox() override;

  Chaine SkinDataName = u"scrollbox";

  TMKbsSkinScrollBar* HScrollBar() const { return FBarreH; }
  TMKbsSkinScrollBar* VScrollBar() const { return FBarreV; }
  // The bar is set to its kind and follows the box from then on; nullptr:
  // none. A bar freed before the box is forgotten.
  void SetHScrollBar(TMKbsSkinScrollBar* ABarre);
  void SetVScrollBar(TMKbsSkinScrollBar* ABarre);

  // How far the content is scrolled, in pixels.
  int32_t PositionH() const { return FPositionH; }
  int32_t PositionV() const { return FPositionV; }
  // Kept within what the content allows.
  void DefilerVers(int32_t APositionH, int32_t APositionV);
  // Scrolls as little as needed for AControle (a child, at any depth) to be
  // seen whole (its top-left corner first when it is larger than the box).
  void ScrollInView(TControl* AControle);
  // The content's size: the furthest edges of the visible children.
  int32_t LargeurContenu() const;
  int32_t HauteurContenu() const;
  // Recomputes the bars' ranges (done on every change of the box's or a
  // child's size or place).
  void SuivreBarres();
  // When set, a control of the content that gets the focus (the keyboard's
  // Tab as the mouse) is scrolled into view, as a window whose content
  // scrolls by itself does; off at creation.
  bool SuivreFocus() const;
  void SetSuivreFocus(bool ASuivre);

 protected:
  QWidget* WidgetEnfants() const override;
  void Resize() override;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> F;
  TMKbsSkinScrollBar* FBarreH = nullptr;
  TMKbsSkinScrollBar* FBarreV = nullptr;
  int32_t FPositionH = 0;
  int32_t FPositionV = 0;
  void AppliquerPosition();
  void SuivreBarresUneFois();
  void AttacherBarre(TMKbsSkinScrollBar*& AChamp, TMKbsSkinScrollBar* ABarre, bool AVerticale);
};
