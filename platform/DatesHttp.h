#pragma once
// Dates of HTTP headers (Date, Expires, Last-Modified, If-Modified-Since).
// The program keeps local date-times; the protocol speaks of one instant in
// Greenwich time, written in the fixed form "Sun, 06 Nov 1994 08:49:37 GMT"
// (English names, whatever the program's format settings). Writing converts
// the local date-time to UTC with the system's time zone rules; reading
// accepts the fixed form and the two obsolete forms a client may still send
// ("Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994"), takes
// them as UTC and gives back the local date-time. Any thread.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

// The local date-time ALocale as an HTTP date. A local time that a change of
// clocks skipped or repeated is taken as the system's mktime takes it. The
// last few texts are kept per thread, each for its local second, until the
// time zone in force (TZ) changes: dating each answer of a second, or the
// same file again, asks nothing of the system.
Chaine DateHttp(TDateTime ALocale);
// The instant ASecondes after 1 January 1970 UTC as an HTTP date.
Chaine DateHttpUtc(int64_t ASecondes);
// False, ALocale untouched, for a text in none of the three forms, or a date
// that does not exist.
bool LireDateHttp(ChaineVue ATexte, TDateTime& ALocale);
// The date of an If-Modified-Since value, as a condition a server may act
// on: false when it does not read, or lies after the present of the
// system's clock (the clock that dates files, not the program's settable
// one); such a condition is ignored and the whole answer sent.
bool LireDateConditionHttp(ChaineVue ATexte, TDateTime& ALocale);
// Whether a file last written at ADerniereEcriture (local) must be sent
// whole to a request whose If-Modified-Since value is AIfModifiedSince:
// true unless that value is a condition to act on (LireDateConditionHttp)
// and the file, to the second, is not newer than its date.
bool ModifieDepuisHttp(TDateTime ADerniereEcriture, ChaineVue AIfModifiedSince);
