#include "ui/kit/CaseACocher.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKCustomCBRB, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TMKCustomCheckBox, TMKCustomCBRB, nullptr)
MK_DEFINIR_CLASSE(TMKSkinCheckBox, TMKCustomCheckBox, nullptr)

namespace {

// The kit's checks come with the caption: a box of 11 pixels, then 12 to
// the text (the box's left margin of 1, the gap of 5, the text's right
// margin of 6).
constexpr int32_t cMargesTexteCBRB = 12;

}  // namespace

TMKCustomCBRB::TMKCustomCBRB(TComponent* AOwner) : TWinControl(AOwner) {
  SetParentColor(true);
  SetTabStop(true);
}

TMKCustomCBRB::~TMKCustomCBRB() = default;

void TMKCustomCBRB::SetChecked(bool AChecked) { SetState(AChecked ? cbChecked : cbUnchecked); }

void TMKCustomCBRB::SetState(TCheckBoxState AState) {
  if (AState == FState) return;
  FState = AState;
  Invalidate();
  EtatChange();
}

void TMKCustomCBRB::SetAutoSize(bool AAutoSize) {
  FAutoSize = AAutoSize;
  AjusterTaille();
}

void TMKCustomCBRB::SetWordWrap(bool AWordWrap) {
  if (AWordWrap == FWordWrap) return;
  FWordWrap = AWordWrap;
  AjusterTaille();
  Invalidate();
}

void TMKCustomCBRB::SetTransparent(bool ATransparent) {
  FTransparent = ATransparent;
  SetTransparentFond(ATransparent);
}

namespace {

void EcrireCouleurCBRB(TColor& AChamp, TColor ACouleur, TMKCustomCBRB& AControle) {
  if (AChamp == ACouleur) return;
  AChamp = ACouleur;
  AControle.Invalidate();
  if (AControle.OnCouleurChange) AControle.OnCouleurChange();
}

}  // namespace

void TMKCustomCBRB::SetCouleurCoche(TColor ACouleur) { EcrireCouleurCBRB(FCouleurCoche, ACouleur, *this); }
void TMKCustomCBRB::SetCouleurCadre(TColor ACouleur) { EcrireCouleurCBRB(FCouleurCadre, ACouleur, *this); }
void TMKCustomCBRB::SetCouleurFond(TColor ACouleur) { EcrireCouleurCBRB(FCouleurFond, ACouleur, *this); }
void TMKCustomCBRB::SetCouleurEnfonce(TColor ACouleur) { EcrireCouleurCBRB(FCouleurEnfonce, ACouleur, *this); }
void TMKCustomCBRB::SetCouleurDesactive(TColor ACouleur) { EcrireCouleurCBRB(FCouleurDesactive, ACouleur, *this); }

void TMKCustomCBRB::SignalerClic() { TControl::Click(); }

bool TMKCustomCBRB::DroiteAGauche() const { return Widget()->layoutDirection() == Qt::RightToLeft; }

void TMKCustomCBRB::MesurerTexte(int32_t& ALargeur, int32_t& AHauteur) const {
  const QFontMetrics mesures(QtKit::PoliceQt(Font()));
  const int32_t h = HauteurTexte(Font(), u"W");
  const QString texte = QtKit::VersQt(Caption());
  if (FWordWrap) {
    ALargeur = std::max(0, Width() - FTailleCase - cMargesTexteCBRB);
    const QRect r = mesures.boundingRect(QRect(0, 0, std::max(1, ALargeur), 1 << 20), Qt::TextWordWrap, texte);
    AHauteur = std::max(texte.isEmpty() ? 0 : r.height(), h);
  } else {
    ALargeur = mesures.horizontalAdvance(texte);
    AHauteur = h;
  }
}

void TMKCustomCBRB::AjusterTaille() {
  if (!FAutoSize || FAjustement) return;
  FAjustement = true;
  int32_t largeur = 0;
  int32_t hauteur = 0;
  MesurerTexte(largeur, hauteur);
  TWinControl::SetBounds(Left(), Top(), largeur + FTailleCase + cMargesTexteCBRB,
                         std::max(FTailleCase, hauteur + 2) + 4);
  FAjustement = false;
  Invalidate();
}

