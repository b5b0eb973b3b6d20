#include "ui/kit/SkinPanelArrondi.h"

#include "ui/kit/MKbsSkinData.h"

MK_DEFINIR_CLASSE(TMKSkinPanelArrondi, TMKCustomPanelArrondi, nullptr)

TMKSkinPanelArrondi::TMKSkinPanelArrondi(TComponent* AOwner)
    : TMKCustomPanelArrondi(AOwner), TSkinnableDelegue(this) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { InitialiserSkin(ASkinData); };
}

TMKSkinPanelArrondi::~TMKSkinPanelArrondi() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKSkinPanelArrondi::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(jeu.CouleurFoncee);
}

void TMKSkinPanelArrondi::Paint(QPainter& APeintre) {
  // Placed before its form was skinned: the form's skin, once it has one.
  if (!MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TMKCustomPanelArrondi::Paint(APeintre);
}

void TMKSkinPanelArrondi::ShowingChanged() {
  if (Showing() && !MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TMKCustomPanelArrondi::ShowingChanged();
}
