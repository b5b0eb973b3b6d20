#pragma once
// Huge pages for large blocks of memory. A table of millions of rows read at
// random (a lookup reaches an index block, the article list, then the
// article) would miss the processor's address cache at nearly every step
// with 4 KiB pages; in 2 MiB pages a few thousand entries of that cache
// cover gigabytes. Filling a block in 2 MiB pages also faults it in 512
// times less often. Only advice: where the system refuses it, pages stay
// small and nothing else changes.
#include <cstddef>

inline constexpr size_t kTailleGrandePage = size_t{2} << 20;

// The whole 2 MiB pages within [AMemoire, AMemoire + ATaille), for a block
// of at least 4 MiB; nothing for a smaller one.
void ConseillerGrandesPages(void* AMemoire, size_t ATaille);

// ATaille bytes (at least kTailleGrandePage) starting on a 2 MiB boundary,
// zero-filled, taken from the system rather than the heap: every whole 2 MiB
// page of the block is advised huge, and its last partial page stays in small
// pages, so that no byte past the block is ever made resident. Raises
// std::bad_alloc when the system gives no memory. Any thread.
void* AllouerGrandesPages(size_t ATaille);
// Gives back a block of AllouerGrandesPages, with the size it was asked with.
void LibererGrandesPages(void* AMemoire, size_t ATaille);
// The bytes of the blocks of AllouerGrandesPages held now, every thread
// together (the heap's own counts do not see them).
size_t OctetsGrandesPagesTenus();
