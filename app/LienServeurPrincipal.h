#pragma once
// What the program does for its link to the main server: at initialisation,
// the link's shared objects registered (users base, connected user, messages
// to read, the state machine, the service parameters and password file, the
// stream transfer and the base cache) and the server's base instanciator
// given to the list of open bases; at start, the application journal, the
// connection information, the client data module, the main server's
// interlocutors 1, 2, 8 and 4, and the state machine started; at stop, the
// reverse. Main thread only.
class TApplicationMorvane;

namespace LienServeurPrincipal {

// After the product layer's initialisation (the parameter file is read).
void Initialiser();
// After the single-instance check; two plain command-line arguments give
// the main server's address and port.
void Demarrer(TApplicationMorvane& AApplication);
// Before the product layer's stop: the machine stopped, the published base
// closed while the link can still tell the main server, the data module
// freed, the registrations removed. Each step finds what exists.
void Arreter();

}  // namespace LienServeurPrincipal
