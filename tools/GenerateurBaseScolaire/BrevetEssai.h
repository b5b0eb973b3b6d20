#pragma once
// The brevet fixture of a generated base (README.md, "The report-card
// fixture"): for the report-card fixture's brevet pupil (3A's first pupil,
// series "G-ESSAI"), his annual appreciations of the third year (general,
// French and Latin) and the head's favourable opinion of his record at
// level "P3". Fixed values only, made after the competence fixture (which
// holds the levels of the common base).
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Raises Exception when the base has no such pupil.
void AjouterBrevetEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
