#pragma once
// The pupils' sub-item levels that one call creates together, first to
// last.
#include "platform/TableauDynamique.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"

using TTypeRelationEleveSousItemDynArray = TDynArray<TypeRelationEleveSousItem>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TTypeRelationEleveSousItemDynArray, &TypeInfo_TypeRelationEleveSousItem);
