#pragma once
// TFilsRequetesHttp: a small pool of threads on which the HTTP servers build
// answers that take processor time (the space pages), so that one slow page
// no longer holds up every other client behind it on the main thread.
//
// Each task carries the key of what it belongs to (a session): tasks of one
// key run one at a time, in the order they were given; tasks of different
// keys run side by side. The queue is bounded: past its bound Confier
// refuses, and the caller answers as it does to an overloaded server. A
// task never touches the main thread's objects: it posts what it has to
// give back (PosterSurThreadPrincipal).
//
// Confier, Nombre* and Arreter from the main thread; the tasks run on the
// pool's threads. Arreter (and the destructor) lets the running tasks end,
// drops the waiting ones without running them, and joins the threads.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

class TFilsRequetesHttp {
 public:
  using TTache = std::function<void()>;

  // ANombreFils threads (at least 1); at most ATailleMaxFile tasks waiting.
  TFilsRequetesHttp(int32_t ANombreFils, int32_t ATailleMaxFile);
  ~TFilsRequetesHttp();
  TFilsRequetesHttp(const TFilsRequetesHttp&) = delete;
  TFilsRequetesHttp& operator=(const TFilsRequetesHttp&) = delete;

  // Queues ATache under ACle; false (nothing queued) when the queue is full
  // or the pool stopped.
  bool Confier(uint64_t ACle, TTache ATache);
  void Arreter();

  int32_t NombreFils() const { return static_cast<int32_t>(FFils.size()); }
  int32_t NombreEnAttente() const;

  // The count of threads a server takes when none is configured: what the
  // machine offers, within [1, kNombreMaxFils].
  static int32_t NombreFilsParDefaut();
  static constexpr int32_t kNombreMaxFils = 64;

 private:
  struct TypeTache {
    uint64_t Cle;
    TTache Tache;
  };
  void Boucle();

  mutable std::mutex FVerrou;
  std::condition_variable FReveil;
  std::deque<TypeTache> FFile;
  // Keys whose task is running: their next tasks wait.
  std::unordered_set<uint64_t> FClesEnCours;
  int32_t FTailleMaxFile;
  bool FArret = false;
  std::vector<std::thread> FFils;
};
