#pragma once
// The days of one month on which something happened (days 1 to 31, day n at
// bit n of four bytes), and a year of them, one set per month: the days on
// which a user connected to a web space.
#include <array>
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

// A day of a month, 1 to 31, held in one byte.
inline constexpr TTypeInfo TypeInfo_TypeJourDuMois{
    .Kind = tkInteger, .Nom = u"TypeJourDuMois", .Taille = 1, .TypeOrdinal = otUByte, .Min = 1, .Max = 31};

using TypeDomaineJours = TEnsemble<uint8_t, 1, 31>;
MK_TYPEINFO_ENSEMBLE(TypeDomaineJours, &TypeInfo_TypeJourDuMois);
static_assert(sizeof(TypeDomaineJours) == 4);

// Element 0 is the first month of the table's year, element 11 the last.
inline constexpr int32_t cNbMoisDomaineJour = 12;
using TypeDomainesJoursParMois = std::array<TypeDomaineJours, cNbMoisDomaineJour>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDomainesJoursParMois, &TypeInfo_TypeDomaineJours, nullptr);

struct TypeTableauFixeDeDomaineJour {
  TypeDomainesJoursParMois FValeurs;
};
MK_TYPEINFO_RECORD(TypeTableauFixeDeDomaineJour,
                   MK_CHAMP(TypeTableauFixeDeDomaineJour, FValeurs, &TypeInfo_TypeDomainesJoursParMois));
static_assert(sizeof(TypeTableauFixeDeDomaineJour) == 48);
