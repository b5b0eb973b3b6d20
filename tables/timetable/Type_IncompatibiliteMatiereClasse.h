#pragma once
// The vocabulary of the subject constraints of a class: the constraint kinds,
// the kinds whose subject order matters and the kinds that carry an hourly
// maximum, the rule that tells which existing constraint a new one replaces,
// and the labels of the kinds of imposed succession.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// Scoped: `Rien` and the like are too common to live at namespace scope.
enum class TypeIncompatibiliteMatiereClasse : uint8_t {
  MemeDemiJournee,      // not in the same half-day
  MemeJournee,          // not on the same day
  DeuxJours,            // not over two days
  SuccessionInterdite,  // forbidden succession
  MaxHDemiJournee,      // maximum of hours per half-day
  MaxHJournee,          // maximum of hours per day
  OrdreHebdo,           // weekly order
  SuccessionImposee,    // imposed succession
  Rien                  // no constraint
};
MK_TYPEINFO_ENUMERATION(TypeIncompatibiliteMatiereClasse, u"MemeDemiJournee", u"MemeJournee", u"DeuxJours",
                        u"SuccessionInterdite", u"MaxHDemiJournee", u"MaxHJournee", u"OrdreHebdo",
                        u"SuccessionImposee", u"Rien");
static_assert(sizeof(TypeIncompatibiliteMatiereClasse) == 1);

// How far apart an imposed succession is: none, the following half-day, the
// following day.
enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
MK_TYPEINFO_ENUMERATION(TypeGenreSuccessionImposee, u"gsiAucune", u"gsiDemiJournee", u"gsiJplus1");

using TypeIncompatibilitesMatiereClasse =
    TEnsemble<TypeIncompatibiliteMatiereClasse, 0, static_cast<int>(TypeIncompatibiliteMatiereClasse::Rien)>;

// The kinds in which the order of the two subjects matters; every other kind
// is symmetric, and its constraints between two subjects exist in pairs.
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesOrientees{
    TypeIncompatibiliteMatiereClasse::SuccessionInterdite, TypeIncompatibiliteMatiereClasse::OrdreHebdo};
// The kinds that carry MaxHeures.
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesAvecMaxHeures{
    TypeIncompatibiliteMatiereClasse::MaxHDemiJournee, TypeIncompatibiliteMatiereClasse::MaxHJournee};

// Whether creating a constraint of kind A removes an existing constraint of
// kind B on the same class and pair of subjects. Symmetric apart from Rien:
// every kind from MemeDemiJournee to MaxHJournee removes a Rien row, a new
// Rien row removes nothing. A kind outside the enumeration removes nothing.
bool IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse A, TypeIncompatibiliteMatiereClasse B);

// The short and long labels of each kind of imposed succession, read from
// the resource strings (so translated) when asked; empty for a value outside
// the enumeration.
Chaine LibellesCourtsSuccessionImposee(TypeGenreSuccessionImposee AGenre);
Chaine LibellesLongsSuccessionImposee(TypeGenreSuccessionImposee AGenre);
