#include "datacore/SingletonVerifiables.h"

#include <vector>

#include "foundation/InterfaceList.h"
#include "shell/ServicesApplication.h"

namespace {

// Runs every verifiable whose verification is on; the first fault found is
// the service's error, and the verifiable is told of it.
class TServiceVerifiables : public TServiceInterfaces {
 public:
  TServiceVerifiables() : TServiceInterfaces(u"TSingletonVerifiables", nullptr, true) {}

 protected:
  void Executer(IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A verifier may withdraw itself while it runs: the list is walked on a copy.
    std::vector<IPtr<IInterface>> liste;
    for (int32_t i = 0; i < Interfaces().Count(); ++i) liste.push_back(Interfaces().Items(i));
    for (size_t i = 0; i < liste.size() && !AErreur; ++i) {
      const IPtr<IVerifiable> verifiable = Supports<IVerifiable>(liste[i].get());
      if (!verifiable || !verifiable->GetVerificationActive()) continue;
      verifiable->Verifier(nullptr, AErreur);
      if (AErreur) verifiable->ErreurDetectee(nullptr, AErreur.get());
    }
  }
};

IPtr<IServiceMorvane>& ServiceUnique() {
  static IPtr<IServiceMorvane> service;
  return service;
}

}  // namespace

void TSingletonVerifiables::GetService(bool ACreer, IPtr<IServiceMorvane>& AService) {
  if (!ServiceUnique() && ACreer) {
    ServiceUnique() = IPtr<IServiceMorvane>(new TServiceVerifiables());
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
