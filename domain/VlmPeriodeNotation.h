#pragma once
// Display helpers of the marking-period unit on the current base. Main
// thread only.
#include "platform/DateHeure.h"
#include "platform/Texte.h"

namespace VlmPeriodeNotation {
// The time of day of ADuree as "1h05" (the minutes on two digits), or
// "40min" under one hour.
Chaine StrHeuresMinutes(TDateTime ADuree);
}  // namespace VlmPeriodeNotation
