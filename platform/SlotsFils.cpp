#include "platform/SlotsFils.h"

#include <mutex>

#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(ESlotsFilsEpuises, Exception, nullptr)

constinit thread_local int32_t SlotsFils::Detail::tSlot = 0;
constinit std::atomic<int32_t> SlotsFils::Detail::gNombreReserves{0};

namespace {

std::mutex& VerrouSlots() {
  // Never destroyed: a pool ending at exit may still give its slots back.
  static auto* verrou = new std::mutex();
  return *verrou;
}

// Reserved slots, slot 0 never.
bool gReserves[kNombreSlotsFils] = {};

}  // namespace

int32_t NombreSlotsFilsLibres() {
  const std::lock_guard<std::mutex> garde(VerrouSlots());
  int32_t libres = 0;
  for (int32_t i = 1; i < kNombreSlotsFils; ++i)
    if (!gReserves[i]) ++libres;
  return libres;
}

TSlotFil::TSlotFil() : FNumero(0) {
  const std::lock_guard<std::mutex> garde(VerrouSlots());
  for (int32_t i = 1; i < kNombreSlotsFils; ++i)
    if (!gReserves[i]) {
      gReserves[i] = true;
      SlotsFils::Detail::gNombreReserves.fetch_add(1, std::memory_order_relaxed);
      FNumero = i;
      return;
    }
  throw ESlotsFilsEpuises(u"Plus de " + IntToStr(kNombreMaxFilsInscrits) +
                          u" fils de lecture des bases à la fois : fil refusé");
}

TSlotFil::~TSlotFil() {
  if (FNumero == 0) return;
  const std::lock_guard<std::mutex> garde(VerrouSlots());
  gReserves[FNumero] = false;
  SlotsFils::Detail::gNombreReserves.fetch_sub(1, std::memory_order_relaxed);
}

void TSlotFil::Occuper() const {
  if (SlotsFils::Detail::tSlot != 0) throw EInvalidOperation(u"TSlotFil: this thread holds a slot already");
  SlotsFils::Detail::tSlot = FNumero;
}
