#pragma once
// The school base object and the persistent base of a base number, taken
// through the list of open bases, and whether the current base is being
// converted from an older version. Main thread only.
#include <cstdint>

class TBaseXiTrv;
class TNetBase;

namespace VlmSituation {

// Nil when the number has no open base; EInvalidCast when its base object
// is not a school base object.
TBaseXiTrv* GetBaseXiTrv(int32_t ANumeroBase);
// The persistent base of the current base number; nil when that number has
// none (none is created).
TNetBase* NetBaseCourante();
// The current base's persistent base has the conversion operation in
// progress: its data are older than the program.
bool BaseCouranteEnConversion();

}  // namespace VlmSituation
