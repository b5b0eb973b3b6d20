#pragma once
// Where an internship type comes from: created by a user, or one of the
// three built-in types.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationTypeDeStage : uint8_t {
  OCTDS_Utilisateur,
  OCTDS_Pre_DomaineProfessionnel,
  OCTDS_Pre_Ouvrier,
  OCTDS_Pre_EnEntreprise
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationTypeDeStage, u"OCTDS_Utilisateur", u"OCTDS_Pre_DomaineProfessionnel",
                        u"OCTDS_Pre_Ouvrier", u"OCTDS_Pre_EnEntreprise");
