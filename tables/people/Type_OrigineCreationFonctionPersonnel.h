#pragma once
// The origins of the staff functions: made by a user, or one of the five
// predefined functions (teacher, social worker, head, supervisor, school-life
// adviser), with their labels, which name the predefined functions, and the
// genre that each predefined function receives.
#include <cstdint>
#include <iterator>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "tables/people/Type_GenreFonctionPersonnel.h"

enum TypeOrigineCreationFonctionPersonnel : uint8_t {
  OCFP_Utilisateur,
  OCFP_Professeur,
  OCFP_AssistanteSociale,
  OCFP_Proviseur,
  OCFP_Surveillant,
  OCFP_CPE,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationFonctionPersonnel, u"OCFP_Utilisateur", u"OCFP_Professeur",
                        u"OCFP_AssistanteSociale", u"OCFP_Proviseur", u"OCFP_Surveillant", u"OCFP_CPE");

// "Utilisateur", "Professeur", "Assistante sociale", "Proviseur",
// "Surveillant", "CPE" (translated). A value outside the enumeration raises
// ERangeError.
Chaine LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);

// The genre of the predefined function of each origin.
inline constexpr TypeGenreFonctionPersonnel CGenreFonctionDOrigine[] = {
    FP_Autre, FP_Autre, FP_Administratif, FP_Direction, FP_Encadrement, FP_VieScolaire};
static_assert(std::size(CGenreFonctionDOrigine) == OCFP_CPE + 1);

// CGenreFonctionDOrigine with a check: a value outside the enumeration
// raises ERangeError.
TypeGenreFonctionPersonnel GenreFonctionDOrigine(TypeOrigineCreationFonctionPersonnel AOrigine);
