#pragma once
// The kind of a participant whose unavailabilities a council session
// records; it chooses the table of the participant's number (teachers,
// pupils, guardians, staff), through the base's association of the values.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeParticipantConseil : uint8_t { PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel };
MK_TYPEINFO_ENUMERATION(TypeParticipantConseil, u"PC_Professeur", u"PC_Eleve", u"PC_Responsable", u"PC_Personnel");
