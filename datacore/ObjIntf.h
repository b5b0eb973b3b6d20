#pragma once
// TObjIntf: an object that offers interfaces without counting references.
// _AddRef and _Release answer -1 and never free it: its owner does. The
// tables, their hooks and indexes are such objects, so that handing one of
// their interfaces around costs nothing and never ends their life.
#include "foundation/Interface.h"
#include "platform/Classe.h"

class TObjIntf : public TObject, public virtual IInterface {
  MK_CLASSE(TObjIntf);

 public:
  TObjIntf() = default;
  TObjIntf(const TObjIntf&) = delete;
  TObjIntf& operator=(const TObjIntf&) = delete;

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() noexcept override { return -1; }

 protected:
  // The object's own lookup: stores the interface of AIID in *AObj and
  // answers true. Derived classes answer theirs and fall back on their parent.
  virtual bool ChercherInterface(const TGUID& AIID, void** AObj);
};
