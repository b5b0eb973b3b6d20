#pragma once
// The program-wide multicast events manager: typed events that any unit may
// raise or subscribe to without knowing each other (service activations and
// errors, verification errors). Created on first use, freed by the exit
// finalisers; asked for again afterwards, it is created anew. Main thread only.
#include "foundation/MulticastEvent.h"

TMulticastEventsManager& GestionnaireEvenementsProgramme();
