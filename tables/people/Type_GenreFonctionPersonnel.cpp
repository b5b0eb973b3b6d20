#include "tables/people/Type_GenreFonctionPersonnel.h"

#include <iterator>

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/common/RessourcesTablesReference.h"

Chaine LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre) {
  static const TResourceString* const kLibelles[] = {
      &rsGenreFonctionPersonnelAucune,         &rsGenreFonctionPersonnelDirection,
      &rsGenreFonctionPersonnelVieScolaire,    &rsGenreFonctionPersonnelAdministratif,
      &rsGenreFonctionPersonnelEncadrement,    &rsGenreFonctionPersonnelAutre};
  static_assert(std::size(kLibelles) == FP_Autre + 1);
  // A byte read from outside may hold any value.
  if (AGenre > FP_Autre) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  return LoadResString(*kLibelles[AGenre]);
}
