#pragma once
// The kinds of element that users sort into families of their own, and the
// set of kinds a family applies to (one byte, bit n for the kind of ordinal
// n). The base associates each kind but FAM_Aucun with the table of its
// elements, for the references by genre of the family links.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeGenreFamille : uint8_t {
  FAM_Aucun,
  FAM_Classe,
  FAM_Eleve,
  FAM_Matiere,
  FAM_Professeur,
  FAM_Groupe,
  FAM_Salle,
  FAM_Cours,
};
MK_TYPEINFO_ENUMERATION(TypeGenreFamille, u"FAM_Aucun", u"FAM_Classe", u"FAM_Eleve", u"FAM_Matiere",
                        u"FAM_Professeur", u"FAM_Groupe", u"FAM_Salle", u"FAM_Cours");

using TypeGenresFamille = TEnsemble<TypeGenreFamille, FAM_Aucun, FAM_Cours>;
MK_TYPEINFO_ENSEMBLE(TypeGenresFamille, &TypeInfo_TypeGenreFamille);
static_assert(sizeof(TypeGenresFamille) == 1);
