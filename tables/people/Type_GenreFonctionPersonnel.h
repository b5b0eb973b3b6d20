#pragma once
// The genres of the staff functions (direction, school life, administration,
// supervision, other), their labels, and the genres whose holders may receive
// information from parents.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeGenreFonctionPersonnel : uint8_t {
  FP_Aucune,
  FP_Direction,
  FP_VieScolaire,
  FP_Administratif,
  FP_Encadrement,
  FP_Autre,
};
MK_TYPEINFO_ENUMERATION(TypeGenreFonctionPersonnel, u"FP_Aucune", u"FP_Direction", u"FP_VieScolaire",
                        u"FP_Administratif", u"FP_Encadrement", u"FP_Autre");

using TypeEnsembleGenreFonctionPersonnel = TEnsemble<TypeGenreFonctionPersonnel, FP_Aucune, FP_Autre>;

// The genres of the functions whose holders may receive parents' information.
inline constexpr TypeEnsembleGenreFonctionPersonnel CGenresFonctionInfosParents{FP_Direction, FP_VieScolaire,
                                                                                 FP_Administratif, FP_Autre};

// "Aucun", "Cadre de Direction", "Cadre de Vie scolaire", "Administratif",
// "Surveillance", "Autre fonction" (translated). A value outside the
// enumeration (a byte read from outside) raises ERangeError.
Chaine LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre);
