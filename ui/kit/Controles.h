#pragma once
// TControl and TWinControl: the kit's controls. Each is a Qt widget
// underneath, which only the kit's units see (QtKit.h); the layers above
// handle controls through these classes only. A control is owned like any
// component (its owner frees it) and placed in a parent (a TWinControl, or
// none); a parent's children are laid out by their Align when the parent's
// size or their own changes. Sizes and positions in pixels, relative to the
// parent's client area. Key codes are Qt's (Escape 0x01000000, see the
// constants below). Main thread only, and only while windows are open
// (Fenetrage.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ensemble.h"
#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"

class QEvent;
class QPainter;
class QWidget;
class TWinControl;
class TCustomForm;

// A font as the kit's controls hold it: the size in points (pixels at 96
// dots per inch times 72 / 96).
struct TFont {
  Chaine Name = u"Arial";
  int32_t Size = 8;
  TColor Color = 0;
  TFontStyles Style;
  bool operator==(const TFont&) const = default;
};

enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TMouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

enum TShiftStateKind : uint8_t { ssShift = 0, ssAlt = 1, ssCtrl = 2, ssLeft = 3, ssRight = 4, ssMiddle = 5, ssDouble = 6 };
using TShiftState = TEnsemble<TShiftStateKind, ssShift, ssDouble>;

enum class TCursor : uint8_t { crDefault, crArrow, crHandPoint, crIBeam, crSizeWE, crSizeNS, crSizeNWSE, crSizeNESW, crSizeAll, crHourGlass };

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Qt's codes of the keys the kit's units name.
inline constexpr int32_t kToucheEchap = 0x01000000;
inline constexpr int32_t kToucheTab = 0x01000001;
inline constexpr int32_t kToucheRetourArriere = 0x01000003;
inline constexpr int32_t kToucheEntree = 0x01000004;
inline constexpr int32_t kToucheEntreePave = 0x01000005;
inline constexpr int32_t kToucheSuppr = 0x01000007;
inline constexpr int32_t kToucheGauche = 0x01000012;
inline constexpr int32_t kToucheHaut = 0x01000013;
inline constexpr int32_t kToucheDroite = 0x01000014;
inline constexpr int32_t kToucheBas = 0x01000015;
inline constexpr int32_t kTouchePageHaut = 0x01000016;
inline constexpr int32_t kTouchePageBas = 0x01000017;
inline constexpr int32_t kToucheF1 = 0x01000030;
inline constexpr int32_t kToucheF10 = 0x01000039;
inline constexpr int32_t kToucheMenu = 0x01000055;
inline constexpr int32_t kToucheEspace = 0x20;

// Text measures in a font, as a canvas gives them: the height is the
// font's line height (ascent plus descent), the width the advance of the
// text on one line.
int32_t HauteurTexte(const TFont& APolice, const Chaine& ATexte);
int32_t LargeurTexte(const TFont& APolice, const Chaine& ATexte);

class TControl : public TComponent {
  MK_CLASSE(TControl);

 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  // Takes the control out of its parent's children and into AParent's (its
  // window becomes a child of the parent's); nullptr leaves it alone.
  virtual void SetParent(TWinControl* AParent);
  // The form the control is on (itself for a form), nullptr when none.
  TCustomForm* FicheParente() const;

