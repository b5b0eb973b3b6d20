#include "web/EtatParametresServeurHttp.h"

#include "shell/ApplicationMorvane.h"

namespace {

Chaine Booleen01(bool AValeur) { return AValeur ? u"1" : u"0"; }

}  // namespace

std::vector<TypeLigneParametreServeurHttp> LignesParametresServeurHttp() {
  const TApplicationMorvane* application = TApplicationMorvane::Instance();
  std::vector<TypeLigneParametreServeurHttp> lignes;
  lignes.push_back({u"Service Windows = ", Booleen01(application && application->EstLanceEnServiceNT())});
  return lignes;
}
