#include "http/FilsRequetesHttp.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_set>

#include "platform/CoeursProcesseur.h"
#include "platform/Conversions.h"

struct TFilsRequetesHttp::TEtat {
  struct TypeTache {
    uint64_t Cle;
    TTache Tache;
    TAbandon Abandon;
  };
  void RendreCle(uint64_t ACle) {
    {
      const std::lock_guard<std::mutex> garde(Verrou);
      ClesPrises.erase(ACle);
    }
    // The key's next task may now run, on any thread.
    Reveil.notify_all();
  }

  std::mutex Verrou;
  std::condition_variable Reveil;
  std::deque<TypeTache> File;
  // Keys whose token is out: their next tasks wait.
  std::unordered_set<uint64_t> ClesPrises;
  int32_t TailleMaxFile = 1;
  bool Arret = false;
};

struct TFilsRequetesHttp::TJetonCle::TPartage {
  TPartage(std::shared_ptr<TEtat> AEtat, uint64_t ACle) : Etat(std::move(AEtat)), Cle(ACle) {}
  ~TPartage() { Rendre(); }
  void Rendre() {
    std::call_once(Rendu, [this] { Etat->RendreCle(Cle); });
  }
  std::shared_ptr<TEtat> Etat;
  uint64_t Cle;
  std::once_flag Rendu;
};

void TFilsRequetesHttp::TJetonCle::Rendre() {
  if (FPartage) FPartage->Rendre();
}

TFilsRequetesHttp::TFilsRequetesHttp(int32_t ANombreFils, int32_t ATailleMaxFile)
    : FEtat(std::make_shared<TEtat>()) {
  FEtat->TailleMaxFile = std::max<int32_t>(ATailleMaxFile, 1);
  if (ANombreFils > kNombreMaxFils)
    throw EArgumentException(u"Pas plus de " + IntToStr(kNombreMaxFils) + u" fils de requêtes (" +
                             IntToStr(ANombreFils) + u" demandés)");
  const int32_t nombre = std::max<int32_t>(ANombreFils, 1);
  // Every slot reserved before any thread starts, so that a pool past what
  // is left is refused whole. Each thread then owns its reservation: a
  // thread a stop leaves to end on its own (Arreter(false)) gives its slot
  // back only once it has ended, never to a thread that would share it.
  std::vector<TSlotFil> slots;
  slots.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) slots.emplace_back();
  FFils.reserve(static_cast<size_t>(nombre));
  for (TSlotFil& reserve : slots)
    FFils.emplace_back([etat = FEtat, slot = std::move(reserve)] {
      slot.Occuper();
      Boucle(etat);
    });
}

TFilsRequetesHttp::~TFilsRequetesHttp() { Arreter(); }

int32_t TFilsRequetesHttp::NombreFilsParDefaut() {
  return std::clamp<int32_t>(NombreCoeursUtilisables() - 1, 1, kNombreMaxFils);
}

int32_t TFilsRequetesHttp::NombreFilsSelonReglage(int32_t AReglage) {
  if (AReglage < 0) return NombreFilsParDefaut();
  return std::min(AReglage, kNombreMaxFils);
}

bool TFilsRequetesHttp::Confier(uint64_t ACle, TTache ATache, TAbandon AAbandon) {
  {
    const std::lock_guard<std::mutex> garde(FEtat->Verrou);
    if (FEtat->Arret || static_cast<int32_t>(FEtat->File.size()) >= FEtat->TailleMaxFile) return false;
    FEtat->File.push_back(TEtat::TypeTache{ACle, std::move(ATache), std::move(AAbandon)});
  }
  // Every thread looks: the one woken alone may find only tasks of a key
  // already taken.
  FEtat->Reveil.notify_all();
  return true;
}

int32_t TFilsRequetesHttp::NombreEnAttente() const {
  const std::lock_guard<std::mutex> garde(FEtat->Verrou);
  return static_cast<int32_t>(FEtat->File.size());
}

void TFilsRequetesHttp::Arreter(bool AAttendre) {
  std::deque<TEtat::TypeTache> abandonnees;
  {
    const std::lock_guard<std::mutex> garde(FEtat->Verrou);
    FEtat->Arret = true;
    abandonnees.swap(FEtat->File);
  }
  FEtat->Reveil.notify_all();
  for (std::thread& fil : FFils) {
    if (!fil.joinable()) continue;
    if (AAttendre)
      fil.join();
    else
      fil.detach();
  }
  FFils.clear();
  // Dropped outside the lock: what the tasks hold may take it again.
  for (TEtat::TypeTache& tache : abandonnees) {
    tache.Tache = nullptr;
    if (!tache.Abandon) continue;
    try {
      tache.Abandon();
    } catch (...) {
      // The stop goes on: the other dropped tasks are told too.
    }
  }
  abandonnees.clear();
}

void TFilsRequetesHttp::Boucle(const std::shared_ptr<TEtat>& AEtat) {
  std::unique_lock<std::mutex> garde(AEtat->Verrou);
  for (;;) {
    auto prete = AEtat->File.end();
    AEtat->Reveil.wait(garde, [&] {
      if (AEtat->Arret) return true;
      prete = std::find_if(AEtat->File.begin(), AEtat->File.end(), [&](const TEtat::TypeTache& ATache) {
        return !AEtat->ClesPrises.contains(ATache.Cle);
      });
      return prete != AEtat->File.end();
    });
    if (AEtat->Arret) return;
    TEtat::TypeTache tache = std::move(*prete);
    AEtat->File.erase(prete);
    AEtat->ClesPrises.insert(tache.Cle);
    garde.unlock();
    TJetonCle jeton;
    jeton.FPartage = std::make_shared<TJetonCle::TPartage>(AEtat, tache.Cle);
    try {
      tache.Tache(std::move(jeton));
    } catch (...) {
      // A task answers its own failures; one that still raises must not end
      // the thread. Its key comes back with its token.
    }
    tache.Tache = nullptr;
    garde.lock();
  }
}
