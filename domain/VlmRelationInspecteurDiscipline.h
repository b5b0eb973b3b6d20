#pragma once
// Which inspector follows which discipline, on the current base, and
// whether a teacher is one of those an inspector follows. Never
// instantiated; main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"

class TRelationInspecteurDiscipline {
 public:
  TRelationInspecteurDiscipline() = delete;
  static bool Existe(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline);
  // The inspector's relations, in the order (inspector, discipline).
  static TypeListeCardinal GetListeArticlesDInspecteur(uint32_t ANumeroInspecteur);
  // Their disciplines other than 0, each once, in that order.
  static TypeListeCardinal GetListeDisciplineDInspecteur(uint32_t ANumeroInspecteur);
  // The teacher teaches one of the inspector's disciplines; False at once
  // when either number is 0.
  static bool LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(uint32_t ANumeroProfesseur,
                                                                     uint32_t ANumeroInspecteur);
};
