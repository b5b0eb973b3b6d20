#pragma once
// The kinds of modification that one call stamps at once on a resource:
// a set held in one byte.
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"

using TypeGenresModificationRessource = TEnsemble<TypeGenreModificationRessource, gmrQel, gmrQelActualise>;
MK_TYPEINFO_ENSEMBLE(TypeGenresModificationRessource, &TypeInfo_TypeGenreModificationRessource);
static_assert(sizeof(TypeGenresModificationRessource) == 1);
