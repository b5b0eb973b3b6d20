#pragma once
// The kind of a punishment: course exclusion, detention, community work,
// extra homework, or other.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
MK_TYPEINFO_ENUMERATION(TypeGenrePunition, u"GP_ExclusionCours", u"GP_Retenues", u"GP_TIG", u"GP_Devoir", u"GP_Autre");
