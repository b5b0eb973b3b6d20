#pragma once
// The asynchronous wait: the main thread keeps handling its messages while
// work on another thread (an asynchronous HTTP exchange) finishes, and the
// wait can be interrupted. The waiting code loops: check its own completion
// flags, else Attendre. The worker calls Signaler when it is done, which wakes
// the main loop so that Attendre returns and the flags are checked again.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"

class IAttenteRetourAsynchrone : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6D833844-7B19-415A-8A8E-41181CDF1B18}"_guid;
  // Main thread. Raises EAbort "Le traitement a été interrompu." once
  // interrupted (without handling messages), otherwise handles the pending
  // messages once, waiting for the next one when none is there; raises EAbort
  // "Fermeture de l'application en cours" when the application is closing
  // or asked to stop (ApplicationPlateforme::ArretDemande).
  virtual void Attendre() = 0;
  // Any thread: wakes the main loop.
  virtual void Signaler() = 0;
  // Main thread: the next Attendre raises.
  virtual void Interrompre() = 0;

 protected:
  ~IAttenteRetourAsynchrone() = default;
};

class TAttenteRetourAsynchrone : public TObjetInterfacable, public IAttenteRetourAsynchrone {
  MK_CLASSE(TAttenteRetourAsynchrone);

 public:
  using TObjetInterfacable::TObjetInterfacable;

  void Attendre() override;
  void Signaler() override;
  void Interrompre() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  int32_t FInterrompu = 0;  // -1 once interrupted
};
