#pragma once
// Resource strings of the web client's files (keys "http.<Name>").
#include "platform/Ressources.h"

// The report of the files found missing or altered at start.
extern const TResourceString rsHttpFichiersManquants;
extern const TResourceString rsHttpFichiersAlteres;
// The texts the page head shows while the client's files load.
extern const TResourceString rsHttpVeuillezPatienter;
extern const TResourceString rsHttpChargementSources;
extern const TResourceString rsHttpRecuperationParametres;
