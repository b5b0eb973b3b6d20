#include "ui/kit/GroupBox.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKCustomGroupBox, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TMKSkinGroupBox, TMKCustomGroupBox, nullptr)

struct TMKCustomGroupBox::TPrive : public QObject {
  // The client area's window: it clips the controls to the client area
  // (and hides what is placed in the frame), and lets the frame show
  // through, painted by the group box's own window.
  QWidget* Client = nullptr;
};

TMKCustomGroupBox::TMKCustomGroupBox(TComponent* AOwner) :
    TWinControl(AOwner), FPrive(std::make_unique<TPrive>()), FArrondi(std::make_unique<TMKCustomArrondi>(this)) {
  FPrive->Client = new QWidget(Widget());
  FPrive->Client->show();
  SetParentColor(true);
  FArrondi->SetBordure(true);
  FArrondi->SetLargeurBordure(1);
  FArrondi->SetMAJRegion(true);
  PlacerZoneClient();
  QObject::connect(qApp, &QApplication::focusChanged, FPrive.get(),
                   [this](QWidget*, QWidget* ANouveau) { FocusChange(ANouveau); });
}

TMKCustomGroupBox::~TMKCustomGroupBox() {
  // No focus news while the controls end.
  QObject::disconnect(qApp, nullptr, FPrive.get(), nullptr);
}

QWidget* TMKCustomGroupBox::WidgetEnfants() const { return FPrive->Client; }

int32_t TMKCustomGroupBox::LargeurContour() const { return FArrondi->Bordure() ? FArrondi->LargeurBordure() : 0; }

void TMKCustomGroupBox::SetBorderWidth(int32_t ABorderWidth) {
  if (ABorderWidth == FBorderWidth) return;
  FBorderWidth = std::max(0, ABorderWidth);
  PlacerZoneClient();
}

TRect TMKCustomGroupBox::CalculerZoneClient() const {
  const int32_t cadre = LargeurContour() + FBorderWidth;
  return {cadre, cadre + HauteurTexte(Font(), u"W"), Width() - cadre, Height() - cadre};
}

TPoint TMKCustomGroupBox::OrigineClient() const {
  const TRect zone = CalculerZoneClient();
  return {zone.Left, zone.Top};
}

TRect TMKCustomGroupBox::ClientRect() const {
  const TRect zone = CalculerZoneClient();
  return {0, 0, std::max(0, zone.Width()), std::max(0, zone.Height())};
}

void TMKCustomGroupBox::PlacerZoneClient() {
  const TRect zone = CalculerZoneClient();
  const QRect geometrie(zone.Left, zone.Top, std::max(0, zone.Width()), std::max(0, zone.Height()));
  if (FPrive->Client->geometry() != geometrie) {
    FPrive->Client->setGeometry(geometrie);
    Realign();
  }
  Invalidate();
}

void TMKCustomGroupBox::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  FArrondi->SetMAJRegion(true);
  PlacerZoneClient();
}

void TMKCustomGroupBox::SetParent(TWinControl* AParent) {
  TWinControl::SetParent(AParent);
  if (FArrondi->ParentRayonCourbure()) FArrondi->SetParentRayonCourbure(true);
  if (FArrondi->ParentCoinsArrondis()) FArrondi->SetParentCoinsArrondis(true);
}

void TMKCustomGroupBox::Resize() {
  FArrondi->SetMAJRegion(true);
  FArrondi->AppliquerArrondis(true, nullptr, false, {0, 0, Width(), Height()}, nullptr);
  PlacerZoneClient();
  TWinControl::Resize();
}

void TMKCustomGroupBox::FontChanged() {
  TWinControl::FontChanged();
  PlacerZoneClient();
}

void TMKCustomGroupBox::Paint(QPainter& APeintre) { PeindreNonClient(APeintre); }

void TMKCustomGroupBox::PeindreNonClient(QPainter& APeintre) {
  if (!Caption().empty()) {
    const int32_t cadre = LargeurContour() + FBorderWidth;
    const TRect titre{cadre, LargeurContour(), Width() - cadre, OrigineClient().Y};
    APeintre.setPen(QtKit::CouleurQt(Enabled() ? Font().Color : FArrondi->CouleurBordure().CouleurInactive()));
    const bool rtl = Widget()->layoutDirection() == Qt::RightToLeft;
    APeintre.drawText(QtKit::RectQt(titre), Qt::AlignVCenter | Qt::TextSingleLine | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                      QtKit::VersQt(Caption()));
  }
  FArrondi->AppliquerArrondis(true, &APeintre, true, {0, 0, Width(), Height()}, nullptr);
}

void TMKCustomGroupBox::SetGestionActivation(bool AGestion) {
  FGestionActivation = AGestion;
  if (AGestion) FocusChange(QApplication::focusWidget());
}

void TMKCustomGroupBox::FocusChange(QWidget* ANouveau) {
  if (!FGestionActivation) return;
  const bool actif = ANouveau != nullptr && Widget()->isAncestorOf(ANouveau);
  if (actif == FActive) return;
  FActive = actif;
  if (SurActivation) SurActivation(actif);
}

// ---- TMKSkinGroupBox

TMKSkinGroupBox::TMKSkinGroupBox(TComponent* AOwner) : TMKCustomGroupBox(AOwner), TSkinnableDelegue(this) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) {
    if (ASkinData != nullptr) AppliquerSkin(ASkinData);
  };
}

void TMKSkinGroupBox::AppliquerSkin(TMKbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurMoyen1);
  if (MKSkinInformations().UseSkinFont && !(Font() == ASkinData->Police(1))) SetFont(ASkinData->Police(1));
}

void TMKSkinGroupBox::ShowingChanged() {
  if (Showing() && !IsInitialized()) MKSkinInformations().Init();
  TMKCustomGroupBox::ShowingChanged();
}