  int32_t Left() const;
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;
  void SetLeft(int32_t ALeft) { SetBounds(ALeft, Top(), Width(), Height()); }
  void SetTop(int32_t ATop) { SetBounds(Left(), ATop, Width(), Height()); }
  void SetWidth(int32_t AWidth) { SetBounds(Left(), Top(), AWidth, Height()); }
  void SetHeight(int32_t AHeight) { SetBounds(Left(), Top(), Width(), AHeight); }
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  TRect BoundsRect() const { return {Left(), Top(), Left() + Width(), Top() + Height()}; }
  // The control's own area, from (0, 0).
  virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
  int32_t ClientWidth() const { return ClientRect().Width(); }
  int32_t ClientHeight() const { return ClientRect().Height(); }
  TPoint ClientToScreen(TPoint APoint) const;
  TPoint ScreenToClient(TPoint APoint) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign AAlign);

  // A form: whether its window is shown.
  bool Visible() const;
  void SetVisible(bool AVisible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and every parent visible, up to a shown window.
  bool Showing() const;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AEnabled);

  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);
  // The control takes its parent's colour (and the parent's changes) until
  // a colour of its own is written.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AParentColor);

  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& AFont);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool AParentFont);

  Chaine Caption() const { return FCaption; }
  void SetCaption(const Chaine& ACaption);

  // The hint shows as a tooltip when ShowHint is on and the hint not empty.
  Chaine Hint() const { return FHint; }
  void SetHint(const Chaine& AHint);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AShowHint);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor ACursor);

  int32_t Tag = 0;

  // Repaints later / at once.
  void Invalidate();
  void Repaint();
  // Brings the control in front of / behind its siblings.
  void BringToFront();
  void SendToBack();

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(TMouseButton, TShiftState, int32_t AX, int32_t AY)> OnMouseDown;
  std::function<void(TMouseButton, TShiftState, int32_t AX, int32_t AY)> OnMouseUp;
  std::function<void(TShiftState, int32_t AX, int32_t AY)> OnMouseMove;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  std::function<void()> OnResize;
  // A key down: setting the key to 0 stops it there.
  std::function<void(int32_t& AKey, TShiftState)> OnKeyDown;
  std::function<void(char16_t& ACaractere)> OnKeyPress;

  QWidget* Widget() const;

  // While the control's settings are read from a form's description (the
  // form being built): a change then is nobody's doing, and the controls
  // that report changes as events stay quiet.
  bool Loading() const { return FLoading; }
  void SetLoading(bool ALoading) { FLoading = ALoading; }

 protected:
  // For a control built on a Qt widget of its own (an edit, a memo): the
  // control takes AWidget (never nullptr) and forwards its events as for
  // the kit's own widgets; its painting stays the widget's.
  TControl(TComponent* AOwner, QWidget* AWidget);

  // Paints the control over its background (the control's colour, unless
  // it is transparent). Only for controls on the kit's own widget.
  virtual void Paint(QPainter& APeintre);
  // No background fill before Paint: the parent shows through.
  void SetTransparentFond(bool ATransparent);
  bool TransparentFond() const { return FTransparentFond; }

  // Each calls its event; a derived control calls the base to keep it.
  virtual void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY);
  virtual void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY);
  virtual void MouseMove(TShiftState AShift, int32_t AX, int32_t AY);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // A release of the left button over the control after a press on it.
  virtual void Click();
  virtual void DblClick();
  virtual void KeyDown(int32_t& AKey, TShiftState AShift);
  virtual void KeyPress(char16_t& ACaractere);
  virtual void Resize();
  // After a change of each.
  virtual void EnabledChanged() {}
  virtual void VisibleChanged() {}
  virtual void FontChanged() {}
  virtual void ColorChanged() {}
  virtual void CaptionChanged() {}
  // The widget was shown or hidden with its window (a change of Showing).
  virtual void ShowingChanged() {}

 private:
  struct TPrive;
  std::unique_ptr<TPrive> F;
  TWinControl* FParent = nullptr;
  TAlign FAlign = TAlign::alNone;
  bool FVisible = true;
  bool FEnabled = true;
  bool FParentColor = false;
  bool FParentFont = true;
  bool FShowHint = false;
  bool FTransparentFond = false;
  TColor FColor = 0xF0F0F0;
  TFont FFont;
  Chaine FCaption;
  Chaine FHint;
  TCursor FCursor = TCursor::crDefault;
  bool FLoading = false;
  friend struct TPrive;
  friend class TWinControl;
  friend class TCustomForm;
  friend class TWidgetControle;
  // The widget's events, handed to the virtual operations above; true when
  // the event is taken (not handed on to the parent widget).
  static bool Distribuer(TControl& AControle, QEvent* AEvenement);
  void PeindreFond(QPainter& APeintre);
  // For the forms: a top-level window, hidden until shown.
  void MarquerFenetre();
  void AppliquerCouleurParent(TColor AColor);
  void AppliquerPoliceParente(const TFont& AFont);
  void MettreAJourBulle();
};

class TWinControl : public TControl {
  MK_CLASSE(TWinControl);

 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The children, in the order they were given this parent.
  int32_t ControlCount() const { return static_cast<int32_t>(FControles.size()); }
  TControl* Controls(int32_t AIndex) const { return FControles.at(static_cast<size_t>(AIndex)); }

  // Lays the aligned children out in the client area: the alTop ones from
  // the top down, the alBottom ones from the bottom up, then alLeft and
  // alRight, each in the order of the children; alClient ones take what is
  // left. Done on every change of size, alignment or visibility.
  void Realign();
  // Nothing is laid out between these (while building a window).
  void DisableAlign();
  void EnableAlign();

  bool Focused() const;
  bool CanFocus() const;
  void SetFocus();
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool ATabStop);
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

 protected:
  TWinControl(TComponent* AOwner, QWidget* AWidget);
  virtual void DoEnter();
  virtual void DoExit();
  void Resize() override;
  void ColorChanged() override;
  void FontChanged() override;
  // The area the aligned children share; the client rectangle by default.
  virtual TRect AlignRect() const { return ClientRect(); }
  // The Qt widget the children's widgets go in: the control's own, or the
  // widget of the client area of a form that draws its own frame.
  virtual QWidget* WidgetEnfants() const { return Widget(); }

 private:
  std::vector<TControl*> FControles;
  int32_t FAlignementsSuspendus = 0;
  bool FTabStop = false;
  friend class TControl;
  void Initialiser();
};
