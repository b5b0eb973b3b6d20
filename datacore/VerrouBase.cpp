#include "datacore/VerrouBase.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <shared_mutex>

#include "platform/SlotsFils.h"

namespace {

std::shared_mutex& Verrou() {
  // Never destroyed: a request thread still finishing at exit may release it.
  static auto* verrou = new std::shared_mutex();
  return *verrou;
}

std::atomic<uint64_t> gNombreEcritures{0};

}  // namespace

// Present in the sanitized builds only.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

constinit thread_local int32_t VerrouBase::Detail::tProfondeurEcriture = 0;

using VerrouBase::Detail::tProfondeurEcriture;

void VerrouBase::Detail::ArreterSurViolation(const std::string& AMessage) {
  std::fprintf(stderr, "%s\n", AMessage.c_str());
  if (__sanitizer_print_stack_trace != nullptr) __sanitizer_print_stack_trace();
  std::fflush(stderr);
  std::abort();
}

TGardeEcritureBase::TGardeEcritureBase() {
#ifndef NDEBUG
  // The check of the tables' changes counts on it: a thread holding the
  // exclusive side is never a request thread.
  if (SlotFil() != 0)
    VerrouBase::Detail::ArreterSurViolation("Exclusive side of the bases' lock taken on request thread (slot " +
                                            std::to_string(SlotFil()) +
                                            "): the request threads never write the tables; the change is posted "
                                            "to the main thread");
#endif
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

uint64_t NombreEcrituresBase() { return gNombreEcritures.load(std::memory_order_relaxed); }
