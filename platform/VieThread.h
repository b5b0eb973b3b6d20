#pragma once
// The identity and the life of threads, for structures that keep one entry per
// thread and must learn when a thread has ended.
//
// Every thread that asks gets one TVieThread, shared by whoever keeps it. Its
// end is recorded by a thread-local guard destroyed when the thread exits
// (returning from its function or calling pthread_exit; the main thread at
// exit), so it works for any thread, whoever started it. A thread that is
// killed without running its thread-local destructors is never seen ended.
// Holding the TVieThread keeps its identity unique: a later thread that gets
// the same system identifier still gets another TVieThread.
#include <atomic>
#include <cstdint>
#include <memory>

class TVieThread {
 public:
  explicit TVieThread(uint32_t AIdentifiant) : FIdentifiant(AIdentifiant) {}
  // The system's thread identifier (Linux's thread id).
  uint32_t Identifiant() const { return FIdentifiant; }
  bool EstTermine() const { return FTermine.load(std::memory_order_acquire); }
  void MarquerTermine() { FTermine.store(true, std::memory_order_release); }

 private:
  uint32_t FIdentifiant;
  std::atomic<bool> FTermine{false};
};

// The life of the calling thread.
std::shared_ptr<TVieThread> VieThreadCourant();
