#include "ui/kit/PanelArrondi.h"

#include <QtGui/QPainter>

MK_DEFINIR_CLASSE(TMKCustomPanelArrondi, TWinControl, nullptr)

TMKCustomPanelArrondi::TMKCustomPanelArrondi(TComponent* AOwner) :
    TWinControl(AOwner), FArrondi(std::make_unique<TMKCustomArrondi>(this)) {
  TFont police;
  police.Name = u"Arial";
  police.Size = 8;
  police.Color = 0;
  SetFont(police);
  SetParentColor(true);
  FArrondi->SetLargeurBordure(1);
  FArrondi->SetMAJRegion(true);
}

TMKCustomPanelArrondi::~TMKCustomPanelArrondi() = default;

void TMKCustomPanelArrondi::SetParent(TWinControl* AParent) {
  TWinControl::SetParent(AParent);
  if (FArrondi->ParentRayonCourbure()) FArrondi->SetParentRayonCourbure(true);
  if (FArrondi->ParentCoinsArrondis()) FArrondi->SetParentCoinsArrondis(true);
}

void TMKCustomPanelArrondi::Resize() {
  FArrondi->SetMAJRegion(true);
  FArrondi->AppliquerArrondis(true, nullptr, false, ClientRect(), nullptr);
  TWinControl::Resize();
}

void TMKCustomPanelArrondi::Paint(QPainter& APeintre) {
  FArrondi->AppliquerArrondis(true, &APeintre, true, ClientRect(), nullptr);
}
