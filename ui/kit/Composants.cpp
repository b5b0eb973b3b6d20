#include "ui/kit/Composants.h"

#include <algorithm>

MK_DEFINIR_CLASSE(TComponent, TObject, nullptr)

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner != nullptr) FOwner->FComposants.push_back(this);
}

TComponent::~TComponent() {
  while (!FComposants.empty()) {
    TComponent* dernier = FComposants.back();
    // Its end takes it out of the list.
    delete dernier;
  }
  if (FOwner != nullptr) {
    auto& liste = FOwner->FComposants;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
  }
}
