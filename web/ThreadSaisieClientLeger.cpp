#include "web/ThreadSaisieClientLeger.h"

#include <chrono>
#include <exception>

#include "foundation/Repertoire.h"
#include "link/DictionnaireFlux.h"
#include "link/ResultatsSaisieHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceVlm_SaisieClientLeger.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/GettersServeurHttp.h"
#include "web/JournalSaisie.h"

MK_DEFINIR_CLASSE(TSaisieClientLeger, TClasseFinalisable, nullptr)

// One call posted to the main thread. Shared by the posted task and the
// waiting thread: a thread that stops waiting (the end) marks it dropped, and
// the task, which runs on the main thread like the thread's destructor, then
// touches nothing else.
struct THttpThreadSaisieClientLeger::TAppelPrincipal {
  std::mutex Verrou;
  std::condition_variable Fin;
  bool Fait = false;
  bool Abandonne = false;
  std::exception_ptr Erreur;
};

THttpThreadSaisieClientLeger::THttpThreadSaisieClientLeger(THttpBufferSaisieClientLeger* ABuffer,
                                                           TypeFournisseurService AFournisseur)
    : FBuffer(ABuffer), FFournisseur(std::move(AFournisseur)) {
  if (!FFournisseur)
    FFournisseur = [] { return InterfaceComme<IServiceSaisieClientLeger>(ServiceSaisieClientLeger()); };
  FBuffer->SetSurEcriture([this] { Reveiller(); });
  FThread = std::thread([this] { Execute(); });
}

THttpThreadSaisieClientLeger::~THttpThreadSaisieClientLeger() {
  FBuffer->SetSurEcriture(nullptr);
  Arreter();
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    if (FAppelEnCours) {
      std::lock_guard<std::mutex> verrouAppel(FAppelEnCours->Verrou);
      FAppelEnCours->Abandonne = true;
      FAppelEnCours->Fin.notify_all();
    }
  }
  if (FThread.joinable()) FThread.join();
}

void THttpThreadSaisieClientLeger::Reveiller() {
  // The ring is asked before the thread's lock is taken: the thread never
  // holds its lock while calling the ring, and the ring calls this method
  // under its own lock.
  if (!FBuffer->RequeteALire()) return;
  std::lock_guard<std::mutex> verrou(FVerrou);
  FReveil = true;
  FSignal.notify_one();
}

void THttpThreadSaisieClientLeger::Arreter() {
  std::lock_guard<std::mutex> verrou(FVerrou);
  FEstVivant = false;
  FSignal.notify_one();
}

void THttpThreadSaisieClientLeger::Execute() {
  while (FEstVivant) {
    if (!FBuffer->RequeteALire()) {
      // A write between the test and the wait sets FReveil first: no wake-up
      // is lost.
      std::unique_lock<std::mutex> verrou(FVerrou);
      FSignal.wait(verrou, [this] { return FReveil || !FEstVivant; });
      FReveil = false;
      continue;
    }
    Passe();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void THttpThreadSaisieClientLeger::Passe() {
  try {
    if (FBuffer->LireRequete(Parametres, FDictionnaireFlux)) {
      FResultatSaisie.reset();
      try {
        ExecuterSurThreadPrincipal();
      } catch (...) {
        // What TraiterSaisie lets through (not of the exception family) ends
        // this pass only; the input is removed below all the same.
      }
      // Counted before the removal hands the result over: whoever collects
      // an input's answer finds it counted.
      ++FNbRequetesTraitees;
      FBuffer->SupprimerRequete(FResultatSaisie);
    }
  } catch (...) {
    // A pass never stops the thread.
  }
  FDictionnaireFlux = nullptr;
  FResultatSaisie.reset();
  Parametres.clear();
}

void THttpThreadSaisieClientLeger::ExecuterSurThreadPrincipal() {
  auto appel = std::make_shared<TAppelPrincipal>();
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    if (!FEstVivant) return;
    FAppelEnCours = appel;
  }
  PosterSurThreadPrincipal([this, appel] {
    std::unique_lock<std::mutex> verrouAppel(appel->Verrou);
    if (appel->Abandonne) return;
    verrouAppel.unlock();
    std::exception_ptr erreur;
    try {
      TraiterSaisie();
    } catch (...) {
      erreur = std::current_exception();
    }
    verrouAppel.lock();
    appel->Erreur = erreur;
    appel->Fait = true;
    appel->Fin.notify_all();
  });
  std::unique_lock<std::mutex> verrouAppel(appel->Verrou);
  appel->Fin.wait(verrouAppel, [&] { return appel->Fait || appel->Abandonne; });
  const std::exception_ptr erreur = appel->Erreur;
  verrouAppel.unlock();
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FAppelEnCours.reset();
  }
  if (erreur) std::rethrow_exception(erreur);
}

void THttpThreadSaisieClientLeger::TraiterSaisie() {
  try {
    const IPtr<IServiceSaisieClientLeger> service = FFournisseur();
    if (!service) throw Exception(u"Service de saisie indisponible");
    const IPtr<IResultat> resultat = service->TraiterSaisie(Parametres, FDictionnaireFlux);
    if (!resultat) return;
    FResultatSaisie = resultat;
    const IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(resultat);
    if (saisie && saisie->EstErreurCritique())
      EcrireJournalSaisie(u"TraiterSaisie> [Erreur Critique] " + resultat->GetMessage() + u";\r\n" +
                          ParametresSaisiePourJournal(Parametres) + u"\r\n");
  } catch (const Exception& e) {
    EcrireJournalSaisie(u"TraiterSaisie> [Erreur] " + e.ClassName() + u"; " + e.Message() + u";\r\n" +
                        ParametresSaisiePourJournal(Parametres) + u"\r\n");
    FResultatSaisie = IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TErreurCritiqueSaisieHttp(Chaine())));
  }
}

// ------------------------------------------------------------ TSaisieClientLeger

namespace {

THttpBufferSaisieClientLeger* gBuffer = nullptr;
THttpThreadSaisieClientLeger* gThread = nullptr;

}  // namespace

void TSaisieClientLeger::Demarrer() {
  if (gBuffer) return;
  gBuffer = new THttpBufferSaisieClientLeger(TDirectory::RacineDonnees() + u"FichiersEnAttente/");
  gThread = new THttpThreadSaisieClientLeger(gBuffer);
  EnregistrerFinalisation<TSaisieClientLeger>();
}

THttpBufferSaisieClientLeger* TSaisieClientLeger::Buffer() { return gBuffer; }

THttpThreadSaisieClientLeger* TSaisieClientLeger::Thread() { return gThread; }

void TSaisieClientLeger::Finaliser() {
  THttpThreadSaisieClientLeger* thread = gThread;
  THttpBufferSaisieClientLeger* buffer = gBuffer;
  gThread = nullptr;
  gBuffer = nullptr;
  delete thread;
  delete buffer;
}
