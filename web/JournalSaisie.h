#pragma once
// The journal "Saisie" of the inputs of the web client, written from the
// main thread and from the input thread, and the form in which an input's
// parameters may be written into it.
#include "platform/Texte.h"

// Writes ALigne into the journal "Saisie" when it exists and is on: at once
// on the main thread; from another thread, posted to the main thread (the
// journals are the main thread's).
void EcrireJournalSaisie(const Chaine& ALigne);

// The signed XML of an input as a journal may show it: the inputs that carry
// credentials (password, pupil's password, identifier: the kinds 10, 13 and
// 11 of the node "Saisie") have every text and every attribute value blanked,
// except the signature nodes "Saisie", "Espace" and "_Signature_". A text
// that does not read as XML shows as "[Paramètres illisibles]".
Chaine ParametresSaisiePourJournal(const Chaine& AParametres);
