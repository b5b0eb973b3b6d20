#pragma once
// TMKCustomCheckBoxGroupBox: a rounded group box titled by a check box
// instead of a caption. The check box lies in the group box's frame (the
// title area), outside the client area: it is drawn there by the group
// box, and the mouse on it in the title is handed to it. What the check
// box enables is its click handler's business (OnCBClick); the group box
// enables nothing itself. Like every check box of the kit, the title one
// reports a change made by code (CBChecked, CBState) as a click.
// TMKSkinCheckBoxGroupBox: the skinned one. Main thread only.
#include <cstdint>
#include <functional>

#include "ui/kit/CaseACocher.h"
#include "ui/kit/GroupBox.h"

class TMKCustomCheckBoxGroupBox : public TMKCustomGroupBox {
  MK_CLASSE(TMKCustomCheckBoxGroupBox);

 public:
  explicit TMKCustomCheckBoxGroupBox(TComponent* AOwner);
  ~TMKCustomCheckBoxGroupBox() override;

  // The check box's caption (the group box keeps no text of its own);
  // writing it redraws the title.
  Chaine Caption() const;
  void SetCaption(const Chaine& ACaption);
  // Writing either redraws the title (later, from the event loop).
  bool CBChecked() const;
  void SetCBChecked(bool AChecked);
  TCheckBoxState CBState() const;
  void SetCBState(TCheckBoxState AState);
  bool CBAllowGrayed() const;
  void SetCBAllowGrayed(bool AAllowGrayed);
  const std::function<void()>& OnCBClick() const;
  void SetOnCBClick(std::function<void()> AOnClick);
  // The group box's tag, copied to the check box.
  void SetTag(int32_t ATag);

  // The title check box (the group box owns it): its colours are the
  // title's (writing one redraws it).
  TMKCustomCheckBox& CheckBox() const { return *FCheckBox; }
  // The check box's rectangle in client pixels, as last placed.
  TRect RectCheckBox() const { return FRectCheckBox; }
  // The point of the window (its pixels) is on the title check box: the
  // window's frame there is the check box's.
  bool SurCheckBox(int32_t AX, int32_t AY) const;

 protected:
  // Below the base's title area, lower by what the check box is higher
  // than the "W" of the font.
  TRect CalculerZoneClient() const override;
  // The base's frame, then the check box at its place in the title.
  void PeindreNonClient(QPainter& APeintre) override;
  // The client area, then the check box above it.
  void PlacerZoneClient() override;
  // The mouse on the title check box goes to it.
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  // A text given to the group box itself goes to the check box.
  void CaptionChanged() override;
  // Not for the mouse on the title check box.
  void Click() override;
  void DblClick() override;

 private:
  // The check box's place in the title: above the client area by the
  // border and the higher of the "W" and the check box.
  void PlacerCheckBox();
  // Has the title check box redrawn from the event loop.
  void PosterRedessin();
  void Redessiner();
  void TransmettreSouris(bool APression, int32_t AX, int32_t AY);

  TMKCustomCheckBox* FCheckBox = nullptr;
  TRect FRectCheckBox;
  // The last press was on the title check box.
  bool FPressionTitre = false;
};

class TMKSkinCheckBoxGroupBox : public TMKCustomCheckBoxGroupBox, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinCheckBoxGroupBox);

 public:
  explicit TMKSkinCheckBoxGroupBox(TComponent* AOwner);

 protected:
  // Colour CouleurLight; tick CouleurFoncee and pressed box CouleurMoyen1
  // for the check box; active outline CouleurMoyen1; the skin's font 1.
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  void ShowingChanged() override;
};
