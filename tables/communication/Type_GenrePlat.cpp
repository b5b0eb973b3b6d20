#include "tables/communication/Type_GenrePlat.h"

#include <iterator>

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/common/RessourcesTablesReference.h"

Chaine LibelleGenrePlat(TypeGenrePlat APlat) {
  static const TResourceString* const kLibelles[] = {&rsGenrePlatEntree,  &rsGenrePlatPlatPrincipal,
                                                     &rsGenrePlatAccompagnement, &rsGenrePlatBoisson,
                                                     &rsGenrePlatDessert, &rsGenrePlatFromage};
  static_assert(std::size(kLibelles) == static_cast<size_t>(TypeGenrePlat::Fromage) + 1);
  const auto rang = static_cast<size_t>(APlat);
  // A byte read from outside may hold any value.
  if (rang >= std::size(kLibelles)) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  return LoadResString(*kLibelles[rang]);
}
