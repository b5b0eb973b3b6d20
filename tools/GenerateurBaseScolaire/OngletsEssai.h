#pragma once
// The tabs of the pupils' and parents' spaces that a new base leaves
// unpublished and that the fixtures' pages need: the lesson book and the
// timetable of both spaces, the parents' teaching team, the absences of
// both spaces and the staff's list of absences and lateness (README.md,
// "The fixture week"); the report-card fixture adds its own.
#include <initializer_list>
#include <utility>

#include "shell/GestionnaireTraductionHttp.h"
#include "tables/communication/Type_GenreOngletInternet.h"

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Publishes those tabs where the base holds them.
void PublierOngletsEssai(TBaseXiVlm& ABase);

// Publishes each (space, tab) where the base holds it.
void PublierOnglets(TBaseXiVlm& ABase, std::initializer_list<std::pair<TypeGenreEspace, TypeGenreOngletInternet>> AOnglets);

}  // namespace GenerateurBaseScolaire
