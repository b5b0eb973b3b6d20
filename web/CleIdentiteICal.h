#pragma once
// The key of the identities that the calendar links of the spaces carry
// (ChiffrerIdentiteICal, TCryptageInternet::DecrypterParametreICal). A
// calendar link needs no session: whoever holds the key can write the link
// of any teacher or pupil. So each server draws a key of its own from the
// cryptographic generator at its first start and keeps it in the parameter
// file (group "PARAMETRESICAL", element "CLE", scrambled as stored
// credentials are); the links it gives stay valid as long as that key is
// kept, and a new key (the group deleted) ends every link given before.
// A key that could not be stored would end the links given with it at the
// next start: none is given (Enregistree) until it is stored.
// Set at start on the main thread, then read by any thread.
#include "foundation/CryptographieMS.h"

class IPersistanceParametresApplicatif;

namespace CleIdentiteICal {

// The key of the parameter file's group, made the key in use. When the
// group holds none, or one that does not read, a key is drawn and the
// group saved with it. Without a parameter file, a key drawn for the life
// of the process. False when a key drawn could not be saved: Enregistree
// then answers false until a save succeeds. A generator failure raises
// EExceptionChiffrement.
bool Initialiser(IPersistanceParametresApplicatif* APersistance);
// True when the key in use outlives a restart: read from the parameter
// file, saved in it, drawn for a process without one, or set by Definir.
// While it is not, each call saves the registered parameter file again
// (the key is in its document): true from the first save that succeeds.
// Main thread only.
bool Enregistree();
// The key in use; without Initialiser or Definir, one drawn for the life of
// the process.
TypeCleChiffrement Cle();
// Makes ACle the key in use (the tests' fixed keys), as a stored one.
void Definir(const TypeCleChiffrement& ACle);

}  // namespace CleIdentiteICal
