#pragma once
// Where a category of course contents comes from: created by a user, or one
// of the six built-in categories.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationCategorieCahierDeTexte : uint8_t {
  OCCCDT_Utilisateur,
  OCCCDT_Pre_Cours,
  OCCCDT_Pre_Correction,
  OCCCDT_Pre_Devoir,
  OCCCDT_Pre_Interro,
  OCCCDT_Pre_TD,
  OCCCDT_Pre_TP
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationCategorieCahierDeTexte, u"OCCCDT_Utilisateur", u"OCCCDT_Pre_Cours",
                        u"OCCCDT_Pre_Correction", u"OCCCDT_Pre_Devoir", u"OCCCDT_Pre_Interro", u"OCCCDT_Pre_TD",
                        u"OCCCDT_Pre_TP");
