#pragma once
// The pupils' results on evaluation links that one call creates together,
// first to last.
#include "platform/TableauDynamique.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

using TTypeRelationEvaluationEleveDynArray = TDynArray<TypeRelationEvaluationEleve>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TTypeRelationEvaluationEleveDynArray, &TypeInfo_TypeRelationEvaluationEleve);
