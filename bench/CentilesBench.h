#pragma once
// The median and the 99th percentile of a benchmark's per-call times, as
// its counters "p50_us" and "p99_us" (the times given in microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace CentilesBench {

inline void EcrireCentiles(benchmark::State& AEtat, std::vector<double>& ADurees) {
  if (ADurees.empty()) return;
  std::sort(ADurees.begin(), ADurees.end());
  const auto centile = [&](double AFraction) {
    return ADurees[std::min(ADurees.size() - 1, static_cast<size_t>(AFraction * static_cast<double>(ADurees.size())))];
  };
  AEtat.counters["p50_us"] = centile(0.50);
  AEtat.counters["p99_us"] = centile(0.99);
}

}  // namespace CentilesBench
