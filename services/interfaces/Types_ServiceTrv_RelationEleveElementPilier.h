#pragma once
// The pupils' results on pillar elements that one call creates together,
// first to last.
#include "platform/TableauDynamique.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"

using TTypeRelationEleveElementPilierDynArray = TDynArray<TypeRelationEleveElementPilier>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TTypeRelationEleveElementPilierDynArray, &TypeInfo_TypeRelationEleveElementPilier);
