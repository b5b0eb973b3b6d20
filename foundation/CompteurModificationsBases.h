#pragma once
// The program-wide count of the changes made to the content of the bases in
// memory: every table's rows (a creation, change or deletion, a table
// emptied, made or freed, a transaction rolled back) and every parameter
// block's settings (a setter, a block read back). A figure computed from the
// bases may be kept and served again as long as the count has not moved
// since it was computed; any change, to any base, makes it stale.
//
// A table that holds the program's own work and nothing of the bases (a
// queue of files to fetch) makes its changes under a THorsDesBases: they are
// not counted, so that its housekeeping does not make every figure kept be
// computed again.
#include <atomic>
#include <cstdint>

namespace CompteurModificationsBases {

inline std::atomic<uint64_t> GCompteur{0};
// The THorsDesBases alive on this thread.
inline thread_local uint32_t GHorsDesBases = 0;

inline uint64_t Valeur() { return GCompteur.load(std::memory_order_relaxed); }

inline void Signaler() {
  if (GHorsDesBases == 0) GCompteur.fetch_add(1, std::memory_order_relaxed);
}

// While it lives, the changes made on this thread are of no base.
class THorsDesBases {
 public:
  THorsDesBases() { ++GHorsDesBases; }
  ~THorsDesBases() { --GHorsDesBases; }
  THorsDesBases(const THorsDesBases&) = delete;
  THorsDesBases& operator=(const THorsDesBases&) = delete;
};

}  // namespace CompteurModificationsBases
