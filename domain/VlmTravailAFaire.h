#pragma once
// The homework of the current base seen from its pupils: whether a homework
// is given to every pupil, and whether a pupil of a class has it.
// Main thread only.
#include <cstdint>

class TTravailAFaire {
 public:
  TTravailAFaire() = delete;

  // No pupil row exists for the homework.
  static bool EstPourTousLesEleves(uint32_t ANumeroTravailAFaire);
  // The homework is given to every pupil, or to at least one pupil of the
  // class on the homework's due date. False for a homework that does not
  // exist.
  static bool AuMoinsUnEleveDeLaClasseATaf(uint32_t ANumeroClasse, uint32_t ANumeroTravailAFaire);
};
