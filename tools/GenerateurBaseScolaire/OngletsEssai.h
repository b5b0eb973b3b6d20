#pragma once
// The tabs of the pupils' and parents' spaces that a new base leaves
// unpublished and that the fixture week's pages need: the lesson book and
// the timetable of both spaces, the parents' teaching team, the absences of
// both spaces and the staff's list of absences and lateness (README.md,
// "The fixture week").
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Publishes those tabs where the base holds them.
void PublierOngletsEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
