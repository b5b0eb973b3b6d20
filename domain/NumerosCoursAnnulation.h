#pragma once
// The course numbers that the direct course-cancellation calls keep, one
// list per open base (by its rank in the list of open bases). A base's list
// is emptied when the base is closed, so that a base opened later at the
// same rank does not inherit numbers that meant other courses. Main thread
// only.
#include <cstdint>

#include "foundation/TypeListe.h"

namespace NumerosCoursAnnulation {

// The list of the base of that rank, created empty on first use.
TypeListeCardinal& NumerosDeBase(int32_t ANumeroBase);
// The list of the current base (Stockage::BaseCourante).
TypeListeCardinal& NumerosDeBaseCourante();
void ViderNumerosDeBase(int32_t ANumeroBase);

}  // namespace NumerosCoursAnnulation
