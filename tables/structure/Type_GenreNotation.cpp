#include "tables/structure/Type_GenreNotation.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/common/RessourcesTablesReference.h"

Chaine LibelleGenreNotation(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case TypeGenreNotation::Aucun:
      return LoadResString(rsGenreNotationAucun);
    case TypeGenreNotation::Trimestrielle:
      return LoadResString(rsGenreNotationTrimestrielle);
    case TypeGenreNotation::Semestrielle:
      return LoadResString(rsGenreNotationSemestrielle);
    case TypeGenreNotation::Annuelle:
      return LoadResString(rsGenreNotationAnnuelle);
    case TypeGenreNotation::Multiple:
      return LoadResString(rsGenreNotationMultiple);
  }
  // A byte read from outside may hold any value.
  throw ERangeError(LoadResString(rsErreurVerificationEtendue));
}
