#pragma once
// The defaults from which a new timetable grid is set up: open days by rank,
// the week's first day, how a day is cut into sequences and places, and the
// length of a sequence.
#include <array>
#include <cstdint>

#include "foundation/Duree.h"
#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

struct TypeValeursParDefautGrille {
  // Open flag by day rank 0..6.
  std::array<Boolean, 7> JoursOuvres{};
  // Week day 1 (Sunday) .. 7 (Saturday).
  uint32_t PremierJourSemaine = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence;
};
inline constexpr TTypeInfo TypeInfo_TypeValeursParDefautGrille_JoursOuvres =
    TypeInfoTableauStatique<std::array<Boolean, 7>>(u"array[0..6] of Boolean", &TypeInfo_Boolean, nullptr);
MK_TYPEINFO_RECORD(TypeValeursParDefautGrille,
                   MK_CHAMP(TypeValeursParDefautGrille, JoursOuvres,
                            &TypeInfo_TypeValeursParDefautGrille_JoursOuvres),
                   MK_CHAMP(TypeValeursParDefautGrille, PremierJourSemaine, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeValeursParDefautGrille, PlacesParSequence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeValeursParDefautGrille, SequencesParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeValeursParDefautGrille, DureeSequence, &TypeInfo_TypeDuree));
