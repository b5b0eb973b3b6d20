#pragma once
// The school record's fixture (README.md, "The school record"): the yearly
// appreciation of 3A's first pupil in the report-card fixture's Latin
// service (ESSAI.PROF's only service in 3A), so that the record shows one
// yearly appreciation with its row and the others without. Made from fixed
// values only, after the report-card fixture; it adds one row and changes
// nothing else.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Raises Exception when the base has no class 3A or no Latin service in it.
void AjouterFicheScolaireEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
