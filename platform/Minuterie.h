#pragma once
// Timers of the main thread and the clock that drives them.
//
// A TMinuterie runs its handler every interval while it is active, on the
// main thread, as the window timers of the suite's desktop programs do:
// activating an inactive timer starts a full interval from now, so that
// disabling then enabling it again restarts its count; activating an active
// one keeps its pending tick.
//
// The clock is replaceable: by default the main loop's steady clock drives
// the timers; a test installs a THorlogeMinuteriesSimulee, whose time stands
// still until the test moves it forward, so that "60 s without sending" is
// checked without waiting 60 s and without racing the machine's load. A
// timer keeps the clock that was installed when it was created; that clock
// must outlive it.
//
// Main thread only. A handler may disable or free its own timer.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class THorlogeMinuteries {
 public:
  virtual ~THorlogeMinuteries() = default;
  // ARappel runs on the main thread once ADelai has passed, unless the
  // ticket is cancelled first. Tickets are never reused.
  virtual uint64_t Programmer(std::chrono::milliseconds ADelai, std::function<void()> ARappel) = 0;
  // An unknown or spent ticket is ignored.
  virtual void Annuler(uint64_t ATicket) = 0;
};

// The clock installed for the timers created from now on.
THorlogeMinuteries& HorlogeMinuteries();
// Installs AHorloge for the timers created from now on; nil restores the
// main loop's clock. Tests only.
void InstallerHorlogeMinuteries(THorlogeMinuteries* AHorloge);

// Time moves only through Avancer, which runs on the calling thread every
// callback that falls due, in the order of their due times (callbacks due at
// the same instant in the order they were programmed); a callback that
// programs another one within the step sees it run in the same call.
class THorlogeMinuteriesSimulee : public THorlogeMinuteries {
 public:
  uint64_t Programmer(std::chrono::milliseconds ADelai, std::function<void()> ARappel) override;
  void Annuler(uint64_t ATicket) override;

  void Avancer(std::chrono::milliseconds ADuree);
  std::chrono::milliseconds Maintenant() const { return FMaintenant; }
  // Callbacks programmed and not yet run nor cancelled.
  size_t NombreEnAttente() const { return FEcheances.size(); }

 private:
  std::chrono::milliseconds FMaintenant{0};
  uint64_t FDernierTicket = 0;
  // (due time, ticket) -> callback: tickets grow, so equal due times keep
  // their programming order.
  std::map<std::pair<std::chrono::milliseconds, uint64_t>, std::function<void()>> FEcheances;
};

class TMinuterie {
 public:
  // Inactive at creation.
  TMinuterie(std::chrono::milliseconds AIntervalle, std::function<void()> ATraitement);
  ~TMinuterie();
  TMinuterie(const TMinuterie&) = delete;
  TMinuterie& operator=(const TMinuterie&) = delete;

  void SetActif(bool AActif);
  bool Actif() const;
  // Changing the interval of an active timer starts the new one from now.
  void SetIntervalle(std::chrono::milliseconds AIntervalle);
  std::chrono::milliseconds Intervalle() const;
  // A number the owner keeps with the timer (the identifier of what it
  // watches).
  int32_t Tag = 0;

 private:
  struct TEtat;
  static void Armer(const std::shared_ptr<TEtat>& AEtat);
  std::shared_ptr<TEtat> FEtat;
};
