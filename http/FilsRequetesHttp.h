#pragma once
// TFilsRequetesHttp: a small pool of threads on which the HTTP servers build
// answers that take processor time (the space pages), so that one slow page
// no longer holds up every other client behind it on the main thread.
//
// Each task carries the key of what it belongs to (a session). A key stays
// taken from the start of its task until the caller gives it back
// (TJetonCle::Rendre, usually on the main thread once the task's result is
// used there): tasks of one key thus run one at a time, each after the
// previous one's result was used, in the order they were given; tasks of
// different keys run side by side. The queue is bounded: past its bound
// Confier refuses, and the caller answers as it does to an overloaded
// server. A task never touches the main thread's objects: it posts what it
// has to give back (PosterSurThreadPrincipal).
//
// Confier, NombreEnAttente and Arreter from any thread but the pool's own;
// tokens may be given back from any thread, also after the pool is gone.
// Arreter (and the destructor) lets the running tasks end, drops the waiting
// ones without running them (each dropped task's abandonment, when it has
// one, runs then, on the stopping thread), and joins the threads.
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/SlotsFils.h"

class TFilsRequetesHttp {
 public:
  struct TEtat;
  // The key of a task, taken until given back. Copies share it: the key is
  // given back once, by the first Rendre or when the last copy goes.
  class TJetonCle {
   public:
    TJetonCle() = default;
    void Rendre();

   private:
    friend class TFilsRequetesHttp;
    struct TPartage;
    std::shared_ptr<TPartage> FPartage;
  };
  // The task gets its key's token; it gives it back itself or hands it on.
  using TTache = std::function<void(TJetonCle AJeton)>;
  // What a task taken but dropped unrun by Arreter leaves to do instead (a
  // caller waiting for its result is told).
  using TAbandon = std::function<void()>;

  // ANombreFils threads (at least 1); at most ATailleMaxFile tasks waiting.
  // Each thread reads the bases in a thread slot of its own (SlotsFils.h):
  // EArgumentException past kNombreMaxFils threads, ESlotsFilsEpuises when
  // other pools hold the slots.
  TFilsRequetesHttp(int32_t ANombreFils, int32_t ATailleMaxFile);
  ~TFilsRequetesHttp();
  TFilsRequetesHttp(const TFilsRequetesHttp&) = delete;
  TFilsRequetesHttp& operator=(const TFilsRequetesHttp&) = delete;

  // Queues ATache under ACle; false (nothing queued, AAbandon not run) when
  // the queue is full or the pool stopped. AAbandon runs if Arreter drops
  // the task before it ran.
  bool Confier(uint64_t ACle, TTache ATache, TAbandon AAbandon = nullptr);
  // AAttendre false: the threads are not joined but left to end their
  // running task on their own, for a caller that holds what such a task may
  // be waiting for (the bases' exclusive side).
  void Arreter(bool AAttendre = true);

  int32_t NombreFils() const { return static_cast<int32_t>(FFils.size()); }
  int32_t NombreEnAttente() const;

  // The count of threads a server takes when its setting leaves it to the
  // machine: one per core the program may run on (NombreCoeursUtilisables),
  // one left to the main thread, within [1, kNombreMaxFils].
  static int32_t NombreFilsParDefaut();
  // The count a setting asks: a negative one leaves it to the machine
  // (NombreFilsParDefaut), any other is kept within [0, kNombreMaxFils]
  // (0 and 1: no threads, the main thread builds every answer).
  static int32_t NombreFilsSelonReglage(int32_t AReglage);
  // At most as many threads as the tables keep per-thread state for.
  static constexpr int32_t kNombreMaxFils = kNombreMaxFilsInscrits;

 private:
  static void Boucle(const std::shared_ptr<TEtat>& AEtat);

  std::shared_ptr<TEtat> FEtat;
  // One per thread, given back once the threads are joined.
  std::vector<std::thread> FFils;
};
