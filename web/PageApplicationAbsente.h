#pragma once
// The page a browser gets in place of the entry page of a space or of the
// console while their browser application (the scripts and styles that
// entry page would load) is not installed beside the program: instead of a
// blank page whose only script fails, it says so in words, what the program
// serves all the same, and the section of the README that explains how to
// use it. The texts come from the language module. Any thread.
#include "platform/Texte.h"

// ATitre names the page ("Espace Professeurs"); AAbsente says which
// application is missing, AServi what is served all the same. Each text is
// written HTML-encoded.
Chaine ComposerPageApplicationAbsente(const Chaine& ATitre, const Chaine& AAbsente, const Chaine& AServi);
