#pragma once
// What the school-life units of the domain layer share: the current base or
// an exception naming its absence, and the walk over a set of rows made
// current one by one in their table's cursor (put back afterwards), rows
// deleted meanwhile skipped. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/TableauDynamique.h"

class TBaseXiTrv;
class TXiCourant;

namespace OutilsAbsences {

// Raises Exception "Aucune base courante" without one.
TBaseXiTrv& BaseCourante();
// The routine for each row of ANumeros that still exists, until it answers
// True; the last routine answer (False when none ran).
bool PourChaque(TXiCourant* ATable, TOpenArray<uint32_t> ANumeros, const std::function<bool()>& ARoutine);

}  // namespace OutilsAbsences