void TMKCustomCBRB::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  AjusterTaille();
}

void TMKCustomCBRB::Resize() {
  AjusterTaille();
  TWinControl::Resize();
}

void TMKCustomCBRB::FontChanged() {
  TWinControl::FontChanged();
  AjusterTaille();
}

void TMKCustomCBRB::CaptionChanged() {
  TWinControl::CaptionChanged();
  AjusterTaille();
}

void TMKCustomCBRB::EnabledChanged() {
  FEnfonce = false;
  TWinControl::EnabledChanged();
}

void TMKCustomCBRB::DoEnter() {
  Invalidate();
  TWinControl::DoEnter();
}

void TMKCustomCBRB::DoExit() {
  Invalidate();
  TWinControl::DoExit();
}

void TMKCustomCBRB::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  // A control that takes no double clicks sees the second press of one as
  // the press of another click.
  if (AButton == mbLeft && Enabled() && !(FDoubleClics && AShift.Contient(ssDouble))) {
    FEnfonce = true;
    Invalidate();
  }
  TWinControl::MouseDown(AButton, AShift, AX, AY);
}

void TMKCustomCBRB::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  const bool clic = AButton == mbLeft && FEnfonce && AX >= 0 && AY >= 0 && AX < Width() && AY < Height();
  if (AButton == mbLeft && FEnfonce) {
    FEnfonce = false;
    Invalidate();
  }
  TWinControl::MouseUp(AButton, AShift, AX, AY);
  if (clic) Clic();
}

void TMKCustomCBRB::KeyDown(int32_t& AKey, TShiftState AShift) {
  TWinControl::KeyDown(AKey, AShift);
  if ((AKey == kToucheEspace || AKey == kToucheEntree || AKey == kToucheEntreePave) && EspaceEtEntreeBasculent()) {
    AKey = 0;
    Clic();
  }
}

void TMKCustomCBRB::PeindreDans(QPainter& APeintre) {
  if (!FTransparent) APeintre.fillRect(QRect(0, 0, Width(), Height()), QtKit::CouleurQt(Color()));
  APeintre.setFont(QtKit::PoliceQt(Font()));
  Paint(APeintre);
}

void TMKCustomCBRB::Paint(QPainter& APeintre) {
  const int32_t h = HauteurTexte(Font(), u"W");
  const int32_t y0 = (h + 6 - FTailleCase) / 2;
  const bool rtl = DroiteAGauche();
  const TRect caseCoche = rtl ? TRect{Width() - FTailleCase - 1, y0, Width() - 1, y0 + FTailleCase}
                              : TRect{1, y0, 1 + FTailleCase, y0 + FTailleCase};
  APeintre.save();
  DessinerCase(APeintre, caseCoche);
  APeintre.restore();

  int32_t largeurTexte = 0;
  int32_t hauteurTexte = 0;
  MesurerTexte(largeurTexte, hauteurTexte);
  const int32_t t = hauteurTexte < ClientHeight() ? (ClientHeight() - hauteurTexte) / 2 : 1;
  const TRect zone = rtl ? TRect{6, t, Width() - 17, Height() - 1} : TRect{17, t, Width() - 6, Height() - 1};
  APeintre.setPen(QtKit::CouleurQt(Enabled() ? Font().Color : FCouleurDesactive));
  APeintre.setBrush(Qt::NoBrush);
  int drapeaux = Qt::AlignTop | (rtl ? Qt::AlignRight : Qt::AlignLeft);
  drapeaux |= FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
  APeintre.drawText(QtKit::RectQt(zone), drapeaux, QtKit::VersQt(Caption()));

  if (Focused() && TabStop()) {
    const int32_t f = std::max(FTailleCase, hauteurTexte + 2) + 4;
    const int32_t l = std::min(largeurTexte + FTailleCase + cMargesTexteCBRB, Width());
    const int32_t haut = Height() < f ? 1 : (Height() - f) / 2 + 2;
    const int32_t bas = Height() < f ? Height() - 1 : (Height() + f) / 2 - 2;
    const int32_t gauche = rtl ? Width() - l + 5 : 0;
    const int32_t droite = rtl ? Width() : l - 5;
    QPen pointille(QtKit::CouleurQt(Font().Color));
    pointille.setStyle(Qt::DotLine);
    APeintre.setPen(pointille);
    APeintre.drawRect(QRect(gauche, haut, std::max(0, droite - gauche - 1), std::max(0, bas - haut - 1)));
  }
}

