#include "ui/kit/PuceTitre.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <algorithm>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKCustomPuceTitre, TControl, nullptr)
MK_DEFINIR_CLASSE(TMKPuceTitre, TMKCustomPuceTitre, nullptr)

TMKCustomPuceTitre::TMKCustomPuceTitre(TComponent* AOwner)
    : TControl(AOwner), FCouleurTrait(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1) {
  SetParentColor(true);
  SetFont(TFont{});
  FPicture.OnChange = [this] {
    AjusterHauteur();
    Invalidate();
  };
  AjusterHauteur();
}

TMKCustomPuceTitre::~TMKCustomPuceTitre() { FPicture.OnChange = nullptr; }

void TMKCustomPuceTitre::SetVertAutoSize(bool AVertAutoSize) {
  if (AVertAutoSize == FVertAutoSize) return;
  FVertAutoSize = AVertAutoSize;
  AjusterHauteur();
  Redessiner();
}

void TMKCustomPuceTitre::SetCouleurTrait(TColor ACouleur) {
  if (ACouleur == FCouleurTrait) return;
  FCouleurTrait = ACouleur;
  Redessiner();
}

void TMKCustomPuceTitre::SetLargeurTrait(int32_t ALargeur) {
  if (ALargeur == FLargeurTrait) return;
  FLargeurTrait = ALargeur;
  Redessiner();
}

void TMKCustomPuceTitre::SetBiDiMode(TBiDiMode ABiDiMode) {
  if (ABiDiMode == FBiDiMode) return;
  FBiDiMode = ABiDiMode;
  Invalidate();
}

int32_t TMKCustomPuceTitre::LargeurPuce() { return FPicture.Width(); }
int32_t TMKCustomPuceTitre::HauteurPuce() { return FPicture.Height(); }
TGraphic* TMKCustomPuceTitre::GraphiquePuce() { return FPicture.Graphic(); }

void TMKCustomPuceTitre::FontChanged() {
  AjusterHauteur();
  TControl::FontChanged();
}

void TMKCustomPuceTitre::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  if (FVertAutoSize) AHeight = std::max(HauteurPuce(), HauteurTexte(Font(), u"W")) + 3;
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

bool TMKCustomPuceTitre::DroiteAGauche() const {
  return FBiDiMode == TBiDiMode::bdRightToLeft && QGuiApplication::isRightToLeft();
}

TMKCustomPuceTitre::TDisposition TMKCustomPuceTitre::Disposer(int32_t AWidth, int32_t AHeight, int32_t AHauteurTexte,
                                                              int32_t ALargeurTexte, int32_t ALargeurPuce,
                                                              int32_t AHauteurPuce, int32_t ALargeurTrait,
                                                              bool ADroiteAGauche) {
  // The text line sits on the bottom edge; the bullet is centred on it.
  const int32_t centre = AHeight - AHauteurTexte / 2;
  TDisposition d;
  if (!ADroiteAGauche) {
    d.Puce = {0, centre - AHauteurPuce / 2, ALargeurPuce + 6, centre + AHauteurPuce / 2};
    d.Texte = {d.Puce.Right, AHeight - AHauteurTexte, d.Puce.Right + ALargeurTexte, AHeight};
    d.Trait = {d.Texte.Right + 2, AHeight - ALargeurTrait - 3, AWidth, AHeight - 3};
  } else {
    d.Puce = {AWidth - ALargeurPuce - 6, centre - AHauteurPuce / 2, AWidth - 1, centre + AHauteurPuce / 2};
    const int32_t gauche = std::max(0, d.Puce.Left - ALargeurTexte);
    d.Texte = {gauche, AHeight - AHauteurTexte, d.Puce.Left, AHeight};
    d.Trait = {0, AHeight - ALargeurTrait - 3, gauche - 5, AHeight - 3};
  }
  return d;
}

TMKCustomPuceTitre::TDisposition TMKCustomPuceTitre::Disposition() {
  return Disposer(Width(), Height(), HauteurTexte(Font(), u"W"), LargeurTexte(Font(), Caption()), LargeurPuce(),
                  HauteurPuce(), FLargeurTrait, DroiteAGauche());
}

void TMKCustomPuceTitre::Redessiner() {
  if (FEnPeinture)
    Invalidate();
  else
    Repaint();
}

void TMKCustomPuceTitre::Paint(QPainter& APeintre) {
  if (Width() <= 0 || Height() <= 0) return;
  FEnPeinture = true;
  AvantPeinture();
  const bool droiteAGauche = DroiteAGauche();
  const TDisposition d = Disposition();
  if (TGraphic* puce = GraphiquePuce(); puce != nullptr && !puce->Empty())
    APeintre.drawImage(QPoint(d.Puce.Left, d.Puce.Top), ImageQt::DepuisBitmap(puce->Image()));
  // An inverted rectangle (the caption ran past the right edge) is no line.
  if (d.Trait.Left < d.Trait.Right && d.Trait.Top < d.Trait.Bottom)
    APeintre.fillRect(QtKit::RectQt(d.Trait), QtKit::CouleurQt(FCouleurTrait));
  APeintre.setPen(QtKit::CouleurQt(Font().Color));
  APeintre.drawText(QtKit::RectQt(d.Texte),
                    Qt::AlignBottom | Qt::TextSingleLine | (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft),
                    QtKit::VersQt(Caption()));
  FEnPeinture = false;
}
