#pragma once
// The fixture of the school-life file and list pages, added to a generated
// base after its test accounts (ComptesEssai): the orientation choice tree
// of the 3ème level (a general orientation offered by a lycée with two first
// modern languages, a vocational one with two specialities, one of them
// with an option, each offered by a lycée of its own); for the fixture
// pupil ESSAI.ELEVE two communications with his family (a telephone call, a
// letter) and five school-life files: two behaviour files (one of
// 14 September 2025, which a clock from 15 September 2026 no longer shows;
// one with every person, a place and three events: his first absence, his
// first lateness unpublished, the letter), an unpublished health file, a
// social and a miscellaneous file; and to ESSAI.PROF's profile the rights to
// read, create and modify the files. Every row is made through the tables,
// with their checks.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Raises Exception when the base lacks the fixture's pupil or the level.
void AjouterDossiersEtListesEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
