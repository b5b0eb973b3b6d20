#include "foundation/MulticastEvent.h"

#include <algorithm>
#include <memory>

TClass TMulticastEvent<void>::StaticClass() {
  static const TClassInfo info{u"TMulticastEvent", TObject::StaticClass(), nullptr};
  return &info;
}
TClass TMulticastEvent<void>::ClassType() const { return StaticClass(); }

void TMulticastEvent<void>::AddBrute(const TMethodeBrute& AHandler) { FHandlers.push_back(AHandler); }

int32_t TMulticastEvent<void>::IndexOfBrute(const TMethodeBrute& AHandler) const {
  const auto it = std::find(FHandlers.begin(), FHandlers.end(), AHandler);
  return it == FHandlers.end() ? -1 : static_cast<int32_t>(it - FHandlers.begin());
}

int32_t TMulticastEvent<void>::RemoveBrute(const TMethodeBrute& AHandler) {
  const int32_t position = IndexOfBrute(AHandler);
  if (position < 0) return -1;
  FHandlers.erase(FHandlers.begin() + position);
  // Every invocation in progress keeps its place: an entry removed before or
  // at its cursor shifts the cursor back, one removed before its limit
  // shortens what is left to call.
  for (Parcours* p = FParcours; p != nullptr; p = p->FPrecedent) {
    if (position < p->FLimite) --p->FLimite;
    if (position <= p->FIndice) --p->FIndice;
  }
  return position;
}

TMulticastEvent<void>::Parcours::Parcours(TMulticastEvent& AEvenement)
    : FEvenement(AEvenement), FLimite(AEvenement.Count()), FPrecedent(AEvenement.FParcours) {
  FEvenement.FParcours = this;
}

TMulticastEvent<void>::Parcours::~Parcours() { FEvenement.FParcours = FPrecedent; }

bool TMulticastEvent<void>::Parcours::Suivant(TMethodeBrute& AHandler) {
  if (FIndice + 1 >= FLimite) return false;
  ++FIndice;
  AHandler = FEvenement.FHandlers[static_cast<size_t>(FIndice)];
  return true;
}

MK_DEFINIR_CLASSE(TMulticastEventsManager, TObject, nullptr)

TMulticastEventsManager::~TMulticastEventsManager() {
  for (const Entree& e : FMultiCastEventDict) delete e.Evenement;
}

TMulticastEvent<>* TMulticastEventsManager::Chercher(const std::type_info& AType) const {
  for (const Entree& e : FMultiCastEventDict)
    if (*e.Type == AType) return e.Evenement;
  return nullptr;
}

TMulticastEvent<>* TMulticastEventsManager::Ranger(const std::type_info& AType,
                                                   TMulticastEvent<>* AEvenement) {
  std::unique_ptr<TMulticastEvent<>> garde(AEvenement);
  FMultiCastEventDict.push_back({&AType, AEvenement});
  return garde.release();
}
