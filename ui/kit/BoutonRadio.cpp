#include "ui/kit/BoutonRadio.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TMKCustomRadioButton, TMKCustomCBRB, nullptr)
MK_DEFINIR_CLASSE(TMKSkinRadioButton, TMKCustomRadioButton, nullptr)

namespace {

// The name the window of a control goes by: its class's for the kit's own,
// Qt's class name for the others, "" for none.
Chaine NomClasseFenetreRadio(QWidget* AWidget) {
  if (AWidget == nullptr) return u"";
  if (auto* propre = dynamic_cast<TWidgetControle*>(AWidget); propre != nullptr && propre->Controle() != nullptr)
    return propre->Controle()->ClassName();
  return QtKit::DepuisQt(QString::fromLatin1(AWidget->metaObject()->className()));
}

}  // namespace

// Moving the focus onto a radio button selects it, unless the focus comes
// from another radio button of the base class (the window system tells
// which window had it).
struct TMKCustomRadioButton::TSuiviFocus : public QObject {
  explicit TSuiviFocus(TMKCustomRadioButton& ABouton) : QObject(ABouton.Widget()), Bouton(ABouton) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* AAncien, QWidget* ANouveau) {
      if (ANouveau == Bouton.Widget() && NomClasseFenetreRadio(AAncien) != u"TMKCustomRadioButton") Bouton.Clic();
    });
  }
  TMKCustomRadioButton& Bouton;
};

TMKCustomRadioButton::TMKCustomRadioButton(TComponent* AOwner) : TMKCustomCBRB(AOwner) {
  TFont police;
  police.Name = u"Arial";
  police.Size = 8;
  SetFont(police);
  FDoubleClics = true;
  FTailleCase = 11;
  FTailleCoche = 5;
  SetTabStop(false);
  // Owned by the widget: it ends with it.
  FSuiviFocus = new TSuiviFocus(*this);
}

TMKCustomRadioButton::~TMKCustomRadioButton() {
  delete FSuiviFocus;
  FSuiviFocus = nullptr;
}

void TMKCustomRadioButton::EtatChange() {
  if (!Checked()) return;
  SetTabStop(true);
  if (Parent() != nullptr) {
    for (int32_t i = 0; i < Parent()->ControlCount(); ++i) {
      auto* autre = dynamic_cast<TMKCustomRadioButton*>(Parent()->Controls(i));
      if (autre == nullptr || autre == this || autre->GroupeIndex != GroupeIndex) continue;
      autre->SetChecked(false);
      autre->SetTabStop(false);
    }
  }
  if (!Loading()) SignalerClic();
}

void TMKCustomRadioButton::Clic() {
  if (!Checked()) SetChecked(true);
  Invalidate();
}

void TMKCustomRadioButton::DessinerCase(QPainter& APeintre, const TRect& ACase) {
  // A 1-pixel pen round a QRect one pixel smaller covers the circle's
  // FTailleCase pixels.
  APeintre.setPen(QtKit::CouleurQt(CouleurTrait(CouleurCadre())));
  if (Enfonce())
    APeintre.setBrush(QtKit::CouleurQt(CouleurEnfonce()));
  else if (Enabled())
    APeintre.setBrush(QtKit::CouleurQt(CouleurFond()));
  else
    APeintre.setBrush(Qt::NoBrush);
  APeintre.drawEllipse(QRect(ACase.Left, ACase.Top, ACase.Width() - 1, ACase.Height() - 1));
  if (State() != cbChecked) return;
  const int32_t marge = (FTailleCase - FTailleCoche) / 2;
  const QColor point = QtKit::CouleurQt(CouleurTrait(CouleurCoche()));
  APeintre.setPen(point);
  APeintre.setBrush(point);
  APeintre.drawEllipse(QRect(ACase.Left + marge, ACase.Top + marge, FTailleCoche - 1, FTailleCoche - 1));
}

// ---- TMKSkinRadioButton

TMKSkinRadioButton::TMKSkinRadioButton(TComponent* AOwner) : TMKCustomRadioButton(AOwner), TSkinnableDelegue(this) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) {
    if (ASkinData != nullptr) AppliquerSkin(ASkinData);
  };
}

void TMKSkinRadioButton::AppliquerSkin(TMKbsSkinData* ASkinData) {
  AppliquerSkinCBRB(*this, MKSkinInformations().UseSkinFont, ASkinData);
}

void TMKSkinRadioButton::ShowingChanged() {
  if (Showing() && !IsInitialized()) MKSkinInformations().Init();
  TMKCustomRadioButton::ShowingChanged();
}
