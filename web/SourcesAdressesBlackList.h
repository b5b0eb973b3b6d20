#pragma once
// Where the blacklist's two settings lists take their addresses: the
// settings objects registered in the program-wide registry, asked at each
// reading. Empty when the settings are not registered. Main thread only.
#include <vector>

#include "platform/Texte.h"

// The privileged addresses of the publication settings, in their order.
std::vector<Chaine> AdressesPrivilegieesPublication();
// The proxies the ENT settings allow to relay CAS requests, in their order.
std::vector<Chaine> AdressesProxyCASAutoriseesENT();
