#include "datacore/VerrouBase.h"

#include <atomic>
#include <cassert>
#include <shared_mutex>

namespace {

std::shared_mutex& Verrou() {
  // Never destroyed: a request thread still finishing at exit may release it.
  static auto* verrou = new std::shared_mutex();
  return *verrou;
}

thread_local int32_t tProfondeurEcriture = 0;
std::atomic<uint64_t> gNombreEcritures{0};

}  // namespace

TGardeEcritureBase::TGardeEcritureBase() {
  if (tProfondeurEcriture++ == 0) {
    Verrou().lock();
    gNombreEcritures.fetch_add(1, std::memory_order_relaxed);
  }
}

TGardeEcritureBase::~TGardeEcritureBase() {
  if (--tProfondeurEcriture == 0) Verrou().unlock();
}

TGardeLectureBase::TGardeLectureBase() {
  assert(tProfondeurEcriture == 0 && "the shared side is never taken under the exclusive side");
  Verrou().lock_shared();
}

TGardeLectureBase::~TGardeLectureBase() { Verrou().unlock_shared(); }

bool EcritureBaseEnCours() { return tProfondeurEcriture > 0; }

uint64_t NombreEcrituresBase() { return gNombreEcritures.load(std::memory_order_relaxed); }
