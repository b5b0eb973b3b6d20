#pragma once
// Whether this machine can reach a host, without sending it anything: its
// name resolves and the system has a route to one of its addresses (a UDP
// socket connected to it, which only chooses the route). Any thread.
#include <cstdint>

#include "platform/Texte.h"

struct TConnexiteHote {
  bool NomResolu = false;
  bool Route = false;
};

TConnexiteHote ConnexiteHote(ChaineVue AHote, uint16_t APort);

// Whether this machine is connected to a network beyond itself: the system
// has a route to an address outside it (IPv4 or IPv6, the same UDP
// connection that sends nothing), whatever names resolve.
bool MachineConnectee();
