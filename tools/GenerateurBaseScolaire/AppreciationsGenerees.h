#pragma once
// The appreciations of a generated school's report cards: where a pupil is
// marked in a service of his class over a grading period, its teacher has
// written his appreciation there, and the class council its own; the
// pupils of the classes named have their general appreciation of every
// period of their class. What the base holds already (the fixtures' hand-
// written ones) stays as it is.
#include <cstdint>
#include <vector>

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

class TTirage;

// The texts drawn for a teacher's appreciation of a service and for a
// pupil's general appreciation.
extern const char16_t* const kAppreciationsService[8];
extern const char16_t* const kAppreciationsGenerales[5];

struct TClasseAppreciee {
  uint32_t Numero = 0;
  std::vector<uint32_t> Eleves;
  // The grading periods of its marking kind, in order.
  std::vector<uint32_t> Periodes;
};

// Every class service's appreciations (column A, rank 1) of the pupils it
// marks over each period it files its assessments under, and the class
// council's (rank 9, no pupil); then the general appreciation (the
// report card's "Appréciation globale") of each pupil of AClassesGenerales
// for each of its periods; each where none stands yet, drawn from ATirage
// in the order of the rows.
void CompleterAppreciations(TBaseXiVlm& ABase, TTirage& ATirage, const std::vector<TClasseAppreciee>& AClassesGenerales);

}  // namespace GenerateurBaseScolaire
