#include "platform/ApplicationPlateforme.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
#include <optional>

#include "platform/BoucleMessages.h"

namespace ApplicationPlateforme {

namespace {

std::atomic<bool> gTerminated{false};
bool gRunning = false;
TGestionnaireIdle gOnIdle;
// Not a unique_ptr: a watch left on at exit must not outlive the loop's
// context in the static destructors.
boost::asio::signal_set* gSignaux = nullptr;

boost::asio::signal_set* gFinDeSession = nullptr;
std::function<void()> gSurFinDeSession;
// Between SurveillerSignaux and Initialize, a signal's stop is kept here:
// Initialize would clear the terminated flag it sets.
bool gInitialise = false;
bool gArretAvantInitialisation = false;

void AttendreFinDeSession() {
  gFinDeSession->async_wait([](const boost::system::error_code& AErreur, int) {
    if (AErreur) return;  // the watch was cancelled
    AttendreFinDeSession();
    if (gSurFinDeSession) gSurFinDeSession();
  });
}

void AttendreSignal() {
  gSignaux->async_wait([](const boost::system::error_code& AErreur, int) {
    if (AErreur) return;  // the watch was cancelled
    if (!gInitialise) gArretAvantInitialisation = true;
    Terminate();
    AttendreSignal();
  });
}

}  // namespace

void SurveillerSignaux() {
  if (gSignaux != nullptr) return;
  gSignaux = new boost::asio::signal_set(ContexteBouclePrincipale(), SIGTERM, SIGINT);
  AttendreSignal();
}

void Initialize() {
  gTerminated.store(gArretAvantInitialisation);
  gArretAvantInitialisation = false;
  gInitialise = true;
  SurveillerSignaux();
}

void Finalize() {
  gInitialise = false;
  gArretAvantInitialisation = false;
  if (gSignaux == nullptr) return;
  boost::system::error_code erreur;
  gSignaux->clear(erreur);
  // The cancelled wait completes later with an error and touches nothing.
  delete gSignaux;
  gSignaux = nullptr;
}

void IgnorerFinDeSession(bool AIgnorer, std::function<void()> ASurFinDeSession) {
  gSurFinDeSession = AIgnorer ? std::move(ASurFinDeSession) : std::function<void()>();
  if (AIgnorer && gFinDeSession == nullptr) {
    gFinDeSession = new boost::asio::signal_set(ContexteBouclePrincipale(), SIGHUP);
    AttendreFinDeSession();
  } else if (!AIgnorer && gFinDeSession != nullptr) {
    boost::system::error_code erreur;
    gFinDeSession->clear(erreur);
    delete gFinDeSession;
    gFinDeSession = nullptr;
  }
}

void Terminate() {
  PosterSurThreadPrincipal([] { gTerminated.store(true); });
}

bool Terminated() { return gTerminated.load(); }

namespace {

// The deadline of the innermost respite; none outside every respite.
std::optional<std::chrono::steady_clock::time_point> gFinSursis;

}  // namespace

bool ArretDemande() {
  if (FermetureEnCours()) return true;
  if (!gTerminated.load()) return false;
  return !gFinSursis || std::chrono::steady_clock::now() >= *gFinSursis;
}

struct TSursisArret::TImpl {
  explicit TImpl(std::chrono::milliseconds ADelai) : FReveil(ContexteBouclePrincipale(), ADelai) {}
  std::optional<std::chrono::steady_clock::time_point> FPrecedent;
  // Its end wakes a wait blocked in the loop, which then looks again.
  boost::asio::steady_timer FReveil;
};

TSursisArret::TSursisArret(std::chrono::milliseconds ADelai) : FImpl(std::make_unique<TImpl>(ADelai)) {
  FImpl->FPrecedent = gFinSursis;
  gFinSursis = std::chrono::steady_clock::now() + ADelai;
  FImpl->FReveil.async_wait([](const boost::system::error_code&) {});
}

TSursisArret::~TSursisArret() {
  gFinSursis = FImpl->FPrecedent;
  FImpl->FReveil.cancel();
}

void SetRunning(bool ARunning) { gRunning = ARunning; }
bool Running() { return gRunning; }

void SetOnIdle(TGestionnaireIdle AGestionnaire) { gOnIdle = std::move(AGestionnaire); }
const TGestionnaireIdle& OnIdle() { return gOnIdle; }

namespace {

bool gDansIdle = false;
bool gIdleFini = true;
std::chrono::steady_clock::time_point gDernierIdle;

// The idle pass, once at a time.
bool PasseIdle() {
  bool done = true;
  if (!gOnIdle || gDansIdle) return done;
  gDansIdle = true;
  struct TSortie {
    ~TSortie() { gDansIdle = false; }
  } sortie;
  gDernierIdle = std::chrono::steady_clock::now();
  gOnIdle(done);
  gIdleFini = done;
  return done;
}

}  // namespace

void TicFenetres() {
  if (TraiterMessagesPrets() > 0 || AttenteEnCours() || gDansIdle) return;
  if (gIdleFini && std::chrono::steady_clock::now() - gDernierIdle < kIntervalleTic) return;
  PasseIdle();
}

void HandleMessage() {
  if (TraiterMessagePret()) return;
  if (PasseIdle()) AttendreMessage(kIntervalleTic);
}

}  // namespace ApplicationPlateforme
