#include "ui/kit/Skinnable.h"

void TMKCustomSkinnable::SetMKSkinData(TMKbsSkinData* ASkinData) {
  FSkinData = ASkinData;
  ResetSkinData();
}

void TMKCustomSkinnable::ResetSkinData() {
  if (OnInitialiseSkinData) OnInitialiseSkinData(FSkinData);
}
