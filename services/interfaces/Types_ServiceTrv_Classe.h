#pragma once
// The types the classes' service interface passes that no table declares:
// the sets of orientation entry dates and of published orientation entries
// an operation changes at once.
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"
#include "tables/structure/TableTrv_Classe.h"

using TypeSetDateSaisieOrientation = TEnsemble<TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Decision>;
MK_TYPEINFO_ENSEMBLE(TypeSetDateSaisieOrientation, &TypeInfo_TypeDateSaisieOrientation);
static_assert(sizeof(TypeSetDateSaisieOrientation) == 1);

using TypeSetPublierSaisieOrientation = TEnsemble<TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Decision>;
MK_TYPEINFO_ENSEMBLE(TypeSetPublierSaisieOrientation, &TypeInfo_TypePublierSaisieOrientation);
static_assert(sizeof(TypeSetPublierSaisieOrientation) == 1);
