#include "ui/kit/Skinnable.h"

#include "ui/kit/Controles.h"

void TMKCustomSkinnable::SetMKSkinData(TMKbsSkinData* ASkinData) {
  FSkinData = ASkinData;
  ResetSkinData();
}

void TMKCustomSkinnable::ResetSkinData() {
  if (OnInitialiseSkinData) OnInitialiseSkinData(FSkinData);
}

bool TMKCustomSkinnable::Init(const TControl& AControle) {
  for (const TControl* c = AControle.Parent(); c != nullptr; c = c->Parent()) {
    const auto* skinnable = dynamic_cast<const ISkinnable*>(c);
    if (skinnable != nullptr && skinnable->GetMKSkinData() != nullptr) {
      SetMKSkinData(skinnable->GetMKSkinData());
      return true;
    }
  }
  return false;
}
