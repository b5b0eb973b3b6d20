#include "platform/VieThread.h"

#include <unistd.h>

namespace {

struct TGardienVie {
  std::shared_ptr<TVieThread> Vie;
  ~TGardienVie() {
    if (Vie) Vie->MarquerTermine();
    tGardienDetruit = true;
  }
  static thread_local bool tGardienDetruit;
};
thread_local bool TGardienVie::tGardienDetruit = false;
thread_local TGardienVie tGardien;

}  // namespace

std::shared_ptr<TVieThread> VieThreadCourant() {
  // Asked again by a thread-local destructor that runs after the guard's: the
  // thread is ending.
  if (TGardienVie::tGardienDetruit) {
    auto vie = std::make_shared<TVieThread>(static_cast<uint32_t>(gettid()));
    vie->MarquerTermine();
    return vie;
  }
  if (!tGardien.Vie) tGardien.Vie = std::make_shared<TVieThread>(static_cast<uint32_t>(gettid()));
  return tGardien.Vie;
}
