#pragma once
// The instance slot: tells whether another copy of an application already
// runs on this machine under a slot name, and has that copy come to the
// front. The first copy takes the slot's named lock (VerrouNomme.h) and
// keeps it to the end of the process; beside it, it listens on the slot's
// call point (AppelInstance.h). A later copy finds the lock held, asks the
// holder through the call point to show itself, and answers true; the
// holder then shows, restores and raises its window on its main loop.
//
// The window the holder brings forward: with a window class, its first
// top-level form of that class; without one, the form given to
// DefinirFenetreInstance (the application's main window), when there is
// one. Without windows nothing is shown; the slot is held all the same.
// Main thread only.
#include "platform/Texte.h"

class TCustomForm;

// True when another copy holds the slot (also another copy in this same
// process: a second call for a slot answers true). The slot's name is
// "Global\" followed by ANomSlot or, when that is empty, by the part of the
// application's title after its last "\" or ":"; names are cut to 126
// characters.
bool InstanceDejaLancee(const Chaine& ANomSlot, const Chaine& AClasseFenetre);

// The form brought forward for the slots taken without a window class;
// nullptr: none. The form's end clears it.
void DefinirFenetreInstance(TCustomForm* AFiche);

// What a holder does when a later copy calls: its first top-level form of
// class AClasseFenetre, or the form given to DefinirFenetreInstance when
// that is empty, comes back from the task bar and to the front; nothing
// without windows or without such a form. Also what the application's own
// single-instance names do while windows are open (Fenetrage.h).
void MontrerFenetreInstance(const Chaine& AClasseFenetre);
