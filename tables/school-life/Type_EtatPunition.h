#pragma once
// Whether a punishment slot was carried out: not known yet, done, not done.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeEtatPunition : uint8_t { EP_NonDetermine, EP_Effectuee, EP_NonEffectuee };
MK_TYPEINFO_ENUMERATION(TypeEtatPunition, u"EP_NonDetermine", u"EP_Effectuee", u"EP_NonEffectuee");
