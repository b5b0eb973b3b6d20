#pragma once
// Small helpers shared by the parameter blocks of the school base.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/DateHeure.h"

struct TResourceString;

// 8:00, the default start of several daily settings.
inline constexpr TDateTime cHuitHeures = 8.0 / 24.0;

// Booleans replayed from the main server may hold any non-zero byte for True:
// they differ only when one is zero and the other is not.
bool BooleensDifferents(Boolean A, Boolean B);

// Raises ERangeError with the resource's message and the refused value.
[[noreturn]] void LeverHorsEtendue(const TResourceString& AMessage, int64_t AValeur);
