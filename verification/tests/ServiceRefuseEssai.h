#pragma once
// A service of an interface that refuses every call (the interface's own
// bodies raise), put in place of a base's own on its list of services for
// the life of a guard: the cases of the corrections whose service calls
// are refused. Main thread only.
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"

namespace ServiceRefuseEssai {

template <class I>
class TServiceRefuse : public TObjetInterfacable, public I {
 public:
  TServiceRefuse() : TObjetInterfacable(true) {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRefuse, I>(this, AIID, AObj) || TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The refusing service in place of the base's own while it lives; the
// base's own is back after.
template <class I>
class TRefus {
 public:
  explicit TRefus(TBaseXiVlm& ABase) : FBase(ABase), FAvant(ABase.Services()->GetProxy(I::IID)) {
    FService = IPtr<IInterface>(static_cast<I*>(new TServiceRefuse<I>()));
    FBase.Services()->SetProxy(I::IID, FService.get());
  }
  ~TRefus() { FBase.Services()->SetProxy(I::IID, FAvant.get()); }
  TRefus(const TRefus&) = delete;
  TRefus& operator=(const TRefus&) = delete;

 private:
  TBaseXiVlm& FBase;
  IPtr<IInterface> FAvant;
  IPtr<IInterface> FService;
};

}  // namespace ServiceRefuseEssai
