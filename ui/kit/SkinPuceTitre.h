#pragma once
// TMKSkinPuceTitre: the bullet title in the skin's colours (CouleurLight
// behind, CouleurMoyen1 for the line) and, with UseSkinFont, the skin
// data's font 2. The bullet is the skin's element "puce" where a skin pack
// gives one; the skin data here holds no skin of the pack (MKbsSkinData.h),
// so the bullet is the default one: a circle of the default set's
// CouleurMoyen1 on an 8 x 8 bitmap whose fuchsia is transparent.
// Main thread only.
#include "ui/kit/PuceTitre.h"
#include "ui/kit/Skinnable.h"

class TMKSkinPuceTitre : public TMKCustomPuceTitre, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinPuceTitre);

 public:
  explicit TMKSkinPuceTitre(TComponent* AOwner);
  ~TMKSkinPuceTitre() override;

  // The skin element the bullet would come from.
  Chaine SkinDataName = u"puce";

  int32_t LargeurPuce() override;
  int32_t HauteurPuce() override;
  // Builds the bullet into the picture and answers the picture's graphic.
  TGraphic* GraphiquePuce() override;

 protected:
  // The follower's handler: the skin's colours and font.
  virtual void InitialiserSkin(TMKbsSkinData* ASkinData);
  void AvantPeinture() override;
  void ShowingChanged() override;
};
