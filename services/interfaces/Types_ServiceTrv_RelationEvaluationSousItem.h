#pragma once
// The links of evaluations to sub-items or competences that one call
// creates together, first to last.
#include "platform/TableauDynamique.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

using TTypeRelationEvaluationSousItemDynArray = TDynArray<TypeRelationEvaluationSousItem>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TTypeRelationEvaluationSousItemDynArray, &TypeInfo_TypeRelationEvaluationSousItem);
