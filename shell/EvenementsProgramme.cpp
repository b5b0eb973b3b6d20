#include "shell/EvenementsProgramme.h"

#include "foundation/ClasseFinalisable.h"

namespace {

TMulticastEventsManager* gGestionnaire = nullptr;

class TSingletonEvenementsProgramme : public TClasseFinalisable {
 public:
  static void Finaliser() {
    TMulticastEventsManager* gestionnaire = gGestionnaire;
    gGestionnaire = nullptr;
    delete gestionnaire;
  }
};

}  // namespace

TMulticastEventsManager& GestionnaireEvenementsProgramme() {
  if (gGestionnaire == nullptr) {
    gGestionnaire = new TMulticastEventsManager();
    TClasseFinalisable::EnregistrerFinalisation<TSingletonEvenementsProgramme>();
  }
  return *gGestionnaire;
}
