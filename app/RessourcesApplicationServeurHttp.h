#pragma once
// The texts of the web publication server's application.
#include "platform/Ressources.h"

extern const TResourceString rsDescriptionServiceServeurHttp;
extern const TResourceString rsDemarrageApplication;
extern const TResourceString rsDemarrageEnService;
extern const TResourceString rsDemarrageManuel;
extern const TResourceString rsArretApplication;
extern const TResourceString rsExecutionDistanteMessage;
extern const TResourceString rsExecutionDistanteInterdite;
extern const TResourceString rsCleGadgetsNonEnregistree;
extern const TResourceString rsCleICalNonEnregistree;
// The input the stop gave up on: its request id, its kind and its input id.
extern const TResourceString rsSaisieNonTransmise;
// A main server's port on the command line that is no port.
extern const TResourceString rsPortServeurPrincipalIncorrect;
// A temporary that a save killed before its end left, removed at start.
extern const TResourceString rsTemporaireLaisseSupprime;
// Where the console listens, for a terminal that watches the program.
extern const TResourceString rsSuiviConsole;
