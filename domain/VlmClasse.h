#pragma once
// Class-level operations over the classes of the current base, as far as the
// principal-teacher tests and the pupils' memberships need them. Never
// instantiated; main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "platform/Texte.h"

class TClasse {
 public:
  TClasse() = delete;

  // The third-year classes whose first principal teacher is the teacher
  // under the teachers' cursor, then those whose second one is, each made
  // current, until the callback answers True; the classes' cursor is put
  // back. Without a current teacher nothing is visited.
  static bool ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant(const TypeFonctionParcours& AFonction);
  // The class's name, read through the classes' cursor (put back); empty
  // for a missing class.
  static Chaine NomDeClasse(uint32_t ANumeroClasse);
};
