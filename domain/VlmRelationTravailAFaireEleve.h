#pragma once
// The pupils to whom a homework of the current base is given: a homework
// without any pupil row is given to every pupil of its course. Class-level
// questions over the homework-pupil relation. Main thread only.
#include <cstdint>

class TRelationTravailAFaireEleve {
 public:
  TRelationTravailAFaireEleve() = delete;

  // The row (pupil, homework) exists.
  static bool Existe(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire);
  // Some pupil row of the homework exists: it is not given to every pupil.
  static bool ExisteListeDesEleves(uint32_t ANumeroTravailAFaire);
  // The row (pupil, homework), 0 when none.
  static uint32_t GetArticleNumero(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire);
};
