#include "platform/BoucleMessages.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

namespace {

struct TBouclePrincipale {
  boost::asio::io_context FContexte{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> FTravail{
      boost::asio::make_work_guard(FContexte)};
};

TBouclePrincipale& Boucle() {
  static TBouclePrincipale boucle;
  return boucle;
}

std::atomic<bool> gFermetureEnCours{false};
// Tasks posted and not yet run.
std::atomic<int64_t> gTachesEnAttente{0};

std::atomic<IPompeFenetres*> gPompe{nullptr};
// Handlers run, to tell whether one ran inside the pump.
int64_t gExecutes = 0;
int32_t gProfondeurAttente = 0;
// The last pass over the window events while handlers kept coming.
std::chrono::steady_clock::time_point gDernierePasseFenetres;

// Held while a thread wakes the pump and while the pump changes, so that a
// pump being removed is never woken.
std::mutex gMutexPompe;

void ReveillerPompe() {
  if (gPompe.load() == nullptr) return;
  const std::lock_guard<std::mutex> verrou(gMutexPompe);
  if (IPompeFenetres* pompe = gPompe.load()) pompe->Reveiller();
}

// A context stopped explicitly would return at once from every later run.
boost::asio::io_context& ContextePret() {
  boost::asio::io_context& contexte = Boucle().FContexte;
  if (contexte.stopped()) contexte.restart();
  return contexte;
}

}  // namespace

boost::asio::io_context& ContexteBouclePrincipale() { return Boucle().FContexte; }

void PosterSurThreadPrincipal(std::function<void()> ATache) {
  gTachesEnAttente.fetch_add(1);
  boost::asio::post(Boucle().FContexte, [ATache = std::move(ATache)] {
    gTachesEnAttente.fetch_sub(1);
    ATache();
  });
  ReveillerPompe();
}

bool TravailEnAttenteBouclePrincipale() { return gTachesEnAttente.load() > 0; }

void ReveillerThreadPrincipal() {
  boost::asio::post(Boucle().FContexte, [] {});
  ReveillerPompe();
}

void InstallerPompeFenetres(IPompeFenetres* APompe) {
  const std::lock_guard<std::mutex> verrou(gMutexPompe);
  gPompe.store(APompe);
}

IPompeFenetres* PompeFenetres() { return gPompe.load(); }

int64_t TraiterMessagesPrets() {
  const int64_t nombre = static_cast<int64_t>(ContextePret().poll());
  gExecutes += nombre;
  return nombre;
}

bool AttenteEnCours() { return gProfondeurAttente > 0; }

int32_t SuspendreAttentes() { return std::exchange(gProfondeurAttente, 0); }

void RetablirAttentes(int32_t AProfondeur) { gProfondeurAttente = AProfondeur; }

namespace {

// Counts one wait while it lives.
struct TAttente {
  TAttente() { ++gProfondeurAttente; }
  ~TAttente() { --gProfondeurAttente; }
  TAttente(const TAttente&) = delete;
  TAttente& operator=(const TAttente&) = delete;
};

bool TraiterUnPret() {
  if (ContextePret().poll_one() == 0) return false;
  ++gExecutes;
  return true;
}

// Waits in the window system until a handler ran or AEcheance passed.
bool AttendreAvecPompe(IPompeFenetres& APompe, std::chrono::steady_clock::time_point AEcheance) {
  const int64_t avant = gExecutes;
  while (true) {
    if (TraiterUnPret()) return true;
    if (std::chrono::steady_clock::now() >= AEcheance) return false;
    APompe.TraiterEvenements(true);
    if (gExecutes != avant) return true;
  }
}

}  // namespace

void TraiterMessages() {
  if (IPompeFenetres* pompe = gPompe.load()) {
    const TAttente attente;
    if (TraiterMessagesPrets() == 0) AttendreAvecPompe(*pompe, std::chrono::steady_clock::time_point::max());
    return;
  }
  boost::asio::io_context& contexte = ContextePret();
  if (contexte.poll() == 0) contexte.run_one();
}

bool TraiterMessagePret() {
  IPompeFenetres* pompe = gPompe.load();
  if (pompe == nullptr) return ContextePret().poll_one() > 0;
  const bool pret = TraiterUnPret();
  // Handlers that keep coming must not starve the windows.
  const auto maintenant = std::chrono::steady_clock::now();
  if (pret && maintenant - gDernierePasseFenetres >= kIntervallePompe) {
    gDernierePasseFenetres = maintenant;
    pompe->TraiterEvenements(false);
  }
  return pret;
}

bool AttendreMessage(std::chrono::milliseconds ADelai) {
  if (IPompeFenetres* pompe = gPompe.load()) {
    const TAttente attente;
    return AttendreAvecPompe(*pompe, std::chrono::steady_clock::now() + ADelai);
  }
  return ContextePret().run_one_for(ADelai) > 0;
}

bool TraiterMessagesJusqua(const std::function<bool()>& ACondition, std::chrono::milliseconds ADelai) {
  const auto echeance = std::chrono::steady_clock::now() + ADelai;
  const TAttente attente;
  while (!ACondition()) {
    if (std::chrono::steady_clock::now() >= echeance) return false;
    if (IPompeFenetres* pompe = gPompe.load()) {
      if (!TraiterUnPret()) pompe->TraiterEvenements(true);
    } else {
      ContextePret().run_one_until(echeance);
    }
  }
  return true;
}

void DefinirFermetureEnCours(bool AFermeture) {
  gFermetureEnCours.store(AFermeture);
  ReveillerThreadPrincipal();
}

bool FermetureEnCours() { return gFermetureEnCours.load(); }
