#include "http/FilsRequetesHttp.h"

#include <algorithm>

TFilsRequetesHttp::TFilsRequetesHttp(int32_t ANombreFils, int32_t ATailleMaxFile)
    : FTailleMaxFile(std::max<int32_t>(ATailleMaxFile, 1)) {
  const int32_t nombre = std::clamp<int32_t>(ANombreFils, 1, kNombreMaxFils);
  FFils.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) FFils.emplace_back([this] { Boucle(); });
}

TFilsRequetesHttp::~TFilsRequetesHttp() { Arreter(); }

int32_t TFilsRequetesHttp::NombreFilsParDefaut() {
  const auto coeurs = static_cast<int32_t>(std::thread::hardware_concurrency());
  return std::clamp<int32_t>(coeurs, 1, kNombreMaxFils);
}

bool TFilsRequetesHttp::Confier(uint64_t ACle, TTache ATache) {
  {
    const std::lock_guard<std::mutex> garde(FVerrou);
    if (FArret || static_cast<int32_t>(FFile.size()) >= FTailleMaxFile) return false;
    FFile.push_back(TypeTache{ACle, std::move(ATache)});
  }
  // Every thread looks: the one woken alone may find only tasks of a key
  // already running.
  FReveil.notify_all();
  return true;
}

int32_t TFilsRequetesHttp::NombreEnAttente() const {
  const std::lock_guard<std::mutex> garde(FVerrou);
  return static_cast<int32_t>(FFile.size());
}

void TFilsRequetesHttp::Arreter() {
  {
    const std::lock_guard<std::mutex> garde(FVerrou);
    if (FArret && FFils.empty()) return;
    FArret = true;
    FFile.clear();
  }
  FReveil.notify_all();
  for (std::thread& fil : FFils)
    if (fil.joinable()) fil.join();
  FFils.clear();
}

void TFilsRequetesHttp::Boucle() {
  std::unique_lock<std::mutex> garde(FVerrou);
  for (;;) {
    auto prete = FFile.end();
    FReveil.wait(garde, [&] {
      if (FArret) return true;
      prete = std::find_if(FFile.begin(), FFile.end(),
                           [this](const TypeTache& ATache) { return !FClesEnCours.contains(ATache.Cle); });
      return prete != FFile.end();
    });
    if (FArret) return;
    TypeTache tache = std::move(*prete);
    FFile.erase(prete);
    FClesEnCours.insert(tache.Cle);
    garde.unlock();
    try {
      tache.Tache();
    } catch (...) {
      // A task answers its own failures; one that still raises must not end
      // the thread, and its key is freed below all the same.
    }
    tache.Tache = nullptr;
    garde.lock();
    FClesEnCours.erase(tache.Cle);
    // The key's next task may now run, on any thread.
    FReveil.notify_all();
  }
}
