#include "ui/kit/GroupBoxCheckBox.h"

#include <QtCore/QMetaObject>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/kit/MKbsSkinData.h"

MK_DEFINIR_CLASSE(TMKCustomCheckBoxGroupBox, TMKCustomGroupBox, nullptr)
MK_DEFINIR_CLASSE(TMKSkinCheckBoxGroupBox, TMKCustomCheckBoxGroupBox, nullptr)

TMKCustomCheckBoxGroupBox::TMKCustomCheckBoxGroupBox(TComponent* AOwner) : TMKCustomGroupBox(AOwner) {
  TControl::SetCaption(u"");
  FCheckBox = new TMKCustomCheckBox(this);
  FCheckBox->SetParent(this);
  FCheckBox->SetTabStop(false);
  // Its own window is never seen (it lies outside the client area) and
  // never takes the focus: the group box draws it and hands it the mouse.
  FCheckBox->Widget()->setFocusPolicy(Qt::NoFocus);
  FCheckBox->SetCaption(Name);
  FCheckBox->SetTransparent(false);
  FCheckBox->SetParentFont(true);
  FCheckBox->SetParentColor(true);
  FCheckBox->SetAutoSize(true);
  FCheckBox->OnCouleurChange = [this] { PosterRedessin(); };
  // A check box of another height moves the client area.
  FCheckBox->OnResize = [this] { PlacerZoneClient(); };
  PlacerZoneClient();
}

TMKCustomCheckBoxGroupBox::~TMKCustomCheckBoxGroupBox() {
  FCheckBox->OnResize = nullptr;
  FCheckBox->OnCouleurChange = nullptr;
}

Chaine TMKCustomCheckBoxGroupBox::Caption() const { return FCheckBox->Caption(); }

void TMKCustomCheckBoxGroupBox::SetCaption(const Chaine& ACaption) {
  FCheckBox->SetCaption(ACaption);
  // The whole frame: a shorter caption leaves the old one's place to clear.
  PlacerZoneClient();
  Invalidate();
}

void TMKCustomCheckBoxGroupBox::CaptionChanged() {
  TMKCustomGroupBox::CaptionChanged();
  if (FCheckBox == nullptr || TControl::Caption().empty()) return;
  const Chaine texte = TControl::Caption();
  TControl::SetCaption(u"");
  SetCaption(texte);
}

bool TMKCustomCheckBoxGroupBox::CBChecked() const { return FCheckBox->Checked(); }

void TMKCustomCheckBoxGroupBox::SetCBChecked(bool AChecked) {
  FCheckBox->SetChecked(AChecked);
  PosterRedessin();
}

TCheckBoxState TMKCustomCheckBoxGroupBox::CBState() const { return FCheckBox->State(); }

void TMKCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AState) {
  FCheckBox->SetState(AState);
  PosterRedessin();
}

bool TMKCustomCheckBoxGroupBox::CBAllowGrayed() const { return FCheckBox->AllowGrayed; }
void TMKCustomCheckBoxGroupBox::SetCBAllowGrayed(bool AAllowGrayed) { FCheckBox->AllowGrayed = AAllowGrayed; }

const std::function<void()>& TMKCustomCheckBoxGroupBox::OnCBClick() const { return FCheckBox->OnClick; }
void TMKCustomCheckBoxGroupBox::SetOnCBClick(std::function<void()> AOnClick) { FCheckBox->OnClick = std::move(AOnClick); }

void TMKCustomCheckBoxGroupBox::SetTag(int32_t ATag) {
  Tag = ATag;
  FCheckBox->Tag = ATag;
}

TRect TMKCustomCheckBoxGroupBox::CalculerZoneClient() const {
  TRect zone = TMKCustomGroupBox::CalculerZoneClient();
  if (FCheckBox == nullptr) return zone;
  const int32_t t = HauteurTexte(Font(), u"W");
  const int32_t c = FCheckBox->Height();
  if (t < c) zone.Top += c - t;
  return zone;
}

void TMKCustomCheckBoxGroupBox::PlacerCheckBox() {
  const int32_t t = HauteurTexte(Font(), u"W");
  const int32_t haut = -BorderWidth() - std::max(t, FCheckBox->Height());
  int32_t gauche = -LargeurContour() - BorderWidth();
  // Right to left, the mirror: against the window's right edge.
  if (Widget()->layoutDirection() == Qt::RightToLeft) gauche = Width() - OrigineClient().X - FCheckBox->Width();
  FCheckBox->SetBounds(gauche, haut, FCheckBox->Width(), FCheckBox->Height());
  FRectCheckBox = FCheckBox->BoundsRect();
}

