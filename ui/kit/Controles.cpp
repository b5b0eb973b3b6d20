#include "ui/kit/Controles.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/kit/Fiche.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TControl, TComponent, nullptr)
MK_DEFINIR_CLASSE(TWinControl, TControl, nullptr)

QFont QtKit::PoliceQt(const TFont& APolice) {
  QFont police(VersQt(APolice.Name));
  // Points at 96 dots per inch, rounded as the kit's forms have always
  // sized their fonts, whatever the display says of its resolution.
  police.setPixelSize(std::max(1, (APolice.Size * 96 + 36) / 72));
  police.setBold(APolice.Style.Contient(fsBold));
  police.setItalic(APolice.Style.Contient(fsItalic));
  police.setUnderline(APolice.Style.Contient(fsUnderline));
  police.setStrikeOut(APolice.Style.Contient(fsStrikeOut));
  return police;
}

int32_t HauteurTexte(const TFont& APolice, const Chaine&) {
  return QFontMetrics(QtKit::PoliceQt(APolice)).height();
}

int32_t LargeurTexte(const TFont& APolice, const Chaine& ATexte) {
  return QFontMetrics(QtKit::PoliceQt(APolice)).horizontalAdvance(QtKit::VersQt(ATexte));
}

namespace {

TShiftState EtatTouches(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons) {
  TShiftState etat;
  if (AModificateurs & Qt::ShiftModifier) etat.Inclure(ssShift);
  if (AModificateurs & Qt::AltModifier) etat.Inclure(ssAlt);
  if (AModificateurs & Qt::ControlModifier) etat.Inclure(ssCtrl);
  if (ABoutons & Qt::LeftButton) etat.Inclure(ssLeft);
  if (ABoutons & Qt::RightButton) etat.Inclure(ssRight);
  if (ABoutons & Qt::MiddleButton) etat.Inclure(ssMiddle);
  return etat;
}

bool BoutonSouris(Qt::MouseButton ABouton, TMouseButton& AResultat) {
  switch (ABouton) {
    case Qt::LeftButton: AResultat = mbLeft; return true;
    case Qt::RightButton: AResultat = mbRight; return true;
    case Qt::MiddleButton: AResultat = mbMiddle; return true;
    default: return false;
  }
}

Qt::CursorShape FormeCurseur(TCursor ACurseur) {
  switch (ACurseur) {
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    case TCursor::crIBeam: return Qt::IBeamCursor;
    case TCursor::crSizeWE: return Qt::SizeHorCursor;
    case TCursor::crSizeNS: return Qt::SizeVerCursor;
    case TCursor::crSizeNWSE: return Qt::SizeFDiagCursor;
    case TCursor::crSizeNESW: return Qt::SizeBDiagCursor;
    case TCursor::crSizeAll: return Qt::SizeAllCursor;
    case TCursor::crHourGlass: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

struct TControl::TPrive {
  // The events of a Qt widget that the control did not make (an edit, a
  // memo): seen before the widget handles them, never taken from it.
  class TFiltreControle : public QObject {
   public:
    explicit TFiltreControle(TControl& AControle) : FControle(&AControle) {}
    TControl* FControle;

   protected:
    bool eventFilter(QObject*, QEvent* AEvenement) override {
      if (FControle != nullptr && AEvenement->type() != QEvent::Paint) TControl::Distribuer(*FControle, AEvenement);
      return false;
    }
  };

  QPointer<QWidget> Widget;
  // Set for a widget the control did not make.
  std::unique_ptr<TFiltreControle> Filtre;
  // A left press on the control, which a release over it makes a click.
  bool PressionGauche = false;
  bool EstFenetre = false;
};

bool TWidgetControle::event(QEvent* AEvenement) {
  if (FControle != nullptr && TControl::Distribuer(*FControle, AEvenement)) return true;
  return QWidget::event(AEvenement);
}

void TWidgetControle::paintEvent(QPaintEvent*) {
  if (FControle == nullptr) return;
  QPainter peintre(this);
  FControle->PeindreFond(peintre);
}

TControl::TControl(TComponent* AOwner) : TControl(AOwner, new TWidgetControle) {}

TControl::TControl(TComponent* AOwner, QWidget* AWidget) : TComponent(AOwner), F(std::make_unique<TPrive>()) {
  F->Widget = AWidget;
  if (auto* propre = dynamic_cast<TWidgetControle*>(AWidget)) {
    propre->FControle = this;
    propre->setMouseTracking(true);
    propre->setFocusPolicy(Qt::NoFocus);
  } else {
    F->Filtre = std::make_unique<TPrive::TFiltreControle>(*this);
    AWidget->installEventFilter(F->Filtre.get());
  }
  AWidget->setFont(QtKit::PoliceQt(FFont));
  // Not shown until it has a parent (or, for a form, until shown).
  AWidget->hide();
}

TControl::~TControl() {
  if (auto* propre = dynamic_cast<TWidgetControle*>(F->Widget.data())) propre->FControle = nullptr;
  if (F->Filtre) F->Filtre->FControle = nullptr;
  if (FParent != nullptr) {
    auto& freres = FParent->FControles;
    freres.erase(std::remove(freres.begin(), freres.end(), this), freres.end());
  }
  delete F->Widget.data();
}

QWidget* TControl::Widget() const { return F->Widget.data(); }

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  TWinControl* ancien = FParent;
  if (ancien != nullptr) {
    auto& freres = ancien->FControles;
    freres.erase(std::remove(freres.begin(), freres.end(), this), freres.end());
  }
  FParent = AParent;
  if (FParent != nullptr) {
    FParent->FControles.push_back(this);
    F->Widget->setParent(FParent->WidgetEnfants());
    if (FParentColor) AppliquerCouleurParent(FParent->Color());
    if (FParentFont) AppliquerPoliceParente(FParent->Font());
    F->Widget->setVisible(FVisible);
    if (FAlign != TAlign::alNone) FParent->Realign();
  } else if (!F->EstFenetre) {
    F->Widget->hide();
    F->Widget->setParent(nullptr);
  }
  if (ancien != nullptr) ancien->Realign();
}

TCustomForm* TControl::FicheParente() const {
  for (const TControl* c = this; c != nullptr; c = c->FParent)
    if (c->F->EstFenetre) return const_cast<TCustomForm*>(static_cast<const TCustomForm*>(c));
  return nullptr;
}

int32_t TControl::Left() const { return F->Widget->x(); }
int32_t TControl::Top() const { return F->Widget->y(); }
int32_t TControl::Width() const { return F->Widget->width(); }
int32_t TControl::Height() const { return F->Widget->height(); }

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  const QRect avant = F->Widget->geometry();
  const QRect apres(ALeft, ATop, std::max(0, AWidth), std::max(0, AHeight));
  if (avant == apres) return;
  F->Widget->setGeometry(apres);
  if (FParent != nullptr && FAlign != TAlign::alNone) FParent->Realign();
}

TPoint TControl::ClientToScreen(TPoint APoint) const {
  const QPoint p = F->Widget->mapToGlobal(QPoint(APoint.X, APoint.Y));
  return {p.x(), p.y()};
}

TPoint TControl::ScreenToClient(TPoint APoint) const {
  const QPoint p = F->Widget->mapFromGlobal(QPoint(APoint.X, APoint.Y));
  return {p.x(), p.y()};
}

void TControl::SetAlign(TAlign AAlign) {
  if (AAlign == FAlign) return;
  FAlign = AAlign;
  if (FParent != nullptr) FParent->Realign();
}

bool TControl::Visible() const { return F->EstFenetre ? F->Widget->isVisible() : FVisible; }

void TControl::MarquerFenetre() {
  F->EstFenetre = true;
  FVisible = false;
}

void TControl::SetVisible(bool AVisible) {
  if (AVisible == Visible() && (FParent == nullptr || F->Widget->isVisibleTo(FParent->Widget()) == AVisible)) return;
  FVisible = AVisible;
  if (FParent != nullptr || F->EstFenetre) F->Widget->setVisible(AVisible);
  VisibleChanged();
  if (FParent != nullptr && FAlign != TAlign::alNone) FParent->Realign();
}

bool TControl::Showing() const { return F->Widget->isVisible(); }

void TControl::SetEnabled(bool AEnabled) {
  if (AEnabled == FEnabled) return;
  FEnabled = AEnabled;
  F->Widget->setEnabled(AEnabled);
  EnabledChanged();
  Invalidate();
}

void TControl::SetColor(TColor AColor) {
  FParentColor = false;
  if (AColor == FColor) return;
  FColor = AColor;
  ColorChanged();
  Invalidate();
}

void TControl::AppliquerCouleurParent(TColor AColor) {
  if (AColor == FColor) return;
  FColor = AColor;
  ColorChanged();
  Invalidate();
}

void TControl::SetParentColor(bool AParentColor) {
  FParentColor = AParentColor;
  if (FParentColor && FParent != nullptr) AppliquerCouleurParent(FParent->Color());
}

void TControl::SetFont(const TFont& AFont) {
  FParentFont = false;
  if (AFont == FFont) return;
  AppliquerPoliceParente(AFont);
  FParentFont = false;
}

void TControl::AppliquerPoliceParente(const TFont& AFont) {
  if (AFont == FFont) return;
  FFont = AFont;
  F->Widget->setFont(QtKit::PoliceQt(FFont));
  FontChanged();
  Invalidate();
}

void TControl::SetParentFont(bool AParentFont) {
  FParentFont = AParentFont;
  if (FParentFont && FParent != nullptr) AppliquerPoliceParente(FParent->Font());
}

void TControl::SetCaption(const Chaine& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  if (F->EstFenetre) F->Widget->setWindowTitle(QtKit::VersQt(FCaption));
  CaptionChanged();
  Invalidate();
}

void TControl::MettreAJourBulle() {
  F->Widget->setToolTip(FShowHint && !FHint.empty() ? QtKit::VersQt(FHint) : QString());
}

void TControl::SetHint(const Chaine& AHint) {
  FHint = AHint;
  MettreAJourBulle();
}

void TControl::SetShowHint(bool AShowHint) {
  FShowHint = AShowHint;
  MettreAJourBulle();
}

void TControl::SetCursor(TCursor ACursor) {
  FCursor = ACursor;
  if (ACursor == TCursor::crDefault)
    F->Widget->unsetCursor();
  else
    F->Widget->setCursor(FormeCurseur(ACursor));
}

void TControl::Invalidate() { F->Widget->update(); }
void TControl::Repaint() { F->Widget->repaint(); }
void TControl::BringToFront() { F->Widget->raise(); }
void TControl::SendToBack() { F->Widget->lower(); }

void TControl::SetTransparentFond(bool ATransparent) {
  FTransparentFond = ATransparent;
  Invalidate();
}

void TControl::PeindreFond(QPainter& APeintre) {
  if (!FTransparentFond) APeintre.fillRect(F->Widget->rect(), QtKit::CouleurQt(FColor));
  APeintre.setFont(F->Widget->font());
  Paint(APeintre);
}

void TControl::Paint(QPainter&) {}

void TControl::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (OnMouseDown) OnMouseDown(AButton, AShift, AX, AY);
}
void TControl::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (OnMouseUp) OnMouseUp(AButton, AShift, AX, AY);
}
void TControl::MouseMove(TShiftState AShift, int32_t AX, int32_t AY) {
  if (OnMouseMove) OnMouseMove(AShift, AX, AY);
}
void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}
void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}
void TControl::Click() {
  if (OnClick) OnClick();
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick();
}
void TControl::KeyDown(int32_t& AKey, TShiftState AShift) {
  if (OnKeyDown) OnKeyDown(AKey, AShift);
}
void TControl::KeyPress(char16_t& ACaractere) {
  if (OnKeyPress) OnKeyPress(ACaractere);
}
void TControl::Resize() {
  if (OnResize) OnResize();
}

