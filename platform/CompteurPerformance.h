#pragma once
// The high-resolution performance counter: the monotonic clock of the
// system in nanoseconds, so its frequency is 10^9 ticks per second. Any
// thread.
#include <cstdint>

int64_t LireCompteurPerformance();
int64_t FrequenceCompteurPerformance();
