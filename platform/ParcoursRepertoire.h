#pragma once
// Listing a folder: the entries whose names match a mask, in name order, "."
// and ".." never included. Masks are the program's Windows masks: "*" any run
// of characters, "?" one character, and a final ".*" that also matches names
// without any dot ("*.*" matches every name). Names compare with their case,
// as the file systems here do.
#include <vector>

#include "platform/Texte.h"

struct TEntreeRepertoire {
  Chaine Nom;
  // Symbolic links count as what they point to...
  bool EstRepertoire = false;
  // ...and are told apart, so that a recursive walk need not follow them.
  bool EstLienSymbolique = false;
};

// False, with the system's reason in GetLastError(), when the folder cannot
// be read.
bool ListerRepertoire(ChaineVue ARepertoire, ChaineVue AMasque, std::vector<TEntreeRepertoire>& AEntrees);
bool CorrespondAuMasque(ChaineVue ANom, ChaineVue AMasque);
bool ContientJokers(ChaineVue AMasque);
