#pragma once
// Resource strings: every text the program shows or writes is a catalogue
// entry with a key, its French default and, for texts kept in the numbered
// catalogue, a number. Texts are read through LoadResString, which asks the
// translation source installed at start (the language module's table) and
// falls back on the default while none is installed.
//
// Each layer keeps its entries in one unit (`Ressources<Layer>.h/.cpp`):
//   extern const TResourceString rsDoublonsNonAutorises;          // .h
//   const TResourceString rsDoublonsNonAutorises{"...", u"Doublons non autorisés"};
#include <cstdint>

#include "platform/Texte.h"

struct TResourceString {
  const char* Cle;
  const char16_t* Defaut;
  int32_t Numero = 0;
};

// Answers the text of an entry, or false to fall back on the default.
using TSourceTraductions = bool (*)(const TResourceString& AEntree, Chaine& ATexte);

Chaine LoadResString(const TResourceString& AEntree);
// Installs the translation source (null removes it). Main thread, at start.
void InstallerSourceTraductions(TSourceTraductions ASource);
