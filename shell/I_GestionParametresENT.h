#pragma once
// The ENT and CAS settings of the program, registered in the extension
// registry by the web request layer, which defines their accessors. Main
// thread only.
#include "foundation/Interface.h"

class IGestionParametresENT : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7C8F3080-79C3-43DA-A23E-F374E845A0A6}"_guid;

 protected:
  ~IGestionParametresENT() = default;
};

// The registered settings, nil when none are; an object registered under the
// GUID without the interface raises the interface-conversion error.
IPtr<IGestionParametresENT> GestionParametresENT();
