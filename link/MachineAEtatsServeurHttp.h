#pragma once
// TMachineAEtatsServeurHttp: the connection state machine the program runs,
// over the client data module (TFicheNetClient, its IGestionClient). Its ten
// states decide what the program does at each step of its life with the
// main server: search or direct connection, login under the reserved
// account, download and loading of the published base, start of the
// publication once the base is loaded, return to the search after a loss.
//
// Without the client screen nobody picks a discovered server or types a
// password: the connection is direct (ConnexionDirecte) in service mode and
// whenever the connection information holds an address and a port (the two
// command-line arguments, else the main server the service parameters of
// the parameter file name); the connected state then logs in as a service
// does ("INV", then "SPR" with the service password). With the client
// screen (windowed, AfficherEcranClient installed) the discovery fills its
// list, the user chooses and the screen asks SeConnecter; two arguments
// only connect at the first arrival, and the password is asked. The machine keeps the
// connection dialog's pair of flags and hands each change to the
// server-state manager (the HTTP side), whose dialog it is: what its
// validation and cancellation do is that manager's, which then asks the
// data module to log in or to drop the connection.
//
// Each step the machine reaches is reported to the server-state manager
// registered under IGestionServeurHttp (server selected and connecting when
// it connects, connection ready on the connected state, login entry and
// login entered when it logs in as a service, logging in when the
// identification goes, logged and base loading on the logged-in state,
// publishing when its activation publishes, disconnected on the
// disconnected state); the data module reports the steps the link itself
// reaches.
//
// A load that fails (the data module then asks the logout) drops the link:
// the machine goes back to the search and tries again, as after a
// disconnection, rather than stay logged in without a base.
//
// Created and registered by the application at initialisation, started with
// the data module at start. There is no timer: the pace of reconnection is
// that of the idle passes, and a message (5,000 ms with idle processing
// off) sits between two attempts.
//
// Watched in a terminal (SuiviTerminal), the machine says when it searches
// servers, which server it connects to (and that it tries again), and, once,
// that no service password is stored for the login it makes. Main thread
// only.
#include <cstdint>

#include "link/MachineAEtatsClientMorvane.h"
#include "platform/Texte.h"

class IMachineAEtatsServeurHttp : public virtual IMachineAEtatsClientTarvik {
 public:
  static constexpr TGUID IID = "{D6F107AA-65E7-4A04-8ECE-C9830615752D}"_guid;
  virtual void LibererDialogueMotDePasse() = 0;
  virtual void AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) = 0;
  // Stops the listening of the HTTP side's web-service server.
  virtual void ArreterServiceWeb() = 0;
  // The password of the service parameters; a one-shot password file, when
  // there is one, replaces it (and is stored in the service parameters).
  // Never journalled.
  virtual void GetMotDePasseService(Chaine& AMotDePasse) = 0;
  // A server newer than the program: one "APPLICATIF" message to the users.
  virtual void SignalerVersionClientAncienne() = 0;

 protected:
  ~IMachineAEtatsServeurHttp() = default;
};

class TEtatServeurHttpEnRechercheDeServeurs : public TEtatTarvikEnRechercheDeServeurs {
  MK_CLASSE(TEtatServeurHttpEnRechercheDeServeurs);

 public:
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override;
};
class TEtatServeurHttpRechercheDeServeursSuspendue : public TEtatTarvikRechercheDeServeursSuspendue {
  MK_CLASSE(TEtatServeurHttpRechercheDeServeursSuspendue);

 public:
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override;
  void SurIdle(bool& aDone) override;
};
class TEtatServeurHttpEnCoursDeConnexion : public TEtatTarvikEnCoursDeConnexion {
  MK_CLASSE(TEtatServeurHttpEnCoursDeConnexion);
};
class TEtatServeurHttpConnecte : public TEtatTarvikConnecte {
  MK_CLASSE(TEtatServeurHttpConnecte);

 public:
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override;
};
class TEtatServeurHttpDeconnecte : public TEtatTarvikDeconnecte {
  MK_CLASSE(TEtatServeurHttpDeconnecte);

 public:
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override;
  void SurIdle(bool& aDone) override;
};
class TEtatServeurHttpLogue : public TEtatTarvikLogue {
  MK_CLASSE(TEtatServeurHttpLogue);

