#pragma once
// The types the settings services' interfaces pass that no table declares
// for the call machinery: the signed byte of the solver's relaxation
// thresholds and the group-naming pattern as a caller sends it (a dynamic
// array of components).
#include <cstdint>

#include "platform/TypeInfo.h"
#include "tables/settings/Type_NommageGroupeTrv.h"

using ShortInt = int8_t;

MK_TYPEINFO_TABLEAU_DYNAMIQUE(TDynTypePatternNommageGroupe, &TypeInfo_TEnumOptionsNomGroupe);
