#pragma once
// Resource strings of the administration console's server and ports (keys
// "web.Console.<Name>"). The console's translation script keeps its own
// entries beside its table.
#include "platform/Ressources.h"

// Publication port.
extern const TResourceString rsConsoleSitePublie;
extern const TResourceString rsConsoleModificationImpossible;

// Authentication.
extern const TResourceString rsConsoleSansCompte;

// Console page.
extern const TResourceString rsConsoleTitrePage;
