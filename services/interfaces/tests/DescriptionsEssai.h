#pragma once
// What the tests of the service descriptions share: a method's description
// written back in the declarations' own form, its translations one line
// each, and the message of the exception a call raises.
#include <functional>
#include <string>
#include <vector>

#include "platform/Texte.h"
#include "services/interfaces/DescriptionService.h"

// "Nom(const AParam: array of Cardinal; out ANumeroCree: Cardinal): IResultat options 12".
std::string TexteMethodeEssai(const TDescriptionMethode& AMethode);
// "path: genre [genre parameter] table, table".
std::vector<std::string> TraductionsEssai(const TDescriptionMethode& AMethode);
// The message of the Exception AAppel raises; "(aucune exception)" when none.
Chaine MessageExceptionEssai(const std::function<void()>& AAppel);
