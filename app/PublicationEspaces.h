#pragma once
// What the program does for the publication of the web spaces: at
// initialisation, the ENT settings and the publication manager registered
// (the link's state machine and data module find the manager there); at
// start, the declaration of the web client's files, the published-files
// manager, the space server with its session table and path hooks, and the
// web exchange's services; at stop, publication closed, the queued inputs
// given time to reach the main server, then the reverse. The space server's
// listener opens only when publication starts (once the base is loaded, or
// when asked). Main thread only.
class TApplicationMorvane;

namespace PublicationEspaces {

// After the product layer's initialisation (the parameter file is read),
// before the link's.
void Initialiser(TApplicationMorvane& AApplication);
// After the link's start (the application journal exists).
void Demarrer();
// Before the link's stop.
void Arreter();

}  // namespace PublicationEspaces
