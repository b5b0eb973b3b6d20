#include "ui/kit/SkinScrollBar.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QPalette>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKbsSkinScrollBar, TWinControl, nullptr)

namespace {

QScrollBar& Barre(const TMKbsSkinScrollBar& ABarre) { return *static_cast<QScrollBar*>(ABarre.Widget()); }

}  // namespace

TMKbsSkinScrollBar::TMKbsSkinScrollBar(TComponent* AOwner)
    : TWinControl(AOwner, new QScrollBar(Qt::Horizontal)), TSkinnableDelegue(this) {
  QScrollBar& barre = Barre(*this);
  barre.setFocusPolicy(Qt::NoFocus);
  QObject::connect(&barre, &QScrollBar::valueChanged, &barre, [this](int AValeur) {
    if (AValeur == FPosition) return;
    FPosition = AValeur;
    if (OnChange) OnChange();
  });
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { InitialiserSkin(ASkinData); };
  SetBounds(0, 0, 121, 17);
  Appliquer();
}

TMKbsSkinScrollBar::~TMKbsSkinScrollBar() {
  MKSkinInformations().OnInitialiseSkinData = nullptr;
  QObject::disconnect(&Barre(*this), &QScrollBar::valueChanged, nullptr, nullptr);
}

void TMKbsSkinScrollBar::SetKind(TScrollBarKind AKind) {
  if (AKind == FKind) return;
  FKind = AKind;
  Barre(*this).setOrientation(AKind == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal);
  // A bar turned keeps its length across.
  SetBounds(Left(), Top(), Height(), Width());
}

int32_t TMKbsSkinScrollBar::PositionMax() const { return std::max(FMin, FPageSize > 0 ? FMax - FPageSize + 1 : FMax); }

void TMKbsSkinScrollBar::SetRange(int32_t AMin, int32_t AMax, int32_t APageSize, int32_t APosition) {
  FMin = AMin;
  FMax = std::max(AMin, AMax);
  FPageSize = std::clamp(APageSize, 0, FMax - FMin + 1);
  const int32_t position = std::clamp(APosition, FMin, PositionMax());
  const bool change = position != FPosition;
  FPosition = position;
  Appliquer();
  if (change && OnChange) OnChange();
}

void TMKbsSkinScrollBar::SetSmallChange(int32_t AChange) {
  FSmallChange = std::max(1, AChange);
  Appliquer();
}

void TMKbsSkinScrollBar::SetLargeChange(int32_t AChange) {
  FLargeChange = std::max(1, AChange);
  Appliquer();
}

void TMKbsSkinScrollBar::Appliquer() {
  QScrollBar& barre = Barre(*this);
  const QSignalBlocker bloque(&barre);
  barre.setRange(FMin, PositionMax());
  // The thumb's length stands for the page.
  barre.setPageStep(FPageSize > 0 ? FPageSize : FLargeChange);
  barre.setSingleStep(FSmallChange);
  barre.setValue(FPosition);
}

void TMKbsSkinScrollBar::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, QtKit::CouleurQt(jeu.CouleurLight));
  palette.setColor(QPalette::Base, QtKit::CouleurQt(jeu.CouleurLight));
  palette.setColor(QPalette::Button, QtKit::CouleurQt(jeu.CouleurLegere));
  palette.setColor(QPalette::Light, QtKit::CouleurQt(jeu.CouleurClaire));
  palette.setColor(QPalette::Mid, QtKit::CouleurQt(jeu.CouleurMoyen1));
  palette.setColor(QPalette::Dark, QtKit::CouleurQt(jeu.CouleurFoncee));
  palette.setColor(QPalette::Shadow, QtKit::CouleurQt(jeu.CouleurSombre));
  Widget()->setPalette(palette);
}

void TMKbsSkinScrollBar::ShowingChanged() {
  // Placed before its form was skinned: the form's skin, once it has one.
  if (Showing() && !MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TWinControl::ShowingChanged();
}
