#pragma once
// The kind of row an element of an incident file designates: a pupil's
// absence, lateness, exemption, punishment, sanction or communication. The
// school base associates each value with the table of its rows.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreElementDossier : uint8_t {
  GE_Absence,
  GE_Retard,
  GE_Dispense,
  GE_Punition,
  GE_Sanction,
  GE_Communication
};
MK_TYPEINFO_ENUMERATION(TypeGenreElementDossier, u"GE_Absence", u"GE_Retard", u"GE_Dispense", u"GE_Punition",
                        u"GE_Sanction", u"GE_Communication");
static_assert(sizeof(TypeGenreElementDossier) == 1);
