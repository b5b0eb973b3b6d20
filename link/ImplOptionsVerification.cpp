#include "link/ImplOptionsVerification.h"

MK_DEFINIR_CLASSE(TImplOptionsVerification, TObjetInterfacable, nullptr)

bool TImplOptionsVerification::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TImplOptionsVerification, IOptionsVerification>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
