#pragma once
// Lists of date ranges that service interfaces pass whole: the ranges of an
// internship or of an internship session, each from its first to its last
// day.
#include "foundation/ListeIntervalDatetime.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

MK_TYPEINFO_RECORD(TypeIntervalDatetime, MK_CHAMP(TypeIntervalDatetime, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeIntervalDatetime, DateFin, &TypeInfo_TDateTime));
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TIntervalDatetimeDynArray, &TypeInfo_TypeIntervalDatetime);
