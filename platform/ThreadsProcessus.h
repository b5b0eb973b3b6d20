#pragma once
// The threads of this process, by their system identifiers (Linux thread ids,
// as the system lists them under /proc/self/task). Callable from any thread.
#include <cstdint>
#include <vector>

// The calling thread's identifier.
uint32_t IdentifiantThreadCourant();
// The identifiers of the threads alive when the list is read, in ascending
// order; empty when the system cannot list them.
std::vector<uint32_t> ListerThreadsDuProcessus();
