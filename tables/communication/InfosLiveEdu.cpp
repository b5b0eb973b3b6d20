#include "tables/communication/InfosLiveEdu.h"

MK_DEFINIR_CLASSE(TInfosLiveEdu, TObjetInterfacable, nullptr)

bool TInfosLiveEdu::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInfosLiveEdu, IInfosLiveEdu>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
