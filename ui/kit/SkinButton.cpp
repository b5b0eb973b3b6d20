#include "ui/kit/SkinButton.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "ui/kit/I_Saisies.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TMKbsSkinButton, TWinControl, nullptr)

// Enter for the default button: seen before the control that has the focus
// in the button's window, unless that control is a push button itself.
struct TMKbsSkinButton::TPrive : public QObject {
  explicit TPrive(TMKbsSkinButton& ABouton) : Bouton(ABouton) {}

  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::KeyPress) return false;
    const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter) return false;
    auto* widget = qobject_cast<QWidget*>(AObjet);
    if (widget == nullptr || widget->window() != Bouton.Widget()->window()) return false;
    if (auto* propre = dynamic_cast<TWidgetControle*>(widget);
        propre != nullptr && dynamic_cast<TMKbsSkinButton*>(propre->Controle()) != nullptr)
      return false;
    if (!Bouton.Showing() || !Bouton.Enabled()) return false;
    Bouton.Click();
    return true;
  }

  TMKbsSkinButton& Bouton;
  TBitmap Glyph;
};

TMKbsSkinButton::TMKbsSkinButton(TComponent* AOwner) : TWinControl(AOwner), TSkinnableDelegue(this), FPrive(std::make_unique<TPrive>(*this)) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
  SetParentColor(true);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData*) { Invalidate(); };
}

TMKbsSkinButton::~TMKbsSkinButton() {
  if (FDefault && qApp != nullptr) qApp->removeEventFilter(FPrive.get());
}

const TBitmap& TMKbsSkinButton::Glyph() const { return FPrive->Glyph; }

void TMKbsSkinButton::SetGlyph(const TBitmap& AGlyph) {
  FPrive->Glyph.Assign(AGlyph);
  Invalidate();
}

void TMKbsSkinButton::SetNumGlyphs(int32_t ANumGlyphs) {
  FNumGlyphs = std::clamp(ANumGlyphs, 1, 4);
  Invalidate();
}

void TMKbsSkinButton::SetSpacing(int32_t ASpacing) {
  FSpacing = ASpacing;
  Invalidate();
}

void TMKbsSkinButton::SetDown(bool ADown) {
  if (ADown == FDown) return;
  FDown = ADown;
  if (FDown && GroupIndex != 0 && Parent() != nullptr) {
    for (int32_t i = 0; i < Parent()->ControlCount(); ++i) {
      auto* autre = dynamic_cast<TMKbsSkinButton*>(Parent()->Controls(i));
      if (autre != nullptr && autre != this && autre->GroupIndex == GroupIndex) autre->SetDown(false);
    }
  }
  Invalidate();
}

void TMKbsSkinButton::SetCanFocused(bool ACanFocused) {
  FCanFocused = ACanFocused;
  SetTabStop(ACanFocused);
  if (!ACanFocused) Widget()->setFocusPolicy(Qt::NoFocus);
}

void TMKbsSkinButton::SetDefault(bool ADefault) {
  if (ADefault == FDefault) return;
  FDefault = ADefault;
  if (FDefault)
    qApp->installEventFilter(FPrive.get());
  else
    qApp->removeEventFilter(FPrive.get());
  Invalidate();
}

void TMKbsSkinButton::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  // The press may free the button (an input validated closing its form).
  QPointer<QWidget> widget = Widget();
  I_Saisies::SignalerClicBouton(0);
  if (!widget) return;
  if (AButton == mbLeft) {
    FEnfonce = true;
    Invalidate();
  }
  TWinControl::MouseDown(AButton, AShift, AX, AY);
}

void TMKbsSkinButton::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (AButton == mbLeft && FEnfonce) {
    FEnfonce = false;
    Invalidate();
  }
  TWinControl::MouseUp(AButton, AShift, AX, AY);
}

void TMKbsSkinButton::MouseEnter() {
  FSurvol = true;
  Invalidate();
  TWinControl::MouseEnter();
}

void TMKbsSkinButton::MouseLeave() {
  FSurvol = false;
  Invalidate();
  TWinControl::MouseLeave();
}

