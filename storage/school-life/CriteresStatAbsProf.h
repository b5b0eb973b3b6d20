#pragma once
// The selection criteria of the statistics of teachers' absences, kept for
// the whole run: the subjects and the teachers to count. The grades
// product's base fills them with their defaults after each reading of a
// base; they are emptied at program exit.
// Main thread only.
#include "foundation/TypeEnsemble.h"

struct TypeCriteresSelectionStatAbsProf {
  TypeEnsembleCardinal TabMatieres;     // subject numbers
  TypeEnsembleCardinal TabProfesseurs;  // teacher numbers
};

namespace CriteresStatAbsProf {

// The program-wide criteria, empty at first; emptied by the finaliser list
// at program exit.
TypeCriteresSelectionStatAbsProf& Criteres();
// Empties both sets.
void Vider(TypeCriteresSelectionStatAbsProf& ACriteres);
// Empties the criteria, then selects every subject of the current base but
// its empty subject, and every teacher but its empty teacher. Without a
// current base the criteria stay empty.
void Initialiser(TypeCriteresSelectionStatAbsProf& ACriteres);

}  // namespace CriteresStatAbsProf
