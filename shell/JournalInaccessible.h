#pragma once
// Telling that a journal can no longer write its files (its folder replaced
// by a file, no space left, no rights): its records are then lost, and a
// journal has no other way to say so. The notice goes to the standard error
// stream, as one line, and to the application's event journal (the system
// log among its places), as one event of the category "Sécurité".
//
// The journals call it once when their writes begin to fail, not once per
// record lost, and again only after a write has succeeded in between.
// Never raises. Main thread only.
#include "platform/Texte.h"

void SignalerJournalInaccessible(const Chaine& ANomJournal, const Chaine& ADossier, const Chaine& ARaison);
