#include "platform/BoucleMessages.h"

#include <atomic>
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
}

bool TravailEnAttenteBouclePrincipale() { return gTachesEnAttente.load() > 0; }

void ReveillerThreadPrincipal() {
  boost::asio::post(Boucle().FContexte, [] {});
}

void TraiterMessages() {
  boost::asio::io_context& contexte = ContextePret();
  if (contexte.poll() == 0) contexte.run_one();
}

bool TraiterMessagePret() { return ContextePret().poll_one() > 0; }

bool AttendreMessage(std::chrono::milliseconds ADelai) { return ContextePret().run_one_for(ADelai) > 0; }

bool TraiterMessagesJusqua(const std::function<bool()>& ACondition, std::chrono::milliseconds ADelai) {
  const auto echeance = std::chrono::steady_clock::now() + ADelai;
  while (!ACondition()) {
    if (std::chrono::steady_clock::now() >= echeance) return false;
    ContextePret().run_one_until(echeance);
  }
  return true;
}

void DefinirFermetureEnCours(bool AFermeture) {
  gFermetureEnCours.store(AFermeture);
  ReveillerThreadPrincipal();
}

bool FermetureEnCours() { return gFermetureEnCours.load(); }
