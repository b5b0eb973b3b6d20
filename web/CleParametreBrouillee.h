#pragma once
// A key the server draws for itself and keeps in the parameter file: one
// group holding the element "CLE", the key scrambled as stored credentials
// are (a 4-byte prefix, then the key's bytes), in hexadecimal. Shared by
// the keys of the calendar links and of the desktop gadgets.
// Main thread only (the parameter file is).
#include <cstdint>

#include "platform/Texte.h"

class IPersistanceParametresApplicatif;

namespace CleParametreBrouillee {

// AOctets[0..ATaille) := the key of group AGroupe; false when the group, its
// element or a readable key of that size is missing.
bool Lire(IPersistanceParametresApplicatif& APersistance, const Chaine& AGroupe, uint8_t* AOctets,
          int32_t ATaille);
// Writes the group (version AVersion) with the key and saves the file;
// false when the file could not be saved.
bool Ecrire(IPersistanceParametresApplicatif& APersistance, const Chaine& AGroupe, int32_t AVersion,
            const uint8_t* AOctets, int32_t ATaille);

}  // namespace CleParametreBrouillee
