#pragma once
// The natures of punishment of the current base, found by kind in label
// order. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "tables/school-life/Type_GenrePunition.h"

namespace VlmNaturePunition {
// Each nature current in its cursor (table order), ARoutine called until it
// answers True; the cursor is put back.
bool PourChaqueNaturePunition(const TypeFonctionParcours& ARoutine);
// The first nature of that kind in label order, 0 when none.
uint32_t NumeroNaturePunitionDeGenre(TypeGenrePunition AGenre);
}  // namespace VlmNaturePunition
