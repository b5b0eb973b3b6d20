#pragma once
// The memory the current process has to itself: the pages no other process
// shares (private clean and dirty pages, and those swapped out), as the
// kernel sums them for the whole process. Any thread.
#include <cstdint>

class TMemory {
 public:
  // In bytes. Raises EOSError with the system's reason when the kernel's
  // summary cannot be read.
  static uint64_t ProcessMemory();
};
