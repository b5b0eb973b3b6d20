#pragma once
// A periodic timer of the main thread's message loop: while it is enabled,
// its handler runs every period on the main thread. Disabling it (or
// freeing it) cancels the pending tick. Main thread only.
#include <chrono>
#include <functional>
#include <memory>

class TMinuterieBoucle {
 public:
  TMinuterieBoucle(std::chrono::milliseconds APeriode, std::function<void()> ATraitement);
  ~TMinuterieBoucle();
  TMinuterieBoucle(const TMinuterieBoucle&) = delete;
  TMinuterieBoucle& operator=(const TMinuterieBoucle&) = delete;

  // Enabling an enabled timer keeps its pending tick.
  void SetActif(bool AActif);
  bool Actif() const;

 private:
  struct TEtat;
  void Armer();
  std::shared_ptr<TEtat> FEtat;
};
