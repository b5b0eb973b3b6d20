#pragma once
// Whether the program has windows, and the window system's part of the main
// loop. Ouvrir makes Qt's application object when a display is reachable
// (platform/Affichage.h) and Qt's platform opens on it, at 96 dots per inch
// without scaling; from then on the main loop's waits run Qt's events and
// Qt's loops (modal ones too) run the main loop's ready handlers before each
// block and at least every 10 ms, and its idle pass when nothing is ready.
// While windows are open the program's messages are the kit's boxes, a
// product base shows and asks through them (InterfaceUtilisateurKit.h), and
// a later copy of the program brings the holder's window forward
// (InstanceUnique.h). Without a display nothing of Qt is made and the
// program runs as without windows.
//
// A display lost while windows are open ends the program at once (Qt cannot
// go on without it): the event journal says so, and the process ends with
// status 1, without a crash. Main thread only.
#include "platform/Texte.h"

class TComponent;

namespace Fenetrage {

// True when windows are open (also when they already were). ADiagnostic:
// the display used, or why none. Open windows also ask the question before
// an option file is read (QuestionFichierOptions.h).
bool Ouvrir(Chaine& ADiagnostic);
bool Ouvert();
// For the kit's tests: windows open on Qt's off-screen platform (no
// display, nothing shown, pixels still drawn), as Ouvrir opens them.
void OuvrirHorsEcran();
// The owner of the forms the application makes: they are freed by Fermer,
// before Qt's application object.
TComponent& FichesApplication();
// Frees the application's forms, then Qt's application object. Nothing
// when windows are not open.
void Fermer();

}  // namespace Fenetrage
