#pragma once
// The program-wide count of the changes made to the content of the bases in
// memory: every table's rows (a creation, change or deletion, a table
// emptied, made or freed, a transaction rolled back) and every parameter
// block's settings (a setter, a block read back). A figure computed from the
// bases may be kept and served again as long as the count has not moved
// since it was computed; any change, to any base, makes it stale.
#include <atomic>
#include <cstdint>

namespace CompteurModificationsBases {

inline std::atomic<uint64_t> GCompteur{0};

inline uint64_t Valeur() { return GCompteur.load(std::memory_order_relaxed); }

inline void Signaler() { GCompteur.fetch_add(1, std::memory_order_relaxed); }

}  // namespace CompteurModificationsBases
