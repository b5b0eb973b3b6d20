#pragma once
// The types the availabilities' service interface passes that no table
// declares: rows given whole (the standard availabilities of a kind of
// article) and the weeks of each frequency of the year.
#include <array>

#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"
#include "tables/types/Type_FrequencePlace.h"
#include "tables/timetable/TableTrv_Disponibilite.h"

using TTypeDisponibiliteDynArray = TDynArray<TypeDisponibilite>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TTypeDisponibiliteDynArray, &TypeInfo_TypeDisponibilite);

// The weeks of each frequency: H, QZ1, QZ2.
using TypeDomainesFrequences = std::array<TypeDomaine, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDomainesFrequences, &TypeInfo_TypeDomaine, &TypeInfo_TypeFrequencePlace);
