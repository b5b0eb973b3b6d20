#include "web/SourcesAdressesBlackList.h"

#include "http/ServicesApplicationServeurHttp.h"
#include "shell/I_GestionParametresENT.h"
#include "web/GettersServeurHttp.h"

std::vector<Chaine> AdressesPrivilegieesPublication() {
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  return publication ? publication->ListeIPAdressesPrivilegiees() : std::vector<Chaine>();
}

std::vector<Chaine> AdressesProxyCASAutoriseesENT() {
  const IPtr<IGestionParametresENT> ent = GestionParametresENT();
  return ent ? ent->GetIPsAutoriseesCAS() : std::vector<Chaine>();
}
