#pragma once
// The program-wide memos of the absence grids (one array per school week,
// a set of numbers and a list of follow-ups), which the screens that draw
// the grids fill; this program only empties and frees them, when a base is
// closed or reloaded. And the last school day before a date. Main thread
// only.
#include <cstdint>
#include <vector>

#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"

struct TypeSuiviAbsenceRetard;

struct TypeMemoAbsence {
  TypeEnsembleCardinal TableauAbsences;
  int32_t MotifAbsence = 0;
};
using TypeAbsenceSurGrille = std::vector<TypeMemoAbsence>;

namespace VlmGlobaleGrilleAbsence {

// The memos of week ASemaine (1 to 52); nil otherwise.
TypeAbsenceSurGrille* GrilleAbsencesDeSemaine(int32_t ASemaine);
// Whether week ASemaine has its array.
bool SemaineAllouee(int32_t ASemaine);
// Gives week ASemaine its array of ANombre memos.
void AllouerSemaine(int32_t ASemaine, int32_t ANombre);
TypeEnsembleCardinal& EnsembleAbsences();
std::vector<TypeSuiviAbsenceRetard>& SuivisAbsencesRetards();

// Unless AConserver: from week 1 on and while the week has its array, its
// memos' sets emptied and the array freed.
void ViderGrilleAbsences(bool AConserver);
// The last open day of the year before ADate (0: today) that is no
// holiday; ADate itself when there is none, or when ADate is not after the
// year's first day.
TDateTime DernierJourOuvreAvant(TDateTime ADate);

}  // namespace VlmGlobaleGrilleAbsence
