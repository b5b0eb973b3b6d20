#pragma once
// Thread slots: a small number per thread, by which an object shared by the
// threads that read it (a table's cursor, its scratch records) keeps one
// copy of its per-thread state in a fixed array, found by one thread-local
// read. Slot 0 is the main thread's, and that of any thread never given a
// slot: such threads must not read shared objects while the main thread
// does. Slots 1..kNombreMaxFilsInscrits go to the threads of the request
// pools: a pool reserves one per thread before starting it (TSlotFil, on
// the pool's creating thread, which is thus refused clearly past the bound)
// and each thread occupies its own at its start.
//
// Reservations from any thread (under a lock); SlotFil and
// FilsInscritsExistent from any thread.
#include <atomic>
#include <cstdint>

#include "platform/Exceptions.h"

// How many threads may hold a slot at once, beyond slot 0.
inline constexpr int32_t kNombreMaxFilsInscrits = 16;
// The size of an array indexed by slot.
inline constexpr int32_t kNombreSlotsFils = kNombreMaxFilsInscrits + 1;

namespace SlotsFils::Detail {
extern constinit thread_local int32_t tSlot;
extern constinit std::atomic<int32_t> gNombreReserves;
}  // namespace SlotsFils::Detail

// This thread's slot: 0 unless it occupies a reserved one.
inline int32_t SlotFil() { return SlotsFils::Detail::tSlot; }

// Whether a slot is reserved: a request pool's threads may be reading the
// shared objects. A relaxed load, exact on the thread that reserves and
// gives back the slots (a pool's creating thread, the main one), which is
// the thread that asks.
inline bool FilsInscritsExistent() {
  return SlotsFils::Detail::gNombreReserves.load(std::memory_order_relaxed) > 0;
}

// How many slots are free now (a pool of more threads would be refused).
int32_t NombreSlotsFilsLibres();

// Every slot is reserved.
MK_EXCEPTION(ESlotsFilsEpuises, Exception);

// A slot reserved from its construction to its destruction, for one thread
// that occupies it (Occuper) at its start. The thread must have ended
// before the reservation goes: the slot then serves another thread, whose
// per-thread state it takes over as the ended thread left it.
class TSlotFil {
 public:
  // The lowest free slot; ESlotsFilsEpuises when all are reserved.
  TSlotFil();
  ~TSlotFil();
  TSlotFil(TSlotFil&& A) noexcept : FNumero(A.FNumero) { A.FNumero = 0; }
  TSlotFil& operator=(TSlotFil&&) = delete;
  TSlotFil(const TSlotFil&) = delete;
  TSlotFil& operator=(const TSlotFil&) = delete;

  int32_t Numero() const { return FNumero; }
  // The calling thread takes the slot for the rest of its life. Raises
  // EInvalidOperation when the thread holds a slot already.
  void Occuper() const;

 private:
  int32_t FNumero;
};
