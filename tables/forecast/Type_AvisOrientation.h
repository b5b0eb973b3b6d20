#pragma once
// The class council's opinion on a pupil's orientation row, with the long and
// short labels that lists and report cards show for it (translated texts,
// read when asked so that a change of language module is seen at once).
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeAvisOrientation : uint8_t { AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable };
MK_TYPEINFO_ENUMERATION(TypeAvisOrientation, u"AVO_Aucun", u"AVO_Favorable", u"AVO_Reserve", u"AVO_Defavorable",
                        u"AVO_TresFavorable");

// "Avis favorable"...; empty for a value outside the enumeration.
Chaine LibellesAvisOrientation(TypeAvisOrientation AAvis);
// "Fav"...; empty for AVO_Aucun and for a value outside the enumeration.
Chaine LibellesCourtsAvisOrientation(TypeAvisOrientation AAvis);
