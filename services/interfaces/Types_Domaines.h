#pragma once
// Lists of week sets that service interfaces pass: one set of weeks per
// frequency of the year, or per course.
#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

using TDomaineDynArray = TDynArray<TypeDomaine>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TDomaineDynArray, &TypeInfo_TypeDomaine);
