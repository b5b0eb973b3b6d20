#pragma once
// TMachineAEtatsClient: the engine that drives the client's connection to
// the main server through a fixed set of state objects. Commands never
// change the state directly: they queue the wanted state (PasserA), and the
// engine takes at most one queued state per idle pass of the application
// (SurIdle), calling the leaving state's SurDepart and the arriving state's
// SurArrivee; while nothing is queued, the current state's SurIdle runs at
// each pass. The queue drops a state equal to its last one, nothing else.
//
// Every change is written to the trace "TraceMachineAEtats" (the program's
// path with ".MachineAEtats.Traces"), active at the level of the value
// "EtatsClient" under "Software\Morvane Kelsa\Traces".
//
// A state's SurDepart or SurArrivee that raises does not stop the
// transition: the new state is current, and the exception goes to the event
// journal. An exception of a state's SurIdle passes to the caller.
//
// The machine owns its states; the derived machine creates them in
// CreerEtats (run by AfterConstruction, or at the latest by Demarrer).
// Once started, its idle step runs as an application service of the idle
// pass, so that switching the application's idle processing off
// (TApplicationMorvane::SetIdleActif) freezes it too. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/Classe.h"

class TMachineAEtatsClient;
class TTraceSimple;
class IServiceMorvane;

class TEtatConnexionClient : public TObject {
  MK_CLASSE(TEtatConnexionClient);

 public:
  // Called on the state being left, with the arriving one (nil when the
  // machine stops).
  virtual void SurDepart(TEtatConnexionClient* aNouvelEtat);
  // Called on the arriving state, with the state left (nil for the first).
  virtual void SurArrivee(TEtatConnexionClient* aAncienEtat);
  // At each idle pass while current and nothing is queued: Done here (the
  // application may wait for the next message).
  virtual void SurIdle(bool& aDone);
};

class TMachineAEtatsClient : public TObjetInterfacable {
  MK_CLASSE(TMachineAEtatsClient);

 public:
  // Self-freeing; creates the trace and writes its first line.
  TMachineAEtatsClient();
  // Frees every state and the trace; leaves the idle pass.
  ~TMachineAEtatsClient() override;
  TMachineAEtatsClient(const TMachineAEtatsClient&) = delete;
  TMachineAEtatsClient& operator=(const TMachineAEtatsClient&) = delete;

  // Creates the states (CreerEtats) once; its creator calls it right after
  // construction.
  void AfterConstruction();

  // Takes ownership of AEtat, appended to the states.
  void AjouterEtat(TEtatConnexionClient* AEtat);
  // The first state, in creation order, of class AClasse or of a class
  // derived from it; nil when none.
  TEtatConnexionClient* Etat(TClass AClasse);
  template <class T>
  T* Etat() {
    return static_cast<T*>(Etat(T::StaticClass()));
  }
  // Queues AEtat unless it is the last state queued (nil: nothing).
  void PasserA(TEtatConnexionClient* AEtat);
  // Raises "Machine à états déjà en marche !!" when started; otherwise
  // forgets the current state and queues AEtatInitial, entered at the next
  // idle pass.
  void Demarrer(TEtatConnexionClient* AEtatInitial);
  // Both raise "Machine à états non démarrée !!" when the machine is not
  // started.
  virtual void Suspendre();
  virtual void Reprendre();
  // When started: SurDepart (nil) of the current state, then stopped; the
  // queue keeps its states.
  virtual void Arreter();
  // Takes the oldest queued state; false when stopped, paused or nothing is
  // queued.
  bool EffectuerTransition();
  // The idle step: nothing when stopped or paused; a transition sets ADone
  // False; otherwise the current state's SurIdle.
  virtual void SurIdle(bool& ADone);

  // False: the application calls SurIdle itself (its additional idle
  // handler) and the machine registers no application service for it.
  // Read by Demarrer.
  bool EtapeIdleEnService = true;

  TEtatConnexionClient* EtatCourant() const { return FEtatCourant; }
  const std::vector<TEtatConnexionClient*>& Etats() const { return FEtats; }
  const std::vector<TEtatConnexionClient*>& EtatsEnAttente() const { return FEtatsEnAttente; }
  bool EnMarche() const { return FEnMarche; }
  bool EnPause() const { return FEnPause; }
  bool EtatsCrees() const { return FEtatsCrees; }

 protected:
  // The concrete machine creates its states and registers each with
  // AjouterEtat.
  virtual void CreerEtats() = 0;
  void Tracer(const Chaine& ATexte);

 private:
  void CreerEtatsUneFois();
  // A state's handler raised during a transition: journalled, then dropped.
  void JournaliserException(const Chaine& AOperation, TEtatConnexionClient* AEtat, TEtatConnexionClient* AAutre,
                            const Chaine& AMessage);
  void InscrireServiceIdle();
  void RetirerServiceIdle();

  std::vector<TEtatConnexionClient*> FEtats;
  std::vector<TEtatConnexionClient*> FEtatsEnAttente;
  bool FEnMarche = false;
  bool FEnPause = false;
  bool FEtatsCrees = false;
  TEtatConnexionClient* FEtatCourant = nullptr;
  TTraceSimple* FTrace = nullptr;
  IPtr<IServiceMorvane> FServiceIdle;
};
