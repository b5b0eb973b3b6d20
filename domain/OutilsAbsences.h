#pragma once
// What the school-life units of the domain layer share: the current base or
// an exception naming its absence, and the walk over a set of rows made
// current one by one in their table's cursor (put back afterwards), rows
// deleted meanwhile skipped. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TBaseXiTrv;
class TXiCourant;

namespace OutilsAbsences {

// Raises Exception "Aucune base courante" without one.
TBaseXiTrv& BaseCourante();
// The grid's places per day, 1 for a grid without places.
uint32_t PlacesParJour(TBaseXiTrv& ABase);
// The course is changed in the week by any cause.
bool CoursModifieDansSemaine(TBaseXiTrv& ABase, uint32_t ACours, uint32_t ASemaine);
// The routine for each row of ANumeros that still exists, until it answers
// True; the last routine answer (False when none ran).
// The label of the end of a place: the end of the day's last place, else
// the start of the next place.
Chaine LibelleFinDePlace(TBaseXiTrv& ABase, uint32_t APlace);
bool PourChaque(TXiCourant* ATable, TOpenArray<uint32_t> ANumeros, const std::function<bool()>& ARoutine);

}  // namespace OutilsAbsences
