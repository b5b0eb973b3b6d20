#pragma once
// TFamilleGenerique: the class-level lookups over the families of canned
// appreciations of the current base, which the appreciation pages and the
// pupil pages use. Every routine answers nothing without a current base.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"

struct TypeFamilleGenerique;

class TFamilleGenerique {
 public:
  TFamilleGenerique() = delete;

  // The family of the same kind, teacher and label (the label compared
  // without regard to case); 0 when none.
  static uint32_t GetArticleNumero(const TypeFamilleGenerique& AFamille);
  // In the table's order, the families of that kind whose teacher is
  // AProfesseur, and with AAvecCommunes those shared by the whole school.
  static void GetListeArticlesDeGenrePourProfesseur(uint8_t AGenre, uint32_t AProfesseur, TypeListeCardinal& AListe,
                                                    bool AAvecCommunes);
};
