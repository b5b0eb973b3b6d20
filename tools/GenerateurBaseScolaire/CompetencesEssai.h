#pragma once
// The fixture of the competence and evaluation pages, added to a generated
// base after its test accounts (ComptesEssai) and its fixture week: the
// levels "P1" to "P3" and the pillars of the common base when the base lacks
// them ("INFCOM" assessed through sub-items, "MATH" and "CSCT" at "P2"), two
// pillars of the school's own, elements, competences and sub-items, the
// classes 6A, 6B and 3A working on them, the validations and results of
// 6A's first pupils (ESSAI.ELEVE among them) and of 3A's first pupil (the
// final-year language case, with his exam-certificate record), current
// evaluations of ESSAI.PROF (one for his support group), of 6A's mathematics
// teacher and of the staff member ESSAI.VIESCO, historical evaluations of
// ESSAI.PROF and of 6B's French teacher, and the competence rights of the
// fixture's teacher and staff member. README.md, "The competence fixture",
// lists every row.
//
// Made from fixed values only (no draw, fixed evaluation GUIDs), through the
// tables and their checks.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Raises Exception when the base lacks the fixture's accounts, classes or
// services.
void AjouterCompetencesEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
