#pragma once
// Where a homework model comes from: created by a user, or one of the five
// built-in models.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationModeleTravailAFaire : uint8_t {
  OCMTAF_Utilisateur,
  OCMTAF_Pre_LeconDuJour,
  OCMTAF_Pre_Revision,
  OCMTAF_Pre_Chapitre,
  OCMTAF_Pre_Exercices,
  OCMTAF_Pre_Redaction
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationModeleTravailAFaire, u"OCMTAF_Utilisateur", u"OCMTAF_Pre_LeconDuJour",
                        u"OCMTAF_Pre_Revision", u"OCMTAF_Pre_Chapitre", u"OCMTAF_Pre_Exercices",
                        u"OCMTAF_Pre_Redaction");
