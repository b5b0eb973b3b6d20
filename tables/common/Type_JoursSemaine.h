#pragma once
// Days of the grid week by rank (0..6, counted from the grid's first day),
// sets of them, and the free half-days of a week.
#include <array>
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Boolean.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

// The day rank 0..6.
using TypeJourSemaine = uint8_t;
inline constexpr TTypeInfo TypeInfo_TypeJourSemaine{
    .Kind = tkInteger, .Nom = u"TypeJourSemaine", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 6};
// One byte, bits 0 to 6.
using TypeJoursSemaine = TEnsemble<TypeJourSemaine, 0, 6>;
MK_TYPEINFO_ENSEMBLE(TypeJoursSemaine, &TypeInfo_TypeJourSemaine);
static_assert(sizeof(TypeJoursSemaine) == 1);

enum class TypeDemiJournee : uint8_t { Matin, ApresMidi };
MK_TYPEINFO_ENUMERATION(TypeDemiJournee, u"Matin", u"ApresMidi");

// [half-day][open-day position 0..6]: True when that half-day is free.
using TypeDemiJoursLibres = std::array<std::array<Boolean, 7>, 2>;
inline constexpr TTypeInfo TypeInfo_TypeDemiJoursLibres_Jours =
    TypeInfoTableauStatique<std::array<Boolean, 7>>(u"array[0..6] of Boolean", &TypeInfo_Boolean, nullptr);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDemiJoursLibres, &TypeInfo_TypeDemiJoursLibres_Jours, &TypeInfo_TypeDemiJournee);
static_assert(sizeof(TypeDemiJoursLibres) == 14);

// The set's byte and the image's low byte, masked to bits 0 to 6 both ways.
class TMethodesJoursSemaine : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesJoursSemaine);

 public:
  static uint32_t EnsembleEnCardinal(const TypeJoursSemaine& AEnsemble);
  static TypeJoursSemaine CardinalEnEnsemble(uint32_t AValeur);
};
