#pragma once
// The options of the deletion of courses through the course service.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOptionSuppressionCours : uint8_t {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cRaiseSiErreur
};
MK_TYPEINFO_ENUMERATION(TypeOptionSuppressionCours, u"cAutoriserSuppressionVerrouilles",
                        u"cSupprimerAussiSurDomaineCloture", u"cRaiseSiErreur");
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours, 0, 2>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsSuppressionCours, &TypeInfo_TypeOptionSuppressionCours);
