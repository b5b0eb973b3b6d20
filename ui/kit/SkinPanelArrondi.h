#pragma once
// TMKSkinPanelArrondi: the rounded panel in the skin's colours: CouleurLight
// behind, its outline (when it has one) CouleurFoncee, enabled or not.
// Main thread only.
#include "ui/kit/PanelArrondi.h"
#include "ui/kit/Skinnable.h"

class TMKSkinPanelArrondi : public TMKCustomPanelArrondi, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinPanelArrondi);

 public:
  explicit TMKSkinPanelArrondi(TComponent* AOwner);
  ~TMKSkinPanelArrondi() override;

 protected:
  void Paint(QPainter& APeintre) override;
  void ShowingChanged() override;

 private:
  void InitialiserSkin(TMKbsSkinData* ASkinData);
};