 public:
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override;
};
class TEtatServeurHttpDelogue : public TEtatTarvikDelogue {
  MK_CLASSE(TEtatServeurHttpDelogue);
};
class TEtatServeurHttpBaseChargee : public TEtatTarvikBaseChargee {
  MK_CLASSE(TEtatServeurHttpBaseChargee);

 public:
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override;
};
class TEtatServeurHttpActive : public TEtatTarvikActive {
  MK_CLASSE(TEtatServeurHttpActive);
};
class TEtatServeurHttpDesactive : public TEtatTarvikDesactive {
  MK_CLASSE(TEtatServeurHttpDesactive);
};

class TMachineAEtatsServeurHttp : public TMachineAEtatsClientTarvik, public IMachineAEtatsServeurHttp {
  MK_CLASSE(TMachineAEtatsServeurHttp);

 public:
  TMachineAEtatsServeurHttp();
  ~TMachineAEtatsServeurHttp() override;

  // ---- IMachineAEtatsServeurHttp
  void LibererDialogueMotDePasse() override;
  void AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) override;
  void ArreterServiceWeb() override;
  void GetMotDePasseService(Chaine& AMotDePasse) override;
  void SignalerVersionClientAncienne() override;

  // ---- what the states ask
  bool ModeService() const;
  // Whether nobody is there to type the password: service mode, or, without
  // the main window, the connection information holds an address and a port.
  bool SansEcran();
  // The login under the reserved account with the service password.
  void SeLoguerCommeService();
  // The connection succeeded: the next attempt is a first one again.
  void ConnexionEtablie() { FEssaisConnexion = 0; }
  // The service parameters' address and port into the connection
  // information.
  void CopierParametresService();
  // The base in use closed (the published base's slot freed).
  void FermerBase();
  // The program was given exactly the server's address and port; read from
  // the command line unless set.
  bool DeuxArguments() const;

  bool DialogueExiste() const { return FDialogueExiste; }
  bool DialogueVisible() const { return FDialogueVisible; }
  bool SaisieAutorisee() const { return FSaisieAutorisee; }

  // ---- settings (the tests set them)
  // -1: the application object's answer.
  int8_t ServiceForce = -1;
  int8_t DeuxArgumentsForces = -1;

 protected:
  void CreerEtats() override;
  bool ConnexionDirecte() override;
  // The server selected, then connecting, then the connection asked for.
  void EffectuerConnexion() override;
  // Logging in, then the identification.
  void EffectuerLogin(uint8_t AStatut) override;
  // The program is logged in only to load the base and publish it: a
  // logout (what a failed load asks) drops the link, so that the machine
  // goes back to its search through the disconnected state, as after any
  // loss of the link, and loads the base again at the next login.
  void EffectuerDelogin() override;
  void EffectuerActivation() override;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The dialog, without screens: whether it exists, is shown, accepts input.
  bool FDialogueExiste = true;
  bool FDialogueVisible = false;
  bool FSaisieAutorisee = false;
  // The connections asked since the last one that succeeded.
  int32_t FEssaisConnexion = 0;
  // The missing service password was said.
  bool FSansMotDePasseSignale = false;
};

namespace I_MachineAEtatsServeurHttp {
// The registered machine; nil when none.
IPtr<IMachineAEtatsServeurHttp> MachineAEtatsServeurHttp();

// How the states show the main window with windows (the windowed start
// installs it; nil: no window): hidden while not connected, shown disabled
// while the login proceeds, shown enabled once logged in.
using TAffichageFichePrincipale = void (*)(bool AVisible, bool AActive);
void InstallerAffichageFichePrincipale(TAffichageFichePrincipale AAffichage);
void AfficherFichePrincipale(bool AVisible, bool AActive);
// How the states show the client screen (the windowed start installs it;
// nil: no screen): shown while no main server is connected, hidden from
// the connection on.
using TAffichageEcranClient = void (*)(bool AVisible);
void InstallerAffichageEcranClient(TAffichageEcranClient AAffichage);
void AfficherEcranClient(bool AVisible);
bool AvecEcranClient();
}  // namespace I_MachineAEtatsServeurHttp
