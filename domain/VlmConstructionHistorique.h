#pragma once
// The yearly history of averages: when a base is turned into the next
// school year's, every pupil's annual average in each of his subject
// services, beside his class's annual average in the subject group, is
// filed into the table Historique under the year that ends. The rows of one
// line (year, level, pupil, subject group) form a family: one result is one
// parent row; results that differ in subject, teacher or class hang as
// children under a parent that carries the merged averages, with 0 in each
// of subject, teacher and class that differ. The table changes only through
// the history service of the current base (TraitementsTrv_Historique).
//
// Weights are coefficients in the mark format (1.00 is 256); a row's
// Occurrence n weighs n.00. The whole part of a coefficient is one byte: a
// line merged from more than 255 results weighs 255.00, and the event
// journal says so. Main thread only; the construction processes the pending
// messages of the main loop after each pupil.
#include <cstdint>
#include <map>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "tables/types/Type_Note.h"

class IProgression;
struct TypeHistorique;

// The class's annual averages attached to its services while one class is
// processed: one average per service article number (unique, compared as
// unsigned numbers).
class TXiMoyenneAnnuelleClasseService {
 public:
  // Replaces the average of the service.
  void Ajouter(uint32_t ANumeroService, TypeNote AMoyenneAnnuelle) { FMoyennes[ANumeroService] = AMoyenneAnnuelle; }
  // False when none is stored for the service.
  bool Trouver(uint32_t ANumeroService, TypeNote& AMoyenneAnnuelle) const;
  int32_t Nombre() const { return static_cast<int32_t>(FMoyennes.size()); }

 private:
  std::map<uint32_t, TypeNote> FMoyennes;
};

namespace VlmConstructionHistorique {

// The weight of a row merged from AOccurrence results: AOccurrence.00,
// 255.00 beyond 255.
TypeNote PoidsOccurrence(uint32_t AOccurrence);

// The net average of A with weight APoidsA and B with weight APoidsB, over
// the base's default scale, unrounded; a special code does not count (with
// no numeric mark the answer is the averages' special code).
TypeNote CombinerMoyennes(TypeNote AMoyenneA, TypeNote AMoyenneB, TypeNote APoidsA, TypeNote APoidsB);

// Files one yearly result into the table of the current base (base 0 made
// current for the time of the call with ASurBaseCourante). False when a
// call to the service failed; the line is then left as the last call that
// succeeded made it.
bool EnregistrerHistorique(const TypeHistorique& AHistorique, bool ASurBaseCourante);

// Rebuilds the rows of the year that ends (the calendar year of the current
// base's first date of the school year): deletes those of that year, then
// files the annual average of every pupil of every class in each of his
// subject services of his last class of the year. A pupil is filed once,
// whatever the number of his memberships of the year. AProgression (nil:
// none) shows "Import des données de l'année dernière...", one step per
// class membership of the year, and is ended in every case. The failures do
// not stop the construction: they are gathered in the result answered (nil
// when none) and written to the event journal at the end.
IPtr<IResultat> ConstruireHistorique(IProgression* AProgression = nullptr);

}  // namespace VlmConstructionHistorique
