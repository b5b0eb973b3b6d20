#pragma once
// Huge pages asked for a large block of memory before it is first filled:
// filling it then faults in 2 MiB at a time rather than 4 KiB, which for a
// whole inflated base, or the rows read from it, costs more than the work
// itself. Only advice: where the system refuses it, pages stay small.
#include <cstddef>

// The whole 2 MiB pages within [AMemoire, AMemoire + ATaille), for a block
// of at least 4 MiB; nothing for a smaller one.
void ConseillerGrandesPages(void* AMemoire, size_t ATaille);
