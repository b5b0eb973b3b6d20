#pragma once
// Small helpers shared by the school-life queries (absences, exemptions,
// latenesses, files, punishments, lesson book). Included by .cpp files only.
#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/Type_StatutCours.h"

namespace vie_scolaire {

// Places per day of the grid; 1 for a grid without places, so that no
// division fails.
inline uint32_t PlacesParJour(const TParametresGrille& AGrille) {
  const uint32_t places = AGrille.GetSequencesParJour() * AGrille.GetPlacesParSequence();
  return places == 0 ? 1 : places;
}

// The courses a pupil sits in: lessons, their replacements and study
// periods (class councils and cancelled lessons are not attended).
inline constexpr TypeEnsembleStatutsCours cStatutsCoursSuivis{EnseignementNormal, EnseignementRemplacement,
                                                              EnseignementPermanence};
// Group filter of the pupil queries that keeps every group.
inline constexpr int32_t cFiltreTousGroupes = 0;

inline TCardinalDynArray VersTableauCardinal(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.data(), static_cast<int32_t>(ANumeros.size()));
}

// "dd/mm/yyyy" with the program's date separator.
inline Chaine TexteDate(TDateTime ADate) { return FormatDateTime(u"dd/mm/yyyy", ADate); }

// Every CR LF of the text becomes one space.
inline Chaine SurUneLigne(const Chaine& ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') {
      resultat += u' ';
      ++i;
    } else {
      resultat += ATexte[i];
    }
  }
  return resultat;
}

}  // namespace vie_scolaire
