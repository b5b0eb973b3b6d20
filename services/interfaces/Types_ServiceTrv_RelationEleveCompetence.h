#pragma once
// The pupils' competence evaluations that one call creates together, first
// to last.
#include "platform/TableauDynamique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"

using TTypeRelationEleveCompetenceDynArray = TDynArray<TypeRelationEleveCompetence>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TTypeRelationEleveCompetenceDynArray, &TypeInfo_TypeRelationEleveCompetence);
