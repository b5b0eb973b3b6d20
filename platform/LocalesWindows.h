#pragma once
// Windows locale identifiers (LCID, 1036 for French of France) and the ISO
// names of their language and country, as the system's locale information
// gives them ("fr" and "FR" for 1036).
#include <cstdint>

#include "platform/Texte.h"

// False, with both names empty, when the identifier names no known locale.
// A locale without a country gives an empty country name.
bool NomsIsoLocale(uint32_t ALocale, Chaine& ALangue, Chaine& APays);
