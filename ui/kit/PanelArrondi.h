#pragma once
// TMKCustomPanelArrondi: the kit's rounded panel: a plain panel (no bevel,
// no border) in its parent's colour, font "Arial" 8 black, whose window is
// cut to the region of its rounding object (radius 8, the top-left corner
// square, both taken from the nearest rounded parent) and whose outline,
// when asked for (Bordure), is painted 1 pixel wide in B3B3B3 (grey when
// disabled too). Main thread only.
#include <memory>

#include "ui/kit/Arrondi.h"
#include "ui/kit/Controles.h"

class TMKCustomPanelArrondi : public TWinControl, public IArrondissable {
  MK_CLASSE(TMKCustomPanelArrondi);

 public:
  explicit TMKCustomPanelArrondi(TComponent* AOwner);
  ~TMKCustomPanelArrondi() override;

  TMKCustomArrondi& Arrondi() { return *FArrondi; }
  const TMKCustomArrondi& Arrondi() const { return *FArrondi; }

  MK_ARRONDISSABLE_PAR(*FArrondi)

  // A panel that follows its parent takes its radius and corners there.
  void SetParent(TWinControl* AParent) override;

 protected:
  // The outline over the panel's background; descendants paint theirs
  // after calling it.
  void Paint(QPainter& APeintre) override;
  void Resize() override;

 private:
  std::unique_ptr<TMKCustomArrondi> FArrondi;
};
