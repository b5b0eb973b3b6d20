#pragma once
// The absence sequences of the current base (the named time ranges in which
// absences are entered and counted): the call wrappers of their service
// (the interface and its getter: storage/ServiceTrv_SequenceAbsence.h; one
// call each, False when it raised or answered an error), the default
// sequences built from the grid's hour labels, the time the morning and
// evening sequences cover, their bounds, the kind of an hour, and whether a
// half-day is worked. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

namespace ServiceTrv_SequenceAbsence {

// Creates the sequence; the new sequence becomes current.
bool CreerEtAcceder(const Chaine& ACodeSeq, const Chaine& AChaineHeureD, const Chaine& AChaineHeureF,
                    TypeGenreSequence AGenre);
bool SupprimerToutes();
// Deletes every sequence, then one per place of the day: "1".."n" for the
// morning places (SeqMatin), the next ones up to the day's last place
// (SeqSoir), from the places' start and end labels.
void CreerSequencesParDefaut();
// The length of the union of the morning (evening) sequences, overlaps
// counted once; 0 without any.
TDateTime DureeSequencesMatin();
TDateTime DureeSequencesSoir();
// The bounds of the morning and evening sequences; 0 without any.
TDateTime HeureDebutMatin();
TDateTime HeureFinMatin();
TDateTime HeureDebutSoir();
TDateTime HeureFinSoir();
// The kind of the first sequence whose start (AParLeDebut) or end text is
// at or after AHeure's "hh:nn".
TypeGenreSequence GenreSequenceDeLHeure(bool AParLeDebut, TDateTime AHeure);
// An open day of the year, not a holiday, whose morning (afternoon) is not
// free.
bool DemiJourneeTravaillee(bool AApresMidi, TDateTime ADate);

}  // namespace ServiceTrv_SequenceAbsence
