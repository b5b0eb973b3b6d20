#pragma once
// What the program does for the administration console: at initialisation,
// the console's settings registered (group "PARAMETRESSERVICEWEBADMIN"); at
// start, after the space server, the console's declared files and its
// server, configured on port "8001" unless the command line or the settings
// say otherwise, listening only when administration is enabled; at stop,
// the reverse. Main thread only.
namespace ConsoleAdministration {

// After the product layer's initialisation (the parameter file is read).
void Initialiser();
// After the space server's start. A port the console cannot listen on
// raises.
void Demarrer();
// Before the space server's stop.
void Arreter();

}  // namespace ConsoleAdministration
