#pragma once
// Class-level operations over the teachers of the current base, as far as
// the current teacher and the rights tests need them: setting the current
// teacher, and whether a teacher is a principal teacher (of any class, of a
// third-year class, of the current pupil's class). Never instantiated; main
// thread only.
#include <cstdint>

class TProfesseur {
 public:
  TProfesseur() = delete;

  // Makes the teacher the program-wide current teacher (0: none) and clears
  // both principal-teacher flags, which VlmEleve recomputes on demand.
  static void DefinirProfesseurCourant(uint32_t ANumeroProfesseur);
  // First or second principal teacher of at least one class; False for 0.
  static bool EstProfesseurPrincipal(uint32_t ANumeroProfesseur);
  // The same among the third-year classes.
  static bool EstProfesseurPrincipalEnTroisieme(uint32_t ANumeroProfesseur);
  // Either principal teacher of the class of the current pupil whose
  // membership ends last within the school year.
  static bool EstProfesseurPrincipalDeLEleveCourant(uint32_t ANumeroProfesseur);
};
