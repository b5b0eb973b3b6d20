#pragma once
// THttpThreadSaisieClientLeger: the input thread. It takes the inputs of the
// web client out of the input ring one at a time and has each executed by the
// main server's input service; the call runs on the main thread (posted to
// its loop) while the input thread waits, so the input thread never touches
// the base nor the link. A failing service becomes a critical-error result
// and the journal "Saisie" says why; the input is removed from the ring in
// every case, and no error stops the thread.
//
// The thread sleeps only while the ring holds nothing to read: it wakes on
// Reveiller, on every write the ring accepts, and when told to end.
//
// TSaisieClientLeger holds the program-wide ring and thread: created and
// started at start-up, freed at exit (the thread first, which waits for its
// end, then the ring).
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Interface.h"
#include "platform/Texte.h"

class IResultat;
class IServiceSaisieClientLeger;
class TDictionnaireFlux;
class THttpBufferSaisieClientLeger;

class THttpThreadSaisieClientLeger {
 public:
  // The input service of the published base, raising when the base's proxy
  // list does not hold it.
  using TypeFournisseurService = std::function<IPtr<IServiceSaisieClientLeger>()>;

  // Starts at once. ABuffer is not owned and must outlive the thread. Without
  // a provider the service is taken from the current base's proxy list.
  explicit THttpThreadSaisieClientLeger(THttpBufferSaisieClientLeger* ABuffer,
                                        TypeFournisseurService AFournisseur = TypeFournisseurService());
  // Tells the thread to end, wakes it and waits for its end; a call posted
  // to the main thread and not yet run is dropped.
  ~THttpThreadSaisieClientLeger();
  THttpThreadSaisieClientLeger(const THttpThreadSaisieClientLeger&) = delete;
  THttpThreadSaisieClientLeger& operator=(const THttpThreadSaisieClientLeger&) = delete;

  // Wakes the thread when the ring holds an input. Any thread.
  void Reveiller();
  // Tells the thread to end after its current pass. Any thread.
  void Arreter();
  bool EstVivant() const { return FEstVivant.load(); }
  // Inputs done; each counted before its answer can be collected.
  uint32_t NbRequetesTraitees() const { return FNbRequetesTraitees.load(); }

 private:
  struct TAppelPrincipal;

  void Execute();
  void Passe();
  // Runs TraiterSaisie on the main thread and waits for it (or for the end).
  void ExecuterSurThreadPrincipal();
  // On the main thread: the input service executes Parametres.
  void TraiterSaisie();

  THttpBufferSaisieClientLeger* FBuffer;
  TypeFournisseurService FFournisseur;
  std::atomic<bool> FEstVivant{true};
  std::atomic<uint32_t> FNbRequetesTraitees{0};

  std::mutex FVerrou;
  std::condition_variable FSignal;
  bool FReveil = false;
  std::shared_ptr<TAppelPrincipal> FAppelEnCours;

  // The input being processed, handed to the main thread.
  Chaine Parametres;
  IPtr<IResultat> FResultatSaisie;
  TDictionnaireFlux* FDictionnaireFlux = nullptr;  // owned by the ring

  std::thread FThread;
};

class TSaisieClientLeger : public TClasseFinalisable {
  MK_CLASSE(TSaisieClientLeger);

 public:
  // Creates the ring and starts the thread, once. Large uploaded documents
  // wait in the folder "FichiersEnAttente" of the program's data root.
  static void Demarrer();
  // Nil before Demarrer and after the finaliser.
  static THttpBufferSaisieClientLeger* Buffer();
  static THttpThreadSaisieClientLeger* Thread();
  static void Finaliser();
};
