#pragma once
// The unavailability map as a caller hands it to the meeting availability
// service: the table's words, in the same order.
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"

MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeDynArrayIndisponibiliteRencontre, &TypeInfo_BitSet);
