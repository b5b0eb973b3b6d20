#pragma once
// The steps of a pupil's orientation procedure: the family's requests of the
// second and third terms, the class council's opinion and decision, the final
// decision and the orientation actually followed. Report-card layouts say
// which steps they show; grading periods say in which period a step falls.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreOrientation : uint8_t {
  CO_Aucune,
  CO_DemandeFamilleT2,
  CO_DemandeFamilleT3,
  CO_AvisConseil,
  CO_DecisionConseil,
  CO_DecisionDefinitive,
  CO_OrientationEffective
};
MK_TYPEINFO_ENUMERATION(TypeGenreOrientation, u"CO_Aucune", u"CO_DemandeFamilleT2", u"CO_DemandeFamilleT3",
                        u"CO_AvisConseil", u"CO_DecisionConseil", u"CO_DecisionDefinitive",
                        u"CO_OrientationEffective");
