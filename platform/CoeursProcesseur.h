#pragma once
// The processor cores this program may run on: those of the calling
// thread's affinity (a container's or taskset's limit), not the machine's
// whole count, so that a count of threads taken from it does not put more
// busy threads on the cores than they can run. At least 1.
#include <cstdint>

int32_t NombreCoeursUtilisables();
