#pragma once
// The application object's base class: the run template (command-line
// actions, initialise, start, message loop, stop), the message loop over the
// main thread's event loop with its idle hook and the application services,
// the service identity and the data folder. The program creates exactly one
// application object, records it in TInstanceApplicationMorvane and runs its
// Executer; every other unit reaches it through ApplicationMorvane::Application.
// Main thread only.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Methode.h"
#include "foundation/MulticastEvent.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ApplicationPlateforme.h"

using TNotifyEvent = TMethode<void(TObject* ASender)>;
// Raised through the application's events manager when the application stops.
using TNotifFermetureApplication = TMethode<void(), struct EtiquetteNotifFermetureApplication>;
// An idle handler installed by a descendant: (sender, done).
using TIdleEvent = TMethode<void(TObject* ASender, bool& ADone)>;

// What the application needs of the service runner; the command-line and
// service unit installs it. Without it the program never runs as a service.
struct TCrochetsServiceNT {
  bool (*EstLance)() = nullptr;
  // Starts the service dispatcher.
  void (*Demarrer)() = nullptr;
  // Reports stop pending and posts the quit request.
  void (*Arreter)() = nullptr;
  // Reports the service stopped, letting the dispatcher end.
  void (*ArreterThreadService)() = nullptr;
  void (*EffacerDescription)() = nullptr;
  // Install or remove the service of the runner's identity; true on success.
  bool (*Installer)() = nullptr;
  bool (*Desinstaller)() = nullptr;
  // Whether the command line holds the switch ANom ("-" or "/" before it).
  bool (*SwitchPresent)(const Chaine& ANom) = nullptr;
};

// Where error texts go besides standard error (the journals install it).
using TJournalErreurs = void (*)(const Chaine& ATitre, const Chaine& AMessage);

class TApplicationMorvane : public TObjetInterfacable {
  MK_CLASSE(TApplicationMorvane);

 public:
  TApplicationMorvane();
  ~TApplicationMorvane() override;

  virtual void DefinirIdentiteServiceNT();
  // Writes the message (after the title when there is one) to standard error
  // and to the installed error journal; with windows, the journal and the
  // box of the installed routine instead of standard error.
  virtual void AfficherErreur(const Chaine& ATitre, const Chaine& AMessage);
  // Writes the message (after the title when there is one) to standard
  // output; with windows, the box of the installed routine.
  virtual void AfficherMessage(const Chaine& ATitre, const Chaine& AMessage);
  // True when an action ran and the program must end at once; false here.
  virtual bool TraiterLigneDeCommande();
  // The run template.
  virtual void Executer();
  virtual void Initialiser();
  virtual void Demarrer();
  virtual void Arreter();
  virtual void BoucleDeMessages();

  // Install or remove the service and report it (with AfficherMessage)
  // unless the short switch "install" (or "uninstall") is on the command
  // line. The report names ANomProduit, or the application information's
  // product when it is empty.
  virtual void InstallerServiceNT(const Chaine& ANomProduit = Chaine());
  virtual void DesinstallerServiceNT(const Chaine& ANomProduit = Chaine());

  // True once Executer has run a start (Initialiser then Demarrer) that
  // raised: the program ends with a failure status, so that a service
  // manager sees the failure. False after a start that went through, and
  // after a command-line action.
  bool DemarrageEchoue() const { return FDemarrageEchoue; }

  bool EstLanceEnServiceNT() const;
  bool EstSurDisqueDistant() const { return FSurDisqueDistant; }
  const Chaine& NomApplication() const { return FNomApplication; }
  int32_t NiveauInitialisation() const { return FNiveauInitialisation; }
  // The per-program data folder, with its final separator: the program's
  // folder without APPDATA, else <APPDATA>/MorvaneKelsa/<name>-<major
  // version>-<class name>/, created when missing.
  Chaine RepertoireDonnees() const;

  bool IdleActif() const { return FIdleActif; }
  void SetIdleActif(bool AIdleActif) { FIdleActif = AIdleActif; }
  void SetOnIdleSupplementaire(const TIdleEvent& AHandler) { FOnIdleSupplementaire = AHandler; }
  TMulticastEvent<TNotifyEvent>& SurPremierPassage() { return *FSurPremierPassage; }
  TMulticastEventsManager& GestionnaireEvenements() { return *FGestionnaireEvenements; }

  static void DefinirCrochetsServiceNT(const TCrochetsServiceNT& ACrochets);
  static void DefinirJournalErreurs(TJournalErreurs AJournal);
  // The windows' boxes for AfficherErreur (AErreur) and AfficherMessage,
  // installed by the window kit while windows are open; nil: none.
  using TRoutineAfficherFenetre = void (*)(bool AErreur, const Chaine& ATitre, const Chaine& AMessage);
  static void DefinirRoutineAfficherFenetre(TRoutineAfficherFenetre ARoutine);

 protected:
  // The idle hook: the previous handler, the additional one, then the
  // S_OnIdle services, while FIdleActif.
  void Idle(bool& ADone);
  // The loop's exception handler: silent for EAbort, else AfficherErreur.
  void GererException(const std::exception& AException);

  Chaine FNomApplication;
  int32_t FNiveauInitialisation = 0;
  bool FSurDisqueDistant = false;
  TMulticastEvent<TNotifyEvent>* FSurPremierPassage = nullptr;
  bool FIdleActif = true;
  ApplicationPlateforme::TGestionnaireIdle FOnIdlePrecedent;
  TIdleEvent FOnIdleSupplementaire;
  TMulticastEventsManager* FGestionnaireEvenements = nullptr;

 private:
  bool FPremierPassageFait = false;
  bool FDemarrageEchoue = false;
};

// The holder of the single application object; its finaliser frees it.
class TInstanceApplicationMorvane : public TClasseFinalisable {
  MK_CLASSE(TInstanceApplicationMorvane);

 public:
  // Records AApplication only when none is recorded yet; answers whether it
  // did (the caller keeps an object that was not recorded).
  static bool Enregistrer(TApplicationMorvane* AApplication);
  // Nil when none is recorded.
  static TApplicationMorvane* Instance();
  static void Finaliser();
};

namespace ApplicationMorvane {
// The recorded application; raises Exception "Morvane Kelsa : Application
// non initialisée" when none is.
TApplicationMorvane& Application();
}  // namespace ApplicationMorvane
