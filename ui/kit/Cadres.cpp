#include "ui/kit/Cadres.h"

MK_DEFINIR_CLASSE(TMKCustomFrame, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TMKFrame, TMKCustomFrame, nullptr)
MK_DEFINIR_CLASSE(TMKSkinFrame, TMKFrame, nullptr)

TMKCustomFrame::TMKCustomFrame(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 320, 240);
  SetTabStop(true);
}

TMKSkinFrame::TMKSkinFrame(TComponent* AOwner) : TMKFrame(AOwner), TSkinnableDelegue(this) {
  Name.clear();
  // Bound here, called once the frame is whole: the skin data come after
  // the construction (Creer).
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkin(ASkinData); };
}

TMKSkinFrame* TMKSkinFrame::Creer(TMKSkinFrameClass AClasse, TComponent* AOwner, TMKbsSkinData* ASkinData) {
  TMKSkinFrame* cadre = AClasse(AOwner);
  if (ASkinData != nullptr) cadre->SetMKSkinData(ASkinData);
  cadre->MKSkinFrameCreate();
  return cadre;
}

void TMKSkinFrame::AppliquerSkin(TMKbsSkinData*) {}

void TMKSkinFrame::ShowingChanged() {
  TMKFrame::ShowingChanged();
  MKSkinFrameShowingChanged();
}