void TMKCustomCheckBoxGroupBox::PlacerZoneClient() {
  TMKCustomGroupBox::PlacerZoneClient();
  if (FCheckBox != nullptr) PlacerCheckBox();
}

void TMKCustomCheckBoxGroupBox::PeindreNonClient(QPainter& APeintre) {
  TMKCustomGroupBox::PeindreNonClient(APeintre);
  PlacerCheckBox();
  const TPoint origine = OrigineClient();
  APeintre.save();
  APeintre.translate(origine.X + FCheckBox->Left(), origine.Y + FCheckBox->Top());
  APeintre.setClipRect(QRect(0, 0, FCheckBox->Width(), FCheckBox->Height()));
  FCheckBox->PeindreDans(APeintre);
  APeintre.restore();
}

bool TMKCustomCheckBoxGroupBox::SurCheckBox(int32_t AX, int32_t AY) const {
  const TPoint origine = OrigineClient();
  const TRect r = FCheckBox->BoundsRect();
  const int32_t x = AX - origine.X;
  const int32_t y = AY - origine.Y;
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

void TMKCustomCheckBoxGroupBox::TransmettreSouris(bool APression, int32_t AX, int32_t AY) {
  const TPoint origine = OrigineClient();
  QWidget* cible = FCheckBox->Widget();
  const QPointF local(AX - origine.X - FCheckBox->Left(), AY - origine.Y - FCheckBox->Top());
  QMouseEvent e(APression ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local, cible->mapToGlobal(local),
                Qt::LeftButton, APression ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &e);
}

void TMKCustomCheckBoxGroupBox::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  FPressionTitre = AButton == mbLeft && SurCheckBox(AX, AY);
  if (!FPressionTitre) {
    TMKCustomGroupBox::MouseDown(AButton, AShift, AX, AY);
    return;
  }
  if (AShift.Contient(ssDouble)) {
    // The second press of a double click is the press and release of a
    // second click.
    TransmettreSouris(true, AX, AY);
    TransmettreSouris(false, AX, AY);
  } else {
    TransmettreSouris(true, AX, AY);
  }
  PosterRedessin();
}

void TMKCustomCheckBoxGroupBox::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  // A press on the check box ends with its release wherever it is: it
  // would otherwise stay drawn pressed (a release away from it is no click).
  if (AButton == mbLeft && (SurCheckBox(AX, AY) || FCheckBox->Enfonce())) {
    TransmettreSouris(false, AX, AY);
    PosterRedessin();
    return;
  }
  TMKCustomGroupBox::MouseUp(AButton, AShift, AX, AY);
}

void TMKCustomCheckBoxGroupBox::Click() {
  if (!FPressionTitre) TMKCustomGroupBox::Click();
}

void TMKCustomCheckBoxGroupBox::DblClick() {
  if (!FPressionTitre) TMKCustomGroupBox::DblClick();
}

void TMKCustomCheckBoxGroupBox::PosterRedessin() {
  // Queued on the group box's window: dropped if it ends first.
  QMetaObject::invokeMethod(Widget(), [this] { Redessiner(); }, Qt::QueuedConnection);
}

void TMKCustomCheckBoxGroupBox::Redessiner() {
  const TPoint origine = OrigineClient();
  const TRect r = FCheckBox->BoundsRect();
  Widget()->update(QRect(origine.X + r.Left, origine.Y + r.Top, r.Width(), r.Height()));
}

// ---- TMKSkinCheckBoxGroupBox

TMKSkinCheckBoxGroupBox::TMKSkinCheckBoxGroupBox(TComponent* AOwner) :
    TMKCustomCheckBoxGroupBox(AOwner), TSkinnableDelegue(this) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) {
    if (ASkinData != nullptr) AppliquerSkin(ASkinData);
  };
}

void TMKSkinCheckBoxGroupBox::AppliquerSkin(TMKbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  CheckBox().SetCouleurCoche(jeu.CouleurFoncee);
  CheckBox().SetCouleurEnfonce(jeu.CouleurMoyen1);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurMoyen1);
  if (MKSkinInformations().UseSkinFont && !(Font() == ASkinData->Police(1))) SetFont(ASkinData->Police(1));
}

void TMKSkinCheckBoxGroupBox::ShowingChanged() {
  if (Showing() && !IsInitialized()) MKSkinInformations().Init();
  TMKCustomCheckBoxGroupBox::ShowingChanged();
}
