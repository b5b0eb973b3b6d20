#pragma once
// The registry object of the program: single string values under the local
// machine or the current user, failures kept in an error flag and message
// instead of raised; and the program-wide instance, rooted at the
// application's own key "Software\Morvane Kelsa\<name>\<major>.<minor>\",
// which keeps the session and client values, window placements and the
// recently used bases, all under the current user:
//   Session\<any>, Session\NombreBasesMemorisees, Session\Base 1 .. Base 20,
//   Client\<any>, Windows\<caller's sub-keys>\<form class><suffix>.
// The store is the program's registry file (MagasinRegistreProgramme.h).
// Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Fenetres.h"
#include "platform/Texte.h"

class TFenetrePlacable;
struct TypeVersion;

namespace ObjRegistre {

class TRegistre : public TObject {
  MK_CLASSE(TRegistre);

 public:
  TRegistre() = default;

  // Creates the key Path when missing and sets the string value Key (stored
  // with its terminating zero). Under the local machine / the current user.
  void EcrireClef(const Chaine& Path, const Chaine& Key, const Chaine& Value);
  void EcrireUserClef(const Chaine& Path, const Chaine& Key, const Chaine& Value);
  // The string value Key of the key Path; empty on failure. Values longer
  // than 16,383 bytes cannot be read.
  Chaine LireClef(const Chaine& Path, const Chaine& Key);
  Chaine LireUserClef(const Chaine& Path, const Chaine& Key);

  // Set by each operation: true when it failed, with its message.
  bool WasError() const { return fWasError; }
  const Chaine& ErrorMessage() const { return fErrorMessage; }

 private:
  bool fWasError = false;
  Chaine fErrorMessage;
};

// Creates the program-wide object (freeing a previous one), sets the
// application root from the version's application name and its first two
// numbers (missing numbers count as 0), and reads the number of bases to
// remember: the session value "NombreBasesMemorisees" when present (a
// non-number raises EConvertError), else half of ANombreBases, written back.
void InitialiserRegistre(const TypeVersion& AVersion, int32_t ANombreBases);
void LibererRegistre();
// The program-wide object; null before InitialiserRegistre and after LibererRegistre.
TRegistre* Registre();
// "Software\Morvane Kelsa\<name>\<n1>.<n2>\".
const Chaine& RacineApplication();
int32_t NombreBasesMemorisees();

// Values under the root's "Session" / "Client" key; reading gives an empty
// text on failure or without the program-wide object, which writing then
// does nothing.
Chaine LireSession(const Chaine& AKey);
void EcrireSession(const Chaine& AKey, const Chaine& AValue);
Chaine LireClient(const Chaine& AKey);
void EcrireClient(const Chaine& AKey, const Chaine& AValue);

// Writes the placement "maximised;top;left;bottom;right" (1 or 0, then the
// normal-position rectangle) under "Windows" and each "\"-separated part of
// ASousCles, named after the form's class name and ASuffixe.
void SauverPositionFenetre(TFenetrePlacable& AForm, const Chaine& ASousCles, const Chaine& ASuffixe);
// Applies the saved placement when it is five integers and the window was
// maximised or lies wholly inside the desktop, and answers true; otherwise
// places the window by APositionParDefaut and answers false.
bool RestaurerPositionFenetre(TFenetrePlacable& AForm, TPosition APositionParDefaut, const Chaine& ASousCles,
                              const Chaine& ASuffixe);

// Puts ANom first in "Base 1".."Base 20", shifting the others down to its
// former place (or to the first gap); the twentieth falls off.
void AjouterBaseMemorisee(const Chaine& ANom);
Chaine LireBaseMemorisee(int32_t ANumero);

}  // namespace ObjRegistre
