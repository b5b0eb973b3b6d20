#include "http/MinuterieBoucle.h"

#include <boost/asio/steady_timer.hpp>

#include "platform/BoucleMessages.h"

struct TMinuterieBoucle::TEtat {
  TEtat(std::chrono::milliseconds APeriode, std::function<void()> ATraitement)
      : Periode(APeriode), Traitement(std::move(ATraitement)), Timer(ContexteBouclePrincipale()) {}
  std::chrono::milliseconds Periode;
  std::function<void()> Traitement;
  boost::asio::steady_timer Timer;
  bool Actif = false;
  // Counts the armings, so that a tick cancelled then re-armed is told apart.
  uint64_t Generation = 0;
};

TMinuterieBoucle::TMinuterieBoucle(std::chrono::milliseconds APeriode, std::function<void()> ATraitement)
    : FEtat(std::make_shared<TEtat>(APeriode, std::move(ATraitement))) {}

TMinuterieBoucle::~TMinuterieBoucle() {
  FEtat->Actif = false;
  FEtat->Timer.cancel();
}

bool TMinuterieBoucle::Actif() const { return FEtat->Actif; }

void TMinuterieBoucle::SetActif(bool AActif) {
  if (AActif == FEtat->Actif) return;
  FEtat->Actif = AActif;
  if (AActif)
    Armer();
  else
    FEtat->Timer.cancel();
}

void TMinuterieBoucle::Armer() {
  const uint64_t generation = ++FEtat->Generation;
  FEtat->Timer.expires_after(FEtat->Periode);
  // The handler holds the state only weakly: a timer freed meanwhile is
  // simply not run.
  std::weak_ptr<TEtat> faible = FEtat;
  FEtat->Timer.async_wait([this, faible, generation](const boost::system::error_code& AErreur) {
    std::shared_ptr<TEtat> etat = faible.lock();
    if (AErreur || !etat || !etat->Actif || etat->Generation != generation) return;
    etat->Traitement();
    // The handler may have disabled or freed the timer.
    if (auto encore = faible.lock(); encore && encore->Actif && encore->Generation == generation) Armer();
  });
}
