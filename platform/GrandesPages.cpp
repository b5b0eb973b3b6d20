#include "platform/GrandesPages.h"

#include <sys/mman.h>

#include <cstdint>

void ConseillerGrandesPages(void* AMemoire, size_t ATaille) {
  constexpr uintptr_t cGrandePage = uintptr_t{2} << 20;
  if (AMemoire == nullptr || ATaille < 2 * cGrandePage) return;
  const auto adresse = reinterpret_cast<uintptr_t>(AMemoire);
  const uintptr_t debut = (adresse + cGrandePage - 1) & ~(cGrandePage - 1);
  const uintptr_t fin = (adresse + ATaille) & ~(cGrandePage - 1);
  if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
}
