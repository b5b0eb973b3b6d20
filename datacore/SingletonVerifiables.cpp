#include "datacore/SingletonVerifiables.h"

#include <atomic>
#include <vector>

#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/InterfaceList.h"
#include "platform/Exceptions.h"
#include "shell/ApplicationDBMorvane.h"
#include "shell/EvenementsProgramme.h"
#include "shell/ServicesApplication.h"

MK_DEFINIR_CLASSE(TStockageVerifiablesParThread, TStockageInterfacesParThread, nullptr)

namespace {

// Set by the first destruction of a store and never lowered: a slot could
// then name a list that is gone.
std::atomic<bool> gDestructionStockageVerifiables{false};

struct TEmplacementVerifiables {
  const TStockageVerifiablesParThread* Stockage = nullptr;
  TInterfaceList* Liste = nullptr;
};
thread_local TEmplacementVerifiables tEmplacementVerifiables;

// Runs every verifiable of the calling thread's list.
class TServiceVerifiables : public TServiceInterfaces {
 public:
  explicit TServiceVerifiables(TStockageDonnees* AStockage)
      : TServiceInterfaces(u"TSingletonVerifiables", AStockage, true) {}

 protected:
  void Executer(IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A verifier may withdraw itself while it runs: the list is walked on a copy.
    std::vector<IPtr<IInterface>> liste;
    for (int32_t i = 0; i < Interfaces().Count(); ++i) liste.push_back(Interfaces().Items(i));
    for (const IPtr<IInterface>& element : liste) {
      const IPtr<IVerifiable> verifiable = Supports<IVerifiable>(element.get());
      if (!verifiable) continue;
      IPtr<IErreur> erreur;
      try {
        verifiable->Verifier(nullptr, erreur);
      } catch (const Exception& e) {
        // A verifier that fails would fail again at every idle pass: its
        // failure is reported as its fault and it is switched off.
        erreur = IPtr<IErreur>(new TErreur(e.Message()));
        verifiable->ErreurDetectee(nullptr, erreur.get());
      }
      if (!erreur) continue;
      if (!AErreur) AErreur = IPtr<IErreur>(new TErreur(LoadResString(rsServiceVerifiablesVerifier)));
      AErreur->AjouterResultat(IPtr<IResultat>(erreur));
    }
    if (AErreur) GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Invoke()(AErreur.get());
  }
};

IPtr<IServiceMorvane>& ServiceUnique() {
  static IPtr<IServiceMorvane> service;
  return service;
}

}  // namespace

TStockageVerifiablesParThread::~TStockageVerifiablesParThread() {
  gDestructionStockageVerifiables.store(true);
  if (tEmplacementVerifiables.Stockage == this) tEmplacementVerifiables = {};
}

TInterfaceList* TStockageVerifiablesParThread::GetDonnees() {
  if (gDestructionStockageVerifiables.load()) return TStockageInterfacesParThread::GetDonnees();
  if (tEmplacementVerifiables.Stockage != this) {
    tEmplacementVerifiables.Liste = TStockageInterfacesParThread::GetDonnees();
    tEmplacementVerifiables.Stockage = this;
  }
  return tEmplacementVerifiables.Liste;
}

void TSingletonVerifiables::GetService(bool ACreer, IPtr<IServiceMorvane>& AService) {
  if (!ServiceUnique() && ACreer) {
    auto* stockage = new TStockageVerifiablesParThread(nullptr);
    auto* service = new TServiceVerifiables(stockage);
    stockage->SetProprietaire(service);
    ServiceUnique() = IPtr<IServiceMorvane>(static_cast<IServiceMorvane*>(service));
    TServicesApplication::Ajouter(ServiceUnique(), TServicesApplication::S_Defaut, TServicesApplication::PS_1, false);
    EnregistrerFinalisation<TSingletonVerifiables>();
  }
  AService = ServiceUnique();
}

void TSingletonVerifiables::Finaliser() {
  if (!ServiceUnique()) return;
  TServicesApplication::Enlever(ServiceUnique());
  ServiceUnique().reset();
}

bool TSingletonVerifiables::Ajouter(const IPtr<IInterface>& AInterface) {
  if (!Supports<IVerifiable>(AInterface)) return false;
  return TSingletonServiceInterfaces<TSingletonVerifiables>::Ajouter(AInterface);
}

bool TSingletonVerifiables::Enlever(const IPtr<IInterface>& AInterface) {
  if (!Supports<IVerifiable>(AInterface)) return false;
  return TSingletonServiceInterfaces<TSingletonVerifiables>::Enlever(AInterface);
}
