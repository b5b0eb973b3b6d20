#pragma once
// The selection criteria of the list of roll calls not made, kept for the
// whole run: the classes, the teachers and the days of the week to look at.
// The grades product's base fills them with their defaults after each
// reading of a base; they are emptied at program exit.
// Main thread only.
#include "foundation/TypeEnsemble.h"

struct TypeCriteresExtractionAppelNonFait {
  TypeEnsembleCardinal TabClasses;      // class numbers
  TypeEnsembleCardinal TabProfesseurs;  // teacher numbers
  TypeEnsembleCardinal TabJours;        // day indexes 0 to 6 of the week
};

namespace CriteresAppelNonFait {

// The program-wide criteria, empty at first; emptied by the finaliser list
// at program exit.
TypeCriteresExtractionAppelNonFait& Criteres();
// Empties the three sets.
void Vider(TypeCriteresExtractionAppelNonFait& ACriteres);
// AJours emptied, then each day index 0 to 6 that the grid of the current
// base opens.
void JoursOuvres(TypeEnsembleCardinal& AJours);
// Empties the criteria, then: every visible class of the current base but
// its empty class; the number 1 and every teacher of the current base; the
// open days. Without a current base only the teacher number 1 is selected.
void Initialiser(TypeCriteresExtractionAppelNonFait& ACriteres);

}  // namespace CriteresAppelNonFait
