// The program's entry: makes the start-up declarations, creates the one
// application object, records it and runs its template; the exit finalisers
// then free every class-only singleton and the application itself.
#include "datacore/ResultatsBase.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DisqueVolumeInformations.h"
#include "shell/ApplicationVlme.h"
#include "shell/ServiceNTApplication.h"

namespace {

// The web publication server's application until its own layer joins: the
// product-family application with the server's single-instance check, one
// copy per program folder.
class TApplicationServeurPublication : public TApplicationVlme {
 public:
  void Demarrer() override {
    TApplicationVlme::Demarrer();
    VerifierInstanceUnique(!EstLanceEnServiceNT(),
                           ApplicationCommuneMorvane::NomInstanceUnique(DisqueVolumeInformations::RepertoireApplication()),
                           1, Chaine());
  }
};

}  // namespace

int main() {
  DeclarerFondation();
  DeclarerResultatsBase();
  BrancherServiceNTApplication();
  auto* application = new TApplicationServeurPublication();
  TInstanceApplicationMorvane::Enregistrer(application);
  application->Executer();
  ExecuterFinalisations();
  return 0;
}
