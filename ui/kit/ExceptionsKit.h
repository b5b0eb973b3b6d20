#pragma once
// The kit's list errors.
#include "platform/Exceptions.h"

// A position outside a list: "Argument hors limites".
MK_EXCEPTION(EArgumentOutOfRangeException, Exception);
