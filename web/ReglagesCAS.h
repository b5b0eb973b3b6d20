#pragma once
// The settings of the CAS sign-on that the ENT settings group does not hold,
// kept in the parameter file as the group "REGLAGESCAS" (format 1):
//   TEXTECONTROLE        the check text of the CAS connector's initialisation:
//                        7 letters and digits drawn from the cryptographic
//                        generator at the first start, then kept; the
//                        connector's administrator gives the connector the
//                        same text.
//   CODEPOSTALDIFFERENT  "1" lets a CAS identity be bound to the only user of
//                        its name whose postal code is not the ticket's;
//                        "0" (the default) refuses it, since such a homonym
//                        may be someone else and the binding is for good.
// Read at start on the main thread; read afterwards by the CAS manager and
// the CAS client.
#include "platform/Texte.h"

class IPersistanceParametresApplicatif;

struct TypeReglagesCAS {
  Chaine TexteControle;
  bool AccepterCodePostalDifferent = false;
};

namespace ReglagesCAS {

inline constexpr int32_t cLongueurTexteControle = 7;

// The group of the parameter file made the settings in use. Without a check
// text (a first start, or a text of another length), one is drawn and the
// group saved with it. Without a parameter file, a text drawn for the life of
// the process. False when a text drawn could not be saved. A generator
// failure raises EExceptionChiffrement.
bool Initialiser(IPersistanceParametresApplicatif* APersistance);
// The settings in use; without Initialiser or Definir, a check text drawn
// for the life of the process and the default refusal.
TypeReglagesCAS Reglages();
// Makes AReglages the settings in use, and saves them when APersistance is
// given (the console's port, and the tests).
void Definir(const TypeReglagesCAS& AReglages, IPersistanceParametresApplicatif* APersistance = nullptr);
// A new check text.
Chaine TirerTexteControle();

}  // namespace ReglagesCAS
