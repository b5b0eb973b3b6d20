#include "platform/GrandesPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace {

std::atomic<size_t> gOctetsTenus{0};

size_t TaillePageSysteme() {
  static const size_t taille = [] {
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<size_t>(page) : size_t{4096};
  }();
  return taille;
}

size_t ArrondiPage(size_t ATaille) {
  const size_t page = TaillePageSysteme();
  return (ATaille + page - 1) / page * page;
}

}  // namespace

void ConseillerGrandesPages(void* AMemoire, size_t ATaille) {
  constexpr uintptr_t cGrandePage = kTailleGrandePage;
  if (AMemoire == nullptr || ATaille < 2 * cGrandePage) return;
  const auto adresse = reinterpret_cast<uintptr_t>(AMemoire);
  const uintptr_t debut = (adresse + cGrandePage - 1) & ~(cGrandePage - 1);
  const uintptr_t fin = (adresse + ATaille) & ~(cGrandePage - 1);
  if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
}

void* AllouerGrandesPages(size_t ATaille) {
  const size_t taille = ArrondiPage(ATaille);
  if (ATaille == 0 || taille < ATaille || taille > SIZE_MAX - kTailleGrandePage) throw std::bad_alloc();
  // A mapping one huge page longer than the block, cut down to the block
  // starting at the first 2 MiB boundary inside it.
  const size_t reserve = taille + kTailleGrandePage;
  void* carte = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (carte == MAP_FAILED) throw std::bad_alloc();
  const auto adresse = reinterpret_cast<uintptr_t>(carte);
  const uintptr_t debut = (adresse + kTailleGrandePage - 1) & ~(uintptr_t{kTailleGrandePage} - 1);
  if (debut > adresse) munmap(carte, debut - adresse);
  const uintptr_t fin = debut + taille;
  if (adresse + reserve > fin) munmap(reinterpret_cast<void*>(fin), adresse + reserve - fin);
  const size_t entieres = taille / kTailleGrandePage * kTailleGrandePage;
  if (entieres > 0) madvise(reinterpret_cast<void*>(debut), entieres, MADV_HUGEPAGE);
  gOctetsTenus.fetch_add(taille, std::memory_order_relaxed);
  return reinterpret_cast<void*>(debut);
}

void LibererGrandesPages(void* AMemoire, size_t ATaille) {
  if (AMemoire == nullptr) return;
  const size_t taille = ArrondiPage(ATaille);
  munmap(AMemoire, taille);
  gOctetsTenus.fetch_sub(taille, std::memory_order_relaxed);
}

size_t OctetsGrandesPagesTenus() { return gOctetsTenus.load(std::memory_order_relaxed); }
