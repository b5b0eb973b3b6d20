#include "ui/kit/Skinnable.h"

#include "ui/kit/Controles.h"

namespace {

void TransmettreSkinAuxEnfants(TControl* AControle, TMKbsSkinData* ASkinData) {
  auto* parent = dynamic_cast<TWinControl*>(AControle);
  if (parent == nullptr) return;
  for (int32_t i = 0; i < parent->ControlCount(); ++i) {
    TControl* enfant = parent->Controls(i);
    if (auto* skinnable = dynamic_cast<ISkinnable*>(enfant)) {
      if (ASkinData == nullptr || !skinnable->IsInitialized()) skinnable->SetMKSkinData(ASkinData);
    } else {
      TransmettreSkinAuxEnfants(enfant, ASkinData);
    }
  }
}

}  // namespace

void TMKCustomSkinnable::SetMKSkinData(TMKbsSkinData* ASkinData) {
  if (ASkinData == FSkinData) return;
  FSkinData = ASkinData;
  TransmettreSkinAuxEnfants(FControle, ASkinData);
  if (FSkinData != nullptr && OnInitialiseSkinData) OnInitialiseSkinData(FSkinData);
}

bool TMKCustomSkinnable::Init() { return FControle != nullptr && Init(*FControle); }

bool TMKCustomSkinnable::Init(const TControl& AControle) {
  for (TControl* parent = AControle.Parent(); parent != nullptr; parent = parent->Parent()) {
    auto* skinnable = dynamic_cast<ISkinnable*>(parent);
    if (skinnable != nullptr && skinnable->IsInitialized()) {
      SetMKSkinData(skinnable->GetMKSkinData());
      return true;
    }
  }
  return false;
}

void TMKCustomSkinnable::ResetSkinData(bool AEnfants) {
  if (AEnfants)
    SetMKSkinData(nullptr);
  else
    FSkinData = nullptr;
}
