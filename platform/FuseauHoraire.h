#pragma once
// Time zones by their IANA identifiers ("Europe/Paris"), through ICU: the
// host's zone, the UTC instant of a wall-clock time of a zone, and the
// iCalendar description (VTIMEZONE) of a zone. The program keeps wall-clock
// times of the school; calendars exchanged with other programs need either
// the instant in UTC or the zone's rules beside the wall-clock time.
// Any thread.
#include "platform/DateHeure.h"
#include "platform/Texte.h"

namespace FuseauHoraire {

// The host's zone; "UTC" when the host names none that ICU knows.
Chaine FuseauSysteme();
bool FuseauConnu(ChaineVue AIdentifiant);
// The UTC date-time of the wall-clock date-time ALocale in the zone. A
// wall-clock time that a change of clocks skips or repeats is read as ICU's
// lenient calendar reads it (the offset in force after the change). An
// unknown zone raises EConvertError.
TDateTime LocaleVersUTC(TDateTime ALocale, ChaineVue AIdentifiant);
// The zone's VTIMEZONE component (RFC 5545) with the rules in force from
// the UTC date-time ADepuisUTC on: its lines, each ended by CR LF, none
// folded (all are short). An unknown zone raises EConvertError.
Chaine DefinitionVTimezone(ChaineVue AIdentifiant, TDateTime ADepuisUTC);

}  // namespace FuseauHoraire
