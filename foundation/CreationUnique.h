#pragma once
// A program-wide object made on its first use, by whichever thread asks for
// it first: pages are built on request threads beside the main thread, and
// several may ask at once. The object is made once, under the lock given,
// and every later read takes no lock. The object must not change once
// made; its finaliser (at program exit, when one thread is left) may free
// it and store nil, and the next use makes it again.
//   std::atomic<TX*> gX{nullptr};
//   std::mutex gVerrouX;
//   TX& X() { return ObtenirOuCreer(gX, gVerrouX, [] { return new TX; }); }
#include <atomic>
#include <mutex>

// ACreer answers the new object; it runs under AVerrou, at most once while
// AObjet stays set.
template <class T, class F>
T& ObtenirOuCreer(std::atomic<T*>& AObjet, std::mutex& AVerrou, F&& ACreer) {
  T* objet = AObjet.load(std::memory_order_acquire);
  if (objet != nullptr) return *objet;
  const std::lock_guard<std::mutex> garde(AVerrou);
  objet = AObjet.load(std::memory_order_relaxed);
  if (objet == nullptr) {
    objet = ACreer();
    AObjet.store(objet, std::memory_order_release);
  }
  return *objet;
}