bool TControl::Distribuer(TControl& AControle, QEvent* AEvenement) {
  TControl& c = AControle;
  const bool propre = !c.F->Filtre;
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A disabled control (or one in a disabled parent) takes no click:
      // Qt's own widget ignores the button then, and so does the kit's.
      if (!c.F->Widget->isEnabled()) {
        c.F->PressionGauche = false;
        return false;
      }
      auto* e = static_cast<QMouseEvent*>(AEvenement);
      TMouseButton bouton;
      if (!BoutonSouris(e->button(), bouton)) return false;
      TShiftState etat = EtatTouches(e->modifiers(), e->buttons());
      const bool double_clic = AEvenement->type() == QEvent::MouseButtonDblClick;
      if (double_clic) etat.Inclure(ssDouble);
      if (bouton == mbLeft) c.F->PressionGauche = !double_clic;
      const QPoint p = e->position().toPoint();
      c.MouseDown(bouton, etat, p.x(), p.y());
      if (double_clic && bouton == mbLeft) c.DblClick();
      return propre;
    }
    case QEvent::MouseButtonRelease: {
      if (!c.F->Widget->isEnabled()) {
        c.F->PressionGauche = false;
        return false;
      }
      auto* e = static_cast<QMouseEvent*>(AEvenement);
      TMouseButton bouton;
      if (!BoutonSouris(e->button(), bouton)) return false;
      const QPoint p = e->position().toPoint();
      const bool clic = bouton == mbLeft && c.F->PressionGauche && c.F->Widget->rect().contains(p);
      if (bouton == mbLeft) c.F->PressionGauche = false;
      // The release may free the control (a button closing its form).
      QPointer<QWidget> widget = c.F->Widget;
      c.MouseUp(bouton, EtatTouches(e->modifiers(), e->buttons()), p.x(), p.y());
      if (clic && widget) c.Click();
      return propre;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(AEvenement);
      const QPoint p = e->position().toPoint();
      c.MouseMove(EtatTouches(e->modifiers(), e->buttons()), p.x(), p.y());
      return propre;
    }
    case QEvent::Enter: c.MouseEnter(); return false;
    case QEvent::Leave: c.MouseLeave(); return false;
    case QEvent::KeyPress: {
      auto* e = static_cast<QKeyEvent*>(AEvenement);
      int32_t touche = e->key();
      const TShiftState etat = EtatTouches(e->modifiers(), Qt::NoButton);
      // A form that previews keys sees them before its controls.
      TCustomForm* fiche = c.FicheParente();
      QPointer<QWidget> widget = c.F->Widget;
      if (fiche != nullptr && fiche != &c && fiche->KeyPreview) static_cast<TControl*>(fiche)->KeyDown(touche, etat);
      if (touche != 0 && widget) c.KeyDown(touche, etat);
      if (touche == 0 || !widget) return true;
      // Tab and Shift+Tab the control left alone move the focus to the next
      // or previous tab stop of the window, which Qt's widget does.
      if (propre && (touche == Qt::Key_Tab || touche == Qt::Key_Backtab) &&
          !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
      if (propre) {
        const QString texte = e->text();
        for (QChar caractere : texte) {
          if (!caractere.isPrint() && caractere != u'\r' && caractere != u'\x1b' && caractere != u'\b') continue;
          char16_t u = caractere.unicode();
          c.KeyPress(u);
          if (!widget) break;
        }
      }
      return propre;
    }
    case QEvent::Resize:
      c.Resize();
      return false;
    case QEvent::FocusIn:
      if (auto* w = dynamic_cast<TWinControl*>(&c)) w->DoEnter();
      return false;
    case QEvent::FocusOut:
      if (auto* w = dynamic_cast<TWinControl*>(&c)) w->DoExit();
      return false;
    case QEvent::Show:
    case QEvent::Hide:
      c.ShowingChanged();
      return false;
    default: return false;
  }
}

