#pragma once
// How a service's operation over an array of articles behaves when one of
// them fails: stop and undo everything, go on and report the failure, or go
// on and report success anyway.
#include <cstdint>

enum TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,
  OOT_ContinuerSiErreur,
  OOT_ContinuerSiErreurRetourSucces,
};
