#pragma once
// The kind of a course: an ordinary lesson, a class-council slot, a
// replacement, a cancelled lesson or a study period. Stored as one byte in
// the course record; new courses are ordinary lessons.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeStatutCours : uint8_t {
  EnseignementNormal,
  ConseilDeClasse,
  EnseignementRemplacement,
  EnseignementAnnule,
  EnseignementPermanence
};
MK_TYPEINFO_ENUMERATION(TypeStatutCours, u"EnseignementNormal", u"ConseilDeClasse", u"EnseignementRemplacement",
                        u"EnseignementAnnule", u"EnseignementPermanence");
static_assert(sizeof(TypeStatutCours) == 1);
