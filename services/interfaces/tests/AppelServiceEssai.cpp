#include "services/interfaces/tests/AppelServiceEssai.h"

#include "platform/Texte.h"

TAppelServiceEssai::TAppelServiceEssai(const TDescriptionService& ADescription, IInterface* AImplementation,
                                       bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto), FDescription(ADescription), FImplementation(AImplementation) {}

TAppelServiceEssai::~TAppelServiceEssai() = default;

void TAppelServiceEssai::Appeler(int32_t ASlot, void* const* AArguments) {
  Slots.push_back(ASlot);
  if (ASlot >= 0 && ASlot < FDescription.NombreMethodes)
    Journal.push_back(VersUtf8(FDescription.Methodes[ASlot].Nom));
  if (Examiner) Examiner(ASlot, AArguments);
  FDescription.Dispatcher(FImplementation, ASlot, AArguments);
}

TStubService* TAppelServiceEssai::Stub() {
  if (!FStub) FStub.reset(FDescription.CreerStub(this, CommeInterface()));
  return FStub.get();
}

bool TAppelServiceEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == FDescription.Guid) {
    *AObj = Stub()->InterfaceService();
    return true;
  }
  return ChercherInterfaces<TAppelServiceEssai, IAppelService>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
