#pragma once
// The kind of person a message goes to or is about; the base associates
// with each value the table of those people (teachers, guardians, pupils,
// staff, internship masters, inspectors, companies) for the references by
// genre. The common-layer tables store it as a signed 32-bit integer.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreIndividuMessage : uint8_t {
  GIM_Professeur,
  GIM_Responsable,
  GIM_Eleve,
  GIM_Personnel,
  GIM_MaitreDeStage,
  GIM_IPR,
  GIM_RespEntreprise,
};
MK_TYPEINFO_ENUMERATION(TypeGenreIndividuMessage, u"GIM_Professeur", u"GIM_Responsable", u"GIM_Eleve", u"GIM_Personnel",
                        u"GIM_MaitreDeStage", u"GIM_IPR", u"GIM_RespEntreprise");

namespace Type_GenreIndividuMessage {

// The integer that the common-layer fields store; ERangeError for a value
// outside the enumeration.
int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur);

}  // namespace Type_GenreIndividuMessage
