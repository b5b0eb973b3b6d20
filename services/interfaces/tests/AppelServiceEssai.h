#pragma once
// The call machinery as the tests of service descriptions see it: the stub
// of a description, aggregated into this object, hands each call here; the
// slot and the method's name are recorded, the test may look at the argument
// table as the machinery receives it, then the table goes to the
// description's dispatcher over the implementation, as on the receiving side
// of a remote call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/DescriptionService.h"

class TAppelServiceEssai : public TObjetInterfacable, public IAppelService {
 public:
  // AImplementation is not counted: the test keeps it alive. With
  // ALiberationAuto the object goes with its last reference.
  TAppelServiceEssai(const TDescriptionService& ADescription, IInterface* AImplementation,
                     bool ALiberationAuto = false);
  ~TAppelServiceEssai() override;

  void Appeler(int32_t ASlot, void* const* AArguments) override;

  // The described interface, served by the stub.
  template <class I>
  IPtr<I> Service() {
    return IPtr<I>(static_cast<I*>(Stub()->InterfaceService()), Adopter);
  }

  std::vector<int32_t> Slots;
  // The names of the methods called, in order.
  std::vector<std::string> Journal;
  // Sees each call's argument table before the dispatcher.
  std::function<void(int32_t, void* const*)> Examiner;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TStubService* Stub();

  const TDescriptionService& FDescription;
  IInterface* FImplementation;
  std::unique_ptr<TStubService> FStub;
};
