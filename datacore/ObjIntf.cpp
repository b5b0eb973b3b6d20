#include "datacore/ObjIntf.h"

MK_DEFINIR_CLASSE(TObjIntf, TObject, nullptr)

HRESULT TObjIntf::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AObj == nullptr) return E_NOINTERFACE;
  *AObj = nullptr;
  return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
}

bool TObjIntf::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IInterface::IID) return false;
  *AObj = static_cast<IInterface*>(this);
  return true;
}
