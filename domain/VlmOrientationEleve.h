#pragma once
// Helpers of the pupils' orientation wishes and decisions on the current
// base. Main thread only.
#include <cstdint>

#include "tables/marks/Type_GenreOrientation.h"

namespace VlmOrientationEleve {

// Writes the key (pupil, stage, rank) into the orientation cursor's window
// and searches it: True with the row found current; otherwise no row is
// current and False. The cursor is not put back: the caller reads the row
// from it.
bool AccederOrientationEleve(uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreOrientation AGenre);
// The stage is entered during that marking period: the family's requests
// of the second term and the council's opinion in the second trimester or
// the first semester; the family's requests of the third term and the
// council's decision in the third trimester, the second semester or a
// yearly period; never for the other stages. The periods' cursor is put
// back.
bool EstPeriodeDuGenreOrientation(uint32_t ANumeroPeriode, TypeGenreOrientation AGenre);

}  // namespace VlmOrientationEleve
