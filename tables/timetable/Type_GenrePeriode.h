#pragma once
// The type information of the week kind of a course or of a place and
// duration (A week, B week, both, fortnight): the enumeration itself belongs
// to the foundation (Type_PlaceEtDuree.h); the tables that store it as a
// field need its description.
#include "foundation/Type_PlaceEtDuree.h"
#include "platform/TypeInfo.h"

MK_TYPEINFO_ENUMERATION(TypeGenrePeriode, u"SemaineA", u"SemaineB", u"SemaineAB", u"SemaineQ");
static_assert(sizeof(TypeGenrePeriode) == 1);
