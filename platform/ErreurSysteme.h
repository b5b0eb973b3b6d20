#pragma once
// The last system error of the calling thread, as the runtime keeps it. The
// platform's file, folder and volume operations that answer false record
// there the system's reason (an errno value), so that a caller can ask why
// afterwards, as it would ask the system after a failed call.
#include <cstdint>

#include "platform/Texte.h"

int32_t GetLastError();
void SetLastError(int32_t ACode);
// The system's text for an errno value.
Chaine SysErrorMessage(int32_t ACode);
