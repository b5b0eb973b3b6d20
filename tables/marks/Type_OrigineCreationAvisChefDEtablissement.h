#pragma once
// The built-in opinions that the head of establishment gives on a pupil's
// exam certificate, and their labels. OCACDE_NonRempli is the origin of the
// opinions a school creates, and its label is what the display shows for a
// pupil without an opinion; it is not a row.
#include <cstdint>

#include "platform/Ressources.h"
#include "platform/TypeInfo.h"

enum TypeOrigineCreationAvisChefDEtablissement : uint8_t {
  OCACDE_NonRempli,
  OCACDE_TresFavorable,
  OCACDE_Favorable,
  OCACDE_DoitFaireSesPreuves,
  OCACDE_CasSoumisAuJury,
  OCACDE_Defavorable,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationAvisChefDEtablissement, u"OCACDE_NonRempli", u"OCACDE_TresFavorable",
                        u"OCACDE_Favorable", u"OCACDE_DoitFaireSesPreuves", u"OCACDE_CasSoumisAuJury",
                        u"OCACDE_Defavorable");
static_assert(sizeof(TypeOrigineCreationAvisChefDEtablissement) == 1);
inline constexpr int32_t cNombreOriginesAvisChefDEtablissement = 6;

// "Avis non rempli", "Très favorable", "Favorable", "Doit faire ses preuves à
// l'examen", "Cas soumis au jury", "Défavorable", indexed by the value;
// LoadResString gives the translated text.
extern const TResourceString* const LibellesAvisChefDEtablissement[cNombreOriginesAvisChefDEtablissement];
