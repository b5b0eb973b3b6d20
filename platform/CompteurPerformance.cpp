#include "platform/CompteurPerformance.h"

#include <time.h>

int64_t LireCompteurPerformance() {
  timespec instant{};
  if (::clock_gettime(CLOCK_MONOTONIC, &instant) != 0) return 0;
  return static_cast<int64_t>(instant.tv_sec) * 1000000000 + instant.tv_nsec;
}

int64_t FrequenceCompteurPerformance() { return 1000000000; }
