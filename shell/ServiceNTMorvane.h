#pragma once
// The program as a service of its own: its identity in the service manager
// (a systemd unit here) and, when the program was started with the switch
// "svc", the service's life: start pending, running, stop pending (on the
// manager's stop request, SIGTERM, or the application's own stop) and stopped.
// One instance for the program (ServiceNTMorvane()); main thread only: the
// stop request arrives through the main loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TSurveillanceSignauxArret;

// The service states, numbered as the service manager of the product's
// original platform numbers them (0: the service is not known).
constexpr uint32_t SERVICE_STOPPED = 1;
constexpr uint32_t SERVICE_START_PENDING = 2;
constexpr uint32_t SERVICE_STOP_PENDING = 3;
constexpr uint32_t SERVICE_RUNNING = 4;
constexpr uint32_t SERVICE_CONTINUE_PENDING = 5;
constexpr uint32_t SERVICE_PAUSE_PENDING = 6;
constexpr uint32_t SERVICE_PAUSED = 7;
constexpr uint32_t SERVICE_CONTROL_STOP = 1;
constexpr uint32_t SERVICE_ACCEPT_STOP = 1;
// Own process and shared process.
constexpr uint32_t TYPE_STATUT_SERVICE = 0x30;

struct TServiceStatus {
  uint32_t dwServiceType = 0;
  uint32_t dwCurrentState = 0;
  uint32_t dwControlsAccepted = 0;
  uint32_t dwWin32ExitCode = 0;
  uint32_t dwServiceSpecificExitCode = 0;
  uint32_t dwCheckPoint = 0;
  uint32_t dwWaitHint = 0;
};

class TServiceNTMorvane : public TObject {
  MK_CLASSE(TServiceNTMorvane);

 public:
  // Decides once whether the program runs as the service: the command line
  // holds "-svc" or "/svc", letter case ignored.
  TServiceNTMorvane();
  ~TServiceNTMorvane() override;

  // In service mode: reports start pending then running and starts listening
  // to the manager's stop request. Does nothing when already started.
  void Demarrer();
  // Acts as the manager's stop request, unless one was already made.
  void Arreter();
  // Reports the service stopped and stops listening to the manager.
  void ArreterThreadService();
  // The manager's control: the stop control (1) reports stop pending, marks
  // the stop and asks the main loop to close; other controls are ignored.
  void CtrlHandler(uint32_t ACode);
  // The service's start routine: start pending, stop accepted, running.
  void Main();

  // How the stop request reaches the application: by default a quit request
  // posted to the main loop (ApplicationPlateforme::Terminate); tests give
  // their own.
  void SetDemandeFermeture(std::function<void()> ADemandeFermeture) { FDemandeFermeture = std::move(ADemandeFermeture); }

  const Chaine& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(const Chaine& AValeur) { FIdentifiant = AValeur; }
  const Chaine& Titre() const { return FTitre; }
  void SetTitre(const Chaine& AValeur) { FTitre = AValeur; }
  const Chaine& NomGroupe() const { return FNomGroupe; }
  void SetNomGroupe(const Chaine& AValeur) { FNomGroupe = AValeur; }
  Chaine FDescription;
  // The service program's extra arguments, each kept whole so that the unit
  // quotes every one of them on its own.
  std::vector<Chaine> FParametresLigneDeCommande;
  // The extra arguments as one text, each in double quotes after a space.
  Chaine TexteParametresLigneDeCommande() const;

  bool EstLance() const { return FEstLance; }
  bool ArretEnCours() const { return FArretEnCours; }
  bool EstDemarre() const { return FStartThread != nullptr; }
  const TServiceStatus& ServiceStatus() const { return FServiceStatus; }

 private:
  void SignalerStatut(uint32_t AEtat);

  Chaine FIdentifiant;
  Chaine FTitre;
  Chaine FNomGroupe;
  bool FArretEnCours = false;
  bool FEstLance = false;
  uint32_t FHServiceStatus = 0;
  TServiceStatus FServiceStatus{};
  std::unique_ptr<TSurveillanceSignauxArret> FStartThread;
  std::function<void()> FDemandeFermeture;
};

// The program's service runner, created on first use and freed at exit.
TServiceNTMorvane& ServiceNTMorvane();
