#include "foundation/Interface.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"

void ExigerInterface(IInterface* AObjet, const TGUID& AIID, void** AObj) {
  *AObj = nullptr;
  if (AObjet->QueryInterface(AIID, AObj) != S_OK || *AObj == nullptr)
    throw EIntfCastError(LoadResString(rsInterfaceNonSupportee));
}

IPtr<IInterface> Identite(IInterface* AObjet) { return Supports<IInterface>(AObjet); }
