#pragma once
// The courses and weeks to which a homework of a progression folder is
// assigned: two parallel arrays, the weeks of Domaines[i] for Cours[i].
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"
#include "services/interfaces/TypesServices.h"
#include "services/interfaces/Types_Domaines.h"

struct TypeCoursDomaine {
  TCardinalDynArray Cours;
  TDomaineDynArray Domaines;
};
MK_TYPEINFO_RECORD(TypeCoursDomaine, MK_CHAMP(TypeCoursDomaine, Cours, &TypeInfo_TCardinalDynArray),
                   MK_CHAMP(TypeCoursDomaine, Domaines, &TypeInfo_TDomaineDynArray));
