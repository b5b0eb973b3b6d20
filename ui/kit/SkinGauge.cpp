#include "ui/kit/SkinGauge.h"

#include <QtGui/QPainter>

#include <algorithm>

#include "foundation/JeuxCouleurs.h"
#include "platform/Conversions.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKbsSkinGauge, TWinControl, nullptr)

TMKbsSkinGauge::TMKbsSkinGauge(TComponent* AOwner) : TWinControl(AOwner), TSkinnableDelegue(this) {
  SetBounds(0, 0, 100, 17);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData*) { Invalidate(); };
}

void TMKbsSkinGauge::SetMinValue(int32_t AValeur) {
  if (AValeur == FMinValue) return;
  FMinValue = AValeur;
  Invalidate();
}

void TMKbsSkinGauge::SetMaxValue(int32_t AValeur) {
  if (AValeur == FMaxValue) return;
  FMaxValue = AValeur;
  Invalidate();
}

void TMKbsSkinGauge::SetValue(int32_t AValeur) {
  if (AValeur == FValue) return;
  FValue = AValeur;
  Invalidate();
}

void TMKbsSkinGauge::SetShowProgressText(bool AShow) {
  FShowProgressText = AShow;
  Invalidate();
}

void TMKbsSkinGauge::SetShowPercent(bool AShow) {
  FShowPercent = AShow;
  Invalidate();
}

void TMKbsSkinGauge::SetProgressText(const Chaine& ATexte) {
  if (ATexte == FProgressText) return;
  FProgressText = ATexte;
  Invalidate();
}

void TMKbsSkinGauge::SetVertical(bool AVertical) {
  FVertical = AVertical;
  Invalidate();
}

void TMKbsSkinGauge::SetMKCouleur(TColor ACouleur) {
  if (ACouleur == FMKCouleur) return;
  // No skin picture of the gauge to recolour: the colour is painted.
  FMKCouleur = ACouleur;
  Invalidate();
}

int32_t TMKbsSkinGauge::Pourcentage() const {
  const int64_t etendue = static_cast<int64_t>(FMaxValue) - FMinValue;
  if (etendue <= 0) return 0;
  const int64_t part = std::clamp<int64_t>(static_cast<int64_t>(FValue) - FMinValue, 0, etendue);
  return static_cast<int32_t>(part * 100 / etendue);
}

Chaine TMKbsSkinGauge::TexteAffiche() const {
  Chaine texte;
  if (FShowPercent) texte = IntToStr(Pourcentage()) + u"%";
  if (FShowProgressText && !FProgressText.empty()) texte = texte.empty() ? FProgressText : FProgressText + u" " + texte;
  return texte;
}

void TMKbsSkinGauge::Paint(QPainter& APeintre) {
  const TJeuxCouleurs& jeu = GetMKSkinData() != nullptr && GetMKSkinData()->PorteJeuCouleurs()
                                 ? GetMKSkinData()->SkinJeuxCouleurs()
                                 : JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
  const int32_t l = Width();
  const int32_t h = Height();
  APeintre.fillRect(0, 0, l, h, QtKit::CouleurQt(jeu.CouleurLight));
  // The filled share, inside the frame.
  const int64_t etendue = static_cast<int64_t>(FMaxValue) - FMinValue;
  if (etendue > 0 && l > 2 && h > 2) {
    const int64_t part = std::clamp<int64_t>(static_cast<int64_t>(FValue) - FMinValue, 0, etendue);
    if (FVertical) {
      const auto rempli = static_cast<int32_t>((h - 2) * part / etendue);
      APeintre.fillRect(1, h - 1 - rempli, l - 2, rempli, QtKit::CouleurQt(FMKCouleur));
    } else {
      const auto rempli = static_cast<int32_t>((l - 2) * part / etendue);
      APeintre.fillRect(1, 1, rempli, h - 2, QtKit::CouleurQt(FMKCouleur));
    }
  }
  APeintre.setPen(QtKit::CouleurQt(jeu.CouleurMoyen2));
  APeintre.setBrush(Qt::NoBrush);
  APeintre.drawRect(0, 0, l - 1, h - 1);
  const Chaine texte = TexteAffiche();
  if (!texte.empty()) {
    APeintre.setFont(QtKit::PoliceQt(Font()));
    APeintre.setPen(QtKit::CouleurQt(Font().Color));
    APeintre.drawText(QRect(0, 0, l, h), Qt::AlignCenter, QtKit::VersQt(texte));
  }
}
