#pragma once
// The school base object of a base number, taken through the list of open
// bases. Main thread only.
#include <cstdint>

class TBaseXiTrv;

namespace VlmSituation {

// Nil when the number has no open base; EInvalidCast when its base object
// is not a school base object.
TBaseXiTrv* GetBaseXiTrv(int32_t ANumeroBase);

}  // namespace VlmSituation
