#pragma once
// The tabs of the pupils' and parents' spaces that a new base leaves
// unpublished and that the fixture week's pages need: the lesson book and
// the timetable of both spaces, the parents' teaching team (README.md,
// "The fixture week"), the parents' school-life files and orientations.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Publishes those tabs where the base holds them.
void PublierOngletsEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
