#include "tables/settings/Type_GenreAffichageRessourceEleve.h"

#include <algorithm>
#include <cmath>

#include "foundation/Calendrier.h"

namespace Type_GenreAffichageRessourceEleve {

void DomaineVide(TypeVerrouillageSemaines& AVerrouillage) {
  AVerrouillage.DomaineVerrouillageSemaines = ::DomaineVide;
  AVerrouillage.ClotureAutomatiqueSemaines = false;
}

void DomaineSemainesEcoulees(TypeVerrouillageSemaines& AVerrouillage, TDateTime ADebutPremiereSemaine,
                             TDateTime APremiereDate, TDateTime ADerniereDate) {
  AVerrouillage.DomaineVerrouillageSemaines = ::DomaineVide;
  const TDateTime aujourdhui = std::trunc(Date());
  if (aujourdhui < std::trunc(APremiereDate)) return;
  const TDateTime jour = aujourdhui > ADerniereDate ? ADerniereDate : aujourdhui;
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(jour, ADebutPremiereSemaine, false);
  if (semaine <= 1) return;
  // Weeks beyond the last school week do not exist in a week set.
  const int32_t derniere = std::min(semaine - 1, 52);
  AVerrouillage.DomaineVerrouillageSemaines.InclurePlage(1, static_cast<uint8_t>(derniere));
}

}  // namespace Type_GenreAffichageRessourceEleve
