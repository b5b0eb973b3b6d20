#pragma once
// A change hook for the services' tests: it keeps the codes it hears and,
// when asked, refuses its n-th call (a step that fails after its change).

#include <cstdint>
#include <vector>

#include "datacore/CommandeReseauComposee.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

class TNotificationEssai : public TObjetInterfacable, public INotificationChgt {
 public:
  TNotificationEssai() : TObjetInterfacable(true) {}
  void NotifierChangement(int32_t ACode) override {
    Codes.push_back(ACode);
    if (static_cast<int32_t>(Codes.size()) == RefuserAuAppel) throw Exception(u"notification refusée");
  }
  std::vector<int32_t> Codes;
  // 0: never refuses.
  int32_t RefuserAuAppel = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNotificationEssai, INotificationChgt>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};
