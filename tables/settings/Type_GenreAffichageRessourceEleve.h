#pragma once
// The kinds of pupil list that a resource display shows, and the week
// locking that the configuration block keeps: a week set with the flag that
// locks the past weeks automatically, and the two routines that empty it or
// give the weeks already elapsed.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/TypeInfo.h"

enum TypeGenreAffichageRessourceEleve : uint8_t {
  grePersonnalise,
  greElevesDeClasse,
  greElevesDeGroupe,
  greElevesDeNiveau
};
MK_TYPEINFO_ENUMERATION(TypeGenreAffichageRessourceEleve, u"grePersonnalise", u"greElevesDeClasse",
                        u"greElevesDeGroupe", u"greElevesDeNiveau");

// The weeks locked, and whether the past weeks are locked automatically.
struct TypeVerrouillageSemaines {
  TypeDomaine DomaineVerrouillageSemaines;
  Boolean ClotureAutomatiqueSemaines;
};

namespace Type_GenreAffichageRessourceEleve {

// The empty week set and the flag off.
void DomaineVide(TypeVerrouillageSemaines& AVerrouillage);

// The weeks elapsed before today's school week (weeks 1 to n - 1, n the
// school week of today counted from ADebutPremiereSemaine, today taken as
// ADerniereDate once the year is over); the empty set before APremiereDate
// or during week 1. The flag is left as it is.
void DomaineSemainesEcoulees(TypeVerrouillageSemaines& AVerrouillage, TDateTime ADebutPremiereSemaine,
                             TDateTime APremiereDate, TDateTime ADerniereDate);

}  // namespace Type_GenreAffichageRessourceEleve
