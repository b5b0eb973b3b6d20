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
// A display lost while windows are open stops the program as SIGTERM does:
// the event journal says so, the windows' routines are put back (messages
// to the journals), nothing of Qt runs any more, and the stop sequence
// runs to its end. Qt's loops the kit runs (modal forms and dialogs, the
// in-place inputs, the pump) are given up as a stop asked for gives them
// up; Qt's objects of that moment are left to the process's end. Main
// thread only.
#include "platform/Exceptions.h"
#include "platform/Texte.h"

class TComponent;

// Raised from Qt's own processing when the display goes away: a silent
// abort, which each of the kit's Qt loops takes as its loop given up.
MK_EXCEPTION(EAffichagePerdu, EAbort);

namespace Fenetrage {

bool AffichagePerdu();

// Runs AExecution, one of Qt's loops or Qt's processing; false when the
// display went away meanwhile (the loop is then given up, and Qt's objects
// it ran over, a dialog in its exec, are not to be touched again) or
// before (nothing runs: Qt's processing would find the broken connection
// again).
template <class TExecution>
bool ExecuterSaufPerte(TExecution&& AExecution) {
  if (AffichagePerdu()) return false;
  try {
    AExecution();
    return true;
  } catch (const EAffichagePerdu&) {
    return false;
  }
}

// True when windows are open (also when they already were). ADiagnostic:
// the display used, or why none. Open windows also ask the question before
// an option file is read (QuestionFichierOptions.h).
bool Ouvrir(Chaine& ADiagnostic);
// False again once the display was lost.
bool Ouvert();
// For the kit's tests: windows open on Qt's off-screen platform (no
// display, nothing shown, pixels still drawn), as Ouvrir opens them.
void OuvrirHorsEcran();
// The owner of the forms the application makes: they are freed by Fermer,
// before Qt's application object.
TComponent& FichesApplication();
// Frees the application's forms, then Qt's application object (left to the
// process's end once the display was lost). Nothing when windows are not
// open.
void Fermer();

}  // namespace Fenetrage
