#pragma once
// What the console's settings ports share: their refusals (a SOAP fault of
// the client's side, with a message an administrator can act on), the check
// of a TCP port received as text, and the reading of an operation's
// arguments and result as the SOAP registry hands them to an implementing
// class. Main thread only.
#include <cstdint>

#include "platform/Ressources.h"
#include "platform/Texte.h"

extern const TResourceString rsAdminPortIncorrect;
extern const TResourceString rsAdminAdresseVide;
extern const TResourceString rsAdminNombreTropGrand;
extern const TResourceString rsAdminCategorieIncorrecte;
extern const TResourceString rsAdminAucuneBase;
extern const TResourceString rsAdminEtablissementPrincipalAbsent;
extern const TResourceString rsAdminParametresNonEnregistres;

namespace PortsAdminServeurHttp {

// Raises ESoapFaute "SOAP-ENV:Client" with the message: the value sent is
// refused and nothing was changed.
[[noreturn]] void Refuser(const Chaine& AMessage);

// The digits of ATexte (every other character dropped), which must make a
// port from 1 to 65535; with AVideAccepte, a text without digits gives the
// empty text (no port). Anything else is refused.
Chaine PortFiltre(const Chaine& ATexte, bool AVideAccepte);

// The settings count tries and duration codes in signed 32 bits: a larger
// value would turn negative there, so it is refused.
int32_t EntierPositif(uint32_t AValeur);

// The argument AIndex of an operation, of the parameter's C++ type.
template <class T>
const T& Argument(void* const* AArguments, int32_t AIndex) {
  return *static_cast<const T*>(AArguments[AIndex]);
}

// The result of an operation, of its C++ type.
template <class T>
T& Resultat(void* AResultat) {
  return *static_cast<T*>(AResultat);
}

}  // namespace PortsAdminServeurHttp
