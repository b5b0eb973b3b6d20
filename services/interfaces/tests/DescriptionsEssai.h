#pragma once
// What the tests of the service descriptions share: a method's description
// written back in the declarations' own form, its translations one line
// each, and the message of the exception a call raises; the checks of a
// table of interfaces (GUID, name, method count, registration) and of a table
// of methods (signature and translations) against hand-written expectations.
#include <cstddef>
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

// "Nom(const AParam: array of Cardinal; out ANumeroCree: Cardinal): IResultat options 12".
std::string TexteMethodeEssai(const TDescriptionMethode& AMethode);
// "path: genre [genre parameter] table, table".
std::vector<std::string> TraductionsEssai(const TDescriptionMethode& AMethode);
// The message of the Exception AAppel raises; "(aucune exception)" when none.
Chaine MessageExceptionEssai(const std::function<void()>& AAppel);

// The description's GUID, name, method count and registration.
void VerifierInterfaceEssai(const char* ANom, const TDescriptionService& ADescription, const char* AGuid,
                            int32_t ANombreMethodes);
// The method of rank ARang written as TexteMethodeEssai writes it, and its
// translations.
void VerifierMethodeEssai(const TDescriptionService& ADescription, int32_t ARang, const char* ATexte,
                          const std::vector<std::string>& ATraductions);

struct TCasInterfaceEssai {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};
void VerifierInterfacesEssai(const std::vector<TCasInterfaceEssai>& ACas);

struct TCasMethodeEssai {
  const TDescriptionService& Description;
  int32_t Rang;
  const char* Texte;
  std::vector<std::string> Traductions;
};
void VerifierMethodesEssai(const std::vector<TCasMethodeEssai>& ACas);
