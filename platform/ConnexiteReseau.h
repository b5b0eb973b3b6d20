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