// ---- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { Initialiser(); }

TWinControl::TWinControl(TComponent* AOwner, QWidget* AWidget) : TControl(AOwner, AWidget) { Initialiser(); }

void TWinControl::Initialiser() {
  // A panel, a frame's background or a band never takes the focus from the
  // control that has it; the controls that take it say so (TabStop).
  if (dynamic_cast<TWidgetControle*>(Widget()) != nullptr) Widget()->setFocusPolicy(Qt::NoFocus);
}

TWinControl::~TWinControl() {
  if (auto* propre = dynamic_cast<TWidgetControle*>(Widget())) propre->FControle = nullptr;
  // A parent ends its children, whoever owns them (their end takes them out
  // of their owner's list), before its window ends theirs.
  ++FAlignementsSuspendus;
  while (!FControles.empty()) delete FControles.back();
}

void TWinControl::DisableAlign() { ++FAlignementsSuspendus; }

void TWinControl::EnableAlign() {
  if (FAlignementsSuspendus > 0 && --FAlignementsSuspendus == 0) Realign();
}

void TWinControl::Realign() {
  if (FAlignementsSuspendus > 0) return;
  // Laying out moves the children, which asks for a layout again.
  ++FAlignementsSuspendus;
  TRect reste = AlignRect();
  auto placer = [&](TAlign AAlign) {
    for (TControl* c : FControles) {
      if (c->Align() != AAlign || !c->Visible()) continue;
      switch (AAlign) {
        case TAlign::alTop:
          c->SetBounds(reste.Left, reste.Top, reste.Width(), c->Height());
          reste.Top += c->Height();
          break;
        case TAlign::alBottom:
          c->SetBounds(reste.Left, reste.Bottom - c->Height(), reste.Width(), c->Height());
          reste.Bottom -= c->Height();
          break;
        case TAlign::alLeft:
          c->SetBounds(reste.Left, reste.Top, c->Width(), std::max(0, reste.Height()));
          reste.Left += c->Width();
          break;
        case TAlign::alRight:
          c->SetBounds(reste.Right - c->Width(), reste.Top, c->Width(), std::max(0, reste.Height()));
          reste.Right -= c->Width();
          break;
        case TAlign::alClient:
          c->SetBounds(reste.Left, reste.Top, std::max(0, reste.Width()), std::max(0, reste.Height()));
          break;
        case TAlign::alNone: break;
      }
    }
  };
  for (TAlign a : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) placer(a);
  --FAlignementsSuspendus;
}

bool TWinControl::Focused() const { return Widget()->hasFocus(); }

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c != nullptr; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

void TWinControl::SetTabStop(bool ATabStop) {
  FTabStop = ATabStop;
  // Out of the tab order, a control that takes the focus still takes it
  // when clicked.
  if (ATabStop)
    Widget()->setFocusPolicy(Qt::StrongFocus);
  else if (Widget()->focusPolicy() != Qt::NoFocus)
    Widget()->setFocusPolicy(Qt::ClickFocus);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter();
}

void TWinControl::DoExit() {
  if (OnExit) OnExit();
}

void TWinControl::Resize() {
  Realign();
  TControl::Resize();
}

void TWinControl::ColorChanged() {
  for (TControl* c : FControles)
    if (c->ParentColor()) c->AppliquerCouleurParent(Color());
}

void TWinControl::FontChanged() {
  for (TControl* c : FControles)
    if (c->ParentFont()) c->AppliquerPoliceParente(Font());
}
