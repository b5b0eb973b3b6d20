#pragma once
// What the tests of service descriptions compare: a declared interface's
// GUID, name, count of methods and registration checked in one call; a
// method's description and its translations written back in the
// declarations' own form; the message of the exception a call raises.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Texte.h"
#include "services/interfaces/DescriptionService.h"

// The size of an interface's full list of operations.
template <class I>
size_t NombreOperationsEssai() {
  return std::size(I::cOperations);
}

// The GUID, the name, the count of declared methods, the registered
// description, the dispatcher and the stub of one interface.
void VerifierInterfaceEssai(const char* ANom, const TDescriptionService& ADescription, const char* AGuid,
                            int32_t ANombreMethodes);

// "Nom(const A: array of Cardinal; out B: Cardinal): IResultat options 12".
std::string TexteMethodeEssai(const TDescriptionMethode& AMethode);

// The translations, one line each: "path: genre [genre parameter] tables".
std::vector<std::string> TraductionsEssai(const TDescriptionMethode& AMethode);

// The message of the Exception the call raises, "(aucune exception)" when
// it raises none.
Chaine MessageExceptionEssai(const std::function<void()>& AAppel);
