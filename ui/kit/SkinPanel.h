#pragma once
// TMKSkinPanel: the kit's skinned panel: a windowed control painted in one
// shade of its skin's colour set (CouleurSkin; CouleurLight at creation),
// with an optional caption centred in it and an optional one-pixel bevel.
// Main thread only.
#include <cstdint>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

struct TJeuxCouleurs;

// The shade of a colour set a skinned control takes; tcsAucune: its own
// colour stays.
enum class TCouleurSkin : uint8_t {
  tcsAucune,
  tcsLight,
  tcsLegere,
  tcsClaire,
  tcsMoyen1,
  tcsMoyen2,
  tcsFoncee,
  tcsSombre,
};
// The shade of AJeu; ADefaut for tcsAucune.
TColor TeinteSkin(const TJeuxCouleurs& AJeu, TCouleurSkin ATeinte, TColor ADefaut);

enum class TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };

class TMKSkinPanel : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinPanel);

 public:
  explicit TMKSkinPanel(TComponent* AOwner);

  TCouleurSkin CouleurSkin() const { return FCouleurSkin; }
  void SetCouleurSkin(TCouleurSkin ACouleur);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel ABevel);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool AShowCaption);

 protected:
  void Paint(QPainter& APeintre) override;
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);

 private:
  TCouleurSkin FCouleurSkin = TCouleurSkin::tcsLight;
  TPanelBevel FBevelOuter = TPanelBevel::bvNone;
  bool FShowCaption = true;
};
