#pragma once
// The lesson-book tab of the pupils' and parents' spaces published in a
// generated base with the fixture week, so that its pupil and his parents
// read the week's lesson book (README.md, "The fixture week").
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Publishes the tab "CahierDeTexte" of the pupils' and parents' spaces
// where the base holds it.
void PublierOngletsCahierDeTextesEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