void TMKbsSkinButton::Click() {
  if (GroupIndex != 0) SetDown(true);
  TWinControl::Click();
}

void TMKbsSkinButton::KeyDown(int32_t& AKey, TShiftState AShift) {
  TWinControl::KeyDown(AKey, AShift);
  if (AKey == kToucheEspace || AKey == kToucheEntree || AKey == kToucheEntreePave) {
    AKey = 0;
    Click();
  }
}

void TMKbsSkinButton::DoEnter() {
  Invalidate();
  TWinControl::DoEnter();
}

void TMKbsSkinButton::DoExit() {
  Invalidate();
  TWinControl::DoExit();
}

void TMKbsSkinButton::ShowingChanged() {
  if (Showing() && !IsInitialized()) MKSkinInformations().Init();
  TWinControl::ShowingChanged();
}

void TMKbsSkinButton::Paint(QPainter& APeintre) {
  const TJeuxCouleurs& jeu = GetMKSkinData() != nullptr && GetMKSkinData()->PorteJeuCouleurs()
                                 ? GetMKSkinData()->SkinJeuxCouleurs()
                                 : JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
  const bool enfonce = FEnfonce || FDown;
  TColor face = jeu.CouleurLegere;
  if (!Enabled())
    face = jeu.CouleurLight;
  else if (enfonce)
    face = jeu.CouleurMoyen1;
  else if (FSurvol)
    face = jeu.CouleurClaire;
  const QRect tout(0, 0, Width(), Height());
  APeintre.fillRect(tout, QtKit::CouleurQt(face));
  const int32_t epaisseur = FDefault ? 2 : 1;
  const QColor cadre = QtKit::CouleurQt(Enabled() ? jeu.CouleurFoncee : jeu.CouleurMoyen1);
  for (int32_t i = 0; i < epaisseur; ++i) {
    APeintre.setPen(cadre);
    APeintre.setBrush(Qt::NoBrush);
    APeintre.drawRect(tout.adjusted(i, i, -1 - i, -1 - i));
  }

  // The glyph's picture for the state: 1 up, 2 disabled, 3 pressed, 4 down.
  QImage image;
  int32_t largeurImage = 0;
  if (!FPrive->Glyph.Empty()) {
    largeurImage = FPrive->Glyph.Width() / FNumGlyphs;
    int32_t rang = 0;
    if (!Enabled() && FNumGlyphs > 1)
      rang = 1;
    else if (FDown && FNumGlyphs > 3)
      rang = 3;
    else if (enfonce && FNumGlyphs > 2)
      rang = 2;
    image = ImageQt::DepuisBitmap(FPrive->Glyph).copy(rang * largeurImage, 0, largeurImage, FPrive->Glyph.Height());
  }
  const QString texte = QtKit::VersQt(Caption());
  const QFontMetrics mesures(APeintre.font());
  const int32_t largeurTexte = mesures.horizontalAdvance(QString(texte).remove(QLatin1Char('&')));
  const int32_t ecart = largeurImage > 0 && !texte.isEmpty() ? FSpacing : 0;
  const int32_t bloc = largeurImage + ecart + largeurTexte;
  const int32_t decalage = enfonce ? 1 : 0;
  int32_t x = (Width() - bloc) / 2 + decalage;
  if (largeurImage > 0) {
    APeintre.drawImage(QPoint(x, (Height() - image.height()) / 2 + decalage), image);
    x += largeurImage + ecart;
  }
  APeintre.setPen(QtKit::CouleurQt(Enabled() ? Font().Color : jeu.CouleurMoyen1));
  APeintre.drawText(QRect(x, decalage, largeurTexte + 1, Height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                    texte);
  if (Focused() && FCanFocused) {
    QPen pointille(QtKit::CouleurQt(Font().Color));
    pointille.setStyle(Qt::DotLine);
    APeintre.setPen(pointille);
    APeintre.drawRect(tout.adjusted(3, 3, -4, -4));
  }
}
