#include "platform/Minuterie.h"

#include <boost/asio/steady_timer.hpp>

#include "platform/BoucleMessages.h"

namespace {

// The main loop's clock: one Asio timer per ticket.
class THorlogeBoucle final : public THorlogeMinuteries {
 public:
  // The loop is created first, so that it is destroyed after the timers.
  THorlogeBoucle() { ContexteBouclePrincipale(); }

  uint64_t Programmer(std::chrono::milliseconds ADelai, std::function<void()> ARappel) override {
    const uint64_t ticket = ++FDernierTicket;
    auto timer = std::make_unique<boost::asio::steady_timer>(ContexteBouclePrincipale(), ADelai);
    // The handler finds its ticket again: a ticket cancelled meanwhile (its
    // timer freed) is gone, whatever error code the wait ends with.
    timer->async_wait([this, ticket, rappel = std::move(ARappel)](const boost::system::error_code&) {
      const auto trouve = FTimers.find(ticket);
      if (trouve == FTimers.end()) return;
      FTimers.erase(trouve);
      rappel();
    });
    FTimers.emplace(ticket, std::move(timer));
    return ticket;
  }

  void Annuler(uint64_t ATicket) override { FTimers.erase(ATicket); }

 private:
  uint64_t FDernierTicket = 0;
  std::map<uint64_t, std::unique_ptr<boost::asio::steady_timer>> FTimers;
};

THorlogeBoucle& HorlogeBoucle() {
  static THorlogeBoucle horloge;
  return horloge;
}

THorlogeMinuteries* gHorlogeInstallee = nullptr;

}  // namespace

THorlogeMinuteries& HorlogeMinuteries() {
  return gHorlogeInstallee != nullptr ? *gHorlogeInstallee : HorlogeBoucle();
}

void InstallerHorlogeMinuteries(THorlogeMinuteries* AHorloge) { gHorlogeInstallee = AHorloge; }

uint64_t THorlogeMinuteriesSimulee::Programmer(std::chrono::milliseconds ADelai, std::function<void()> ARappel) {
  const uint64_t ticket = ++FDernierTicket;
  FEcheances.emplace(std::make_pair(FMaintenant + ADelai, ticket), std::move(ARappel));
  return ticket;
}

void THorlogeMinuteriesSimulee::Annuler(uint64_t ATicket) {
  for (auto i = FEcheances.begin(); i != FEcheances.end(); ++i)
    if (i->first.second == ATicket) {
      FEcheances.erase(i);
      return;
    }
}

void THorlogeMinuteriesSimulee::Avancer(std::chrono::milliseconds ADuree) {
  const std::chrono::milliseconds fin = FMaintenant + ADuree;
  while (!FEcheances.empty() && FEcheances.begin()->first.first <= fin) {
    auto premier = FEcheances.begin();
    FMaintenant = premier->first.first;
    std::function<void()> rappel = std::move(premier->second);
    FEcheances.erase(premier);
    rappel();
  }
  FMaintenant = fin;
}

struct TMinuterie::TEtat {
  TEtat(std::chrono::milliseconds AIntervalle, std::function<void()> ATraitement)
      : Intervalle(AIntervalle), Traitement(std::move(ATraitement)), Horloge(HorlogeMinuteries()) {}
  std::chrono::milliseconds Intervalle;
  std::function<void()> Traitement;
  THorlogeMinuteries& Horloge;
  bool Actif = false;
  uint64_t Ticket = 0;
};

TMinuterie::TMinuterie(std::chrono::milliseconds AIntervalle, std::function<void()> ATraitement)
    : FEtat(std::make_shared<TEtat>(AIntervalle, std::move(ATraitement))) {}

TMinuterie::~TMinuterie() { SetActif(false); }

bool TMinuterie::Actif() const { return FEtat->Actif; }

std::chrono::milliseconds TMinuterie::Intervalle() const { return FEtat->Intervalle; }

void TMinuterie::SetActif(bool AActif) {
  if (AActif == FEtat->Actif) return;
  FEtat->Actif = AActif;
  if (AActif) {
    Armer(FEtat);
  } else {
    FEtat->Horloge.Annuler(FEtat->Ticket);
    FEtat->Ticket = 0;
  }
}

void TMinuterie::SetIntervalle(std::chrono::milliseconds AIntervalle) {
  FEtat->Intervalle = AIntervalle;
  if (!FEtat->Actif) return;
  FEtat->Horloge.Annuler(FEtat->Ticket);
  Armer(FEtat);
}

void TMinuterie::Armer(const std::shared_ptr<TEtat>& AEtat) {
  std::weak_ptr<TEtat> faible = AEtat;
  AEtat->Ticket = AEtat->Horloge.Programmer(AEtat->Intervalle, [faible] {
    std::shared_ptr<TEtat> etat = faible.lock();
    if (!etat || !etat->Actif) return;
    // The next tick is armed before the handler runs, so that a handler
    // that disables the timer cancels it.
    Armer(etat);
    // The handler may free the timer: the state lives until it returns.
    std::function<void()> traitement = etat->Traitement;
    traitement();
  });
}
