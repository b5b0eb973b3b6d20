#include "web/SourcesAdressesBlackList.h"

std::vector<Chaine> AdressesPrivilegieesPublication() { return {}; }

std::vector<Chaine> AdressesProxyCASAutoriseesENT() { return {}; }
