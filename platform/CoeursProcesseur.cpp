#include "platform/CoeursProcesseur.h"

#include <sched.h>

#include <algorithm>
#include <thread>

int32_t NombreCoeursUtilisables() {
  cpu_set_t coeurs;
  CPU_ZERO(&coeurs);
  if (sched_getaffinity(0, sizeof coeurs, &coeurs) == 0) return std::max(CPU_COUNT(&coeurs), 1);
  // No affinity to read: what the machine has.
  return std::max(static_cast<int32_t>(std::thread::hardware_concurrency()), 1);
}
