#include "ui/kit/SkinSplitter.h"

#include "ui/kit/MKbsSkinData.h"

MK_DEFINIR_CLASSE(TMKSkinSplitter, TSplitter, nullptr)

TMKSkinSplitter::TMKSkinSplitter(TComponent* AOwner) : TSplitter(AOwner), TSkinnableDelegue(this) {
  SetParentColor(true);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { InitialiserSkin(ASkinData); };
}

TMKSkinSplitter::~TMKSkinSplitter() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKSkinSplitter::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData != nullptr) FCouleurSurvol = ASkinData->SkinJeuxCouleurs().CouleurClaire;
}

void TMKSkinSplitter::MouseEnter() {
  SetColor(FCouleurSurvol);
  TSplitter::MouseEnter();
}

void TMKSkinSplitter::MouseLeave() {
  SetParentColor(true);
  TSplitter::MouseLeave();
}

void TMKSkinSplitter::Paint(QPainter& APeintre) {
  if (!MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TSplitter::Paint(APeintre);
}

void TMKSkinSplitter::ShowingChanged() {
  if (Showing() && !MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TSplitter::ShowingChanged();
}
