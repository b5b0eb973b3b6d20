#pragma once
// TMKCustomCBRB: the base of the kit's owner-drawn check boxes and radio
// buttons: a state (unchecked, checked, grayed) shown in an 11-pixel box
// beside the caption, in colours of the kit's own. What a click does and
// how a change of state is reported belong to the derived class; like the
// platform's own check boxes, the kit's report a change of state made by
// code as a click (OnClick), except while the control is loading.
// TMKCustomCheckBox / TMKSkinCheckBox: the check box (box 11 x 11, tick
// 7 x 7, "Arial" 8). Main thread only.
#include <cstdint>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class QPainter;
class TMKbsSkinData;

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TMKCustomCBRB;
// The skin of the kit's check boxes and radio buttons: the skin's light
// colour unless the control takes its parent's, its dark colour for the tick
// or dot, and skin font 0 when the follower uses the skin's fonts.
void AppliquerSkinCBRB(TMKCustomCBRB& AControle, bool AUseSkinFont, TMKbsSkinData* ASkinData);

class TMKCustomCBRB : public TWinControl {
  MK_CLASSE(TMKCustomCBRB);

 public:
  explicit TMKCustomCBRB(TComponent* AOwner);
  ~TMKCustomCBRB() override;

  bool Checked() const { return FState == cbChecked; }
  // Checked or unchecked (a grayed control written false is unchecked).
  void SetChecked(bool AChecked);
  TCheckBoxState State() const { return FState; }
  // Stores the state, repaints, then hands the change to the derived class.
  void SetState(TCheckBoxState AState);
  // A click may lead to the grayed state.
  bool AllowGrayed = false;
  // The control takes the size of its box and caption.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AAutoSize);
  // The caption wraps in the control's width.
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AWordWrap);
  // The parent shows under the control.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool ATransparent);

  // Colours: of the tick or dot, of the box's frame, of the box while
  // enabled, of the box while the left button is held on the control, and
  // of frame, mark and text while disabled. Writing one repaints.
  TColor CouleurCoche() const { return FCouleurCoche; }
  void SetCouleurCoche(TColor ACouleur);
  TColor CouleurCadre() const { return FCouleurCadre; }
  void SetCouleurCadre(TColor ACouleur);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor ACouleur);
  TColor CouleurEnfonce() const { return FCouleurEnfonce; }
  void SetCouleurEnfonce(TColor ACouleur);
  TColor CouleurDesactive() const { return FCouleurDesactive; }
  void SetCouleurDesactive(TColor ACouleur);
  // Called after each colour writing (a control that draws this one in
  // its own frame redraws it then).
  std::function<void()> OnCouleurChange;

  // The left mouse button is held on the control.
  bool Enfonce() const { return FEnfonce; }
  // Paints the control, its background included, with APeintre's origin
  // at the control's top-left corner (a control drawn in another's frame).
  void PeindreDans(QPainter& APeintre);

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 protected:
  // In this order: after a change of state; on a click of the mouse (and
  // of Space and Enter when they toggle); whether Space and Enter toggle.
  virtual void EtatChange() = 0;
  virtual void Clic() = 0;
  virtual bool EspaceEtEntreeBasculent() const = 0;
  // The box and its mark, in ACase (FTailleCase pixels square).
  virtual void DessinerCase(QPainter& APeintre, const TRect& ACase) = 0;

  // Fires OnClick.
  void SignalerClic();
  // Takes the size of the box and caption (AutoSize).
  void AjusterTaille();
  // The colour the frame and the mark take in the control's state.
  TColor CouleurTrait(TColor ACouleur) const { return Enabled() ? ACouleur : FCouleurDesactive; }

  // The mouse's clicks are told by MouseUp; the release's own click event
  // reports nothing (OnClick reports changes of state).
  void Click() override {}
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void KeyDown(int32_t& AKey, TShiftState AShift) override;
  void Resize() override;
  void Paint(QPainter& APeintre) override;
  void FontChanged() override;
  void CaptionChanged() override;
  void EnabledChanged() override;
  void DoEnter() override;
  void DoExit() override;

  int32_t FTailleCase = 11;
  int32_t FTailleCoche = 7;
  // A double click is a double click, not the press of a second click.
  bool FDoubleClics = false;

 private:
  // The caption's width and height as drawn: wrapped in the width beside
  // the box with WordWrap, never lower than the height of "W".
  void MesurerTexte(int32_t& ALargeur, int32_t& AHauteur) const;
  bool DroiteAGauche() const;

  TCheckBoxState FState = cbUnchecked;
  bool FAutoSize = false;
  bool FWordWrap = false;
  bool FTransparent = false;
  bool FEnfonce = false;
  bool FAjustement = false;
  TColor FCouleurCoche = 0x000000;
  TColor FCouleurCadre = 0x737373;
  TColor FCouleurFond = 0xFFFFFF;
  TColor FCouleurEnfonce = 0xE6E6E6;
  TColor FCouleurDesactive = 0xB3B3B3;
};

class TMKCustomCheckBox : public TMKCustomCBRB {
  MK_CLASSE(TMKCustomCheckBox);

 public:
  explicit TMKCustomCheckBox(TComponent* AOwner);

 protected:
  // Every change of state is reported by OnClick, unless loading.
  void EtatChange() override;
  // Unchecked goes to grayed (AllowGrayed) or checked, checked to
  // unchecked, grayed to checked.
  void Clic() override;
  bool EspaceEtEntreeBasculent() const override { return true; }
  // Checked: a tick; grayed: the mark's square filled in the disabled
  // colour.
  void DessinerCase(QPainter& APeintre, const TRect& ACase) override;
};

class TMKSkinCheckBox : public TMKCustomCheckBox, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinCheckBox);

 public:
  explicit TMKSkinCheckBox(TComponent* AOwner);

 protected:
  // Colour CouleurLight unless the parent's, tick CouleurFoncee, the skin's
  // font 0 when the skin's font is used.
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  // A control shown before its window was skinned takes its parents' skin.
  void ShowingChanged() override;
};