// ---- TMKCustomCheckBox

TMKCustomCheckBox::TMKCustomCheckBox(TComponent* AOwner) : TMKCustomCBRB(AOwner) {
  SetFont(TFont{});
  FTailleCase = 11;
  FTailleCoche = 7;
}

void TMKCustomCheckBox::EtatChange() {
  if (!Loading()) SignalerClic();
}

void TMKCustomCheckBox::Clic() {
  switch (State()) {
    case cbUnchecked: SetState(AllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
  Invalidate();
}

void TMKCustomCheckBox::DessinerCase(QPainter& APeintre, const TRect& ACase) {
  // Pixel rectangles (Right and Bottom excluded): a 1-pixel pen on a QRect
  // one pixel smaller covers exactly the box.
  const QRect cadre(ACase.Left, ACase.Top, ACase.Width() - 1, ACase.Height() - 1);
  APeintre.setPen(QtKit::CouleurQt(CouleurTrait(CouleurCadre())));
  if (Enfonce())
    APeintre.setBrush(QtKit::CouleurQt(CouleurEnfonce()));
  else if (Enabled())
    APeintre.setBrush(QtKit::CouleurQt(CouleurFond()));
  else
    APeintre.setBrush(Qt::NoBrush);
  APeintre.drawRect(cadre);
  const int32_t marge = (FTailleCase - FTailleCoche) / 2;
  const int32_t x = ACase.Left + marge;
  const int32_t y = ACase.Top + marge;
  if (State() == cbGrayed) {
    APeintre.fillRect(QRect(x, y, FTailleCoche, FTailleCoche), QtKit::CouleurQt(CouleurDesactive()));
  } else if (State() == cbChecked) {
    // A tick three pixels thick: down from (0, 2) to (2, 4), up to (6, 0).
    APeintre.setPen(QtKit::CouleurQt(CouleurTrait(CouleurCoche())));
    for (int32_t i = 0; i < 3; ++i) {
      APeintre.drawLine(x, y + 2 + i, x + 2, y + 4 + i);
      APeintre.drawLine(x + 2, y + 4 + i, x + FTailleCoche - 1, y + i);
    }
  }
}

// ---- TMKSkinCheckBox

TMKSkinCheckBox::TMKSkinCheckBox(TComponent* AOwner) : TMKCustomCheckBox(AOwner), TSkinnableDelegue(this) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) {
    if (ASkinData != nullptr) AppliquerSkin(ASkinData);
  };
}

void AppliquerSkinCBRB(TMKCustomCBRB& AControle, bool AUseSkinFont, TMKbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (!AControle.ParentColor()) AControle.SetColor(jeu.CouleurLight);
  AControle.SetCouleurCoche(jeu.CouleurFoncee);
  if (AUseSkinFont && !(AControle.Font() == ASkinData->Police(0))) AControle.SetFont(ASkinData->Police(0));
}

void TMKSkinCheckBox::AppliquerSkin(TMKbsSkinData* ASkinData) {
  AppliquerSkinCBRB(*this, MKSkinInformations().UseSkinFont, ASkinData);
}

void TMKSkinCheckBox::ShowingChanged() {
  if (Showing() && !IsInitialized()) MKSkinInformations().Init();
  TMKCustomCheckBox::ShowingChanged();
}
