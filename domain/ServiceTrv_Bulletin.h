#pragma once
// What the averages and report cards read of a class's report card for the
// selected period (the evolution tolerance, the appreciations shown, the
// orientation switches), the report cards of a group's pupils, and the call
// wrapper of the report cards' interface on the current base (the
// interface and its getter: storage/ServiceTrv_Bulletin.h). Main thread
// only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/Type_GenreOrientation.h"

struct TypeBulletin;
struct TypePeriodeNotationCalcul;
struct TypeVersion;

namespace ServiceTrv_Bulletin {

// The evolution tolerance of the report card the class uses for the
// selected period (the first report card when the class's link has none),
// as a mark: a tolerance of 15 tenths is 1.50; 0 when none.
TypeNote ToleranceEvolution(uint32_t ANumeroClasse);
// The current report card's teacher appreciations that are shown (0 to 3).
int32_t NombreAppreciationsAffichees();
// For each pupil of the group between the record's dates, the report card of
// his last class over those dates for the record's period, when there is
// one.
void AjouterBulletinsDuGroupe(TypeEnsembleCardinal& ABulletins, uint32_t ANumeroGroupe,
                              const TypePeriodeNotationCalcul& APeriode);
void AjouterBulletinsDuGroupeCourant(TypeEnsembleCardinal& ABulletins, const TypePeriodeNotationCalcul& APeriode);
// The current report card shows that kind of orientation and the selected
// period is one of its phases.
bool OrientationVisible(TypeGenreOrientation AGenre);

// Replaces the report card's record through the report cards' service on
// the current base: True, or False when the call raised.
bool ModifierBulletin(uint32_t ANumeroBulletin, TypeBulletin& ABulletin);
// For a base stored before 10.0.0.8: the report cards whose first-aid
// certificate still carries the former built-in title get the current one;
// a title a user changed is left alone.
void ConvertirIntitulesAFPS(const TypeVersion& AVersion);

}  // namespace ServiceTrv_Bulletin
