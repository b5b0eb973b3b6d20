#pragma once
// The timetable tab of the pupils' and parents' spaces and the parents'
// teaching-team tab published in a generated base with the fixture week, so
// that its pupil and his parents read the week's timetable and the pupil's
// teachers (README.md, "The fixture week").
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Publishes those tabs where the base holds them.
void PublierOngletsEmploiDuTempsEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
