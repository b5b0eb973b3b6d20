#pragma once
// The link's "Reseau" trace, one for every communication component: its
// file is named after the program with ".Reseau.traces" in place of the
// extension, it has 9 levels and dated lines, and its level is the value
// "Reseau" under "Software\Morvane Kelsa\Traces" (0, inactive, when
// absent). Level 1: activation and deactivation; 2: steps of the TCP
// client; 9: every message sent or dispatched (codes, names and sizes only).
// Main thread.
#include "platform/Texte.h"

inline constexpr char16_t cNomTraceReseau[] = u"Reseau";

// Creates the trace the first time; later calls do nothing. Called once at
// program start, before any component writes to it.
void CreerTraceReseau();
