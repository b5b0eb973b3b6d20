#pragma once
// The fixture of the news, agenda, personal and account pages, added to a
// generated base after its test accounts (ComptesEssai): news in two
// categories (an information with three documents, a yes/no question the
// family answered, a list question, a teachers' note), agenda events
// (one over a weekend, one at a single time, one without times), the
// fixture pupil's medical file with an allergy, his regime with lunches,
// the contact details of the fixture's guardian, teacher, staff member and
// internship supervisor, and the supervisor's company with its person in
// charge. Every row is made through the tables, with their checks.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Raises Exception when the base lacks the fixture's accounts.
void AjouterActualitesEtInformationsEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
