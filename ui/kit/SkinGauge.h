#pragma once
// TMKbsSkinGauge: the kit's skinned progress bar. Drawn from the colour set
// of its skin data (the kit's default set "Souris" until it has one): a
// framed strip filled from the left (from the bottom when Vertical) in
// MKCouleur up to the value's share of MinValue..MaxValue, with the
// percentage and/or the progress text centred on it. The skin pack's gauge
// picture does not exist here, so MKCouleur has no skin picture to
// recolour: it is stored and painted. Main thread only.
#include <cstdint>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class QPainter;

class TMKbsSkinGauge : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKbsSkinGauge);

 public:
  // 100 x 17, values 0..100, value 0, green 33FF33.
  explicit TMKbsSkinGauge(TComponent* AOwner);

  // The skin pack's element the gauge would be drawn from.
  Chaine SkinDataName = u"gauge";

  int32_t MinValue() const { return FMinValue; }
  void SetMinValue(int32_t AValeur);
  int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t AValeur);
  int32_t Value() const { return FValue; }
  void SetValue(int32_t AValeur);
  bool ShowProgressText() const { return FShowProgressText; }
  void SetShowProgressText(bool AShow);
  bool ShowPercent() const { return FShowPercent; }
  void SetShowPercent(bool AShow);
  Chaine ProgressText() const { return FProgressText; }
  void SetProgressText(const Chaine& ATexte);
  bool Vertical() const { return FVertical; }
  void SetVertical(bool AVertical);
  TColor MKCouleur() const { return FMKCouleur; }
  void SetMKCouleur(TColor ACouleur);

  // The percentage of the value in the range, rounded down (0 for an
  // empty range).
  int32_t Pourcentage() const;
  // What is written on the strip: "N%" with ShowPercent, the progress
  // text with ShowProgressText, both separated by a space; empty without.
  Chaine TexteAffiche() const;

 protected:
  void Paint(QPainter& APeintre) override;

 private:
  int32_t FMinValue = 0;
  int32_t FMaxValue = 100;
  int32_t FValue = 0;
  bool FShowProgressText = false;
  bool FShowPercent = false;
  bool FVertical = false;
  Chaine FProgressText;
  TColor FMKCouleur = 0x33FF33;
};
