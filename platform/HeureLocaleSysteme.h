#pragma once
// The system's local time of an instant, as localtime_r gives it, for the
// clocks and dates a server asks for at every request (the program's clock,
// a file's date): the last instants converted are kept per thread, each to
// its second, so that the same second is not converted again. The time zone
// in force is the TZ variable, else the system's: a change of TZ forgets
// what was kept. Any thread.
#include <cstdint>
#include <ctime>

// Moves on each time this thread finds TZ changed (its value, or its
// presence) since it last looked: what was computed under another number
// may belong to another zone.
uint64_t GenerationFuseauHoraire();

// The local fields of the instant ASecondes (seconds since 1 January 1970
// UTC); false when the system cannot convert it (ALocal untouched).
bool HeureLocaleSysteme(int64_t ASecondes, std::tm& ALocal);
