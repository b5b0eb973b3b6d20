#pragma once
// How an average is rounded, as the grading periods, services and exam
// settings choose it (one byte). The rounding itself is done by the mark
// routines (Type_Note::Arrondir). The enumeration lives in the namespace
// Type_Arrondi because the foundation's arithmetic already has a global
// TypeArrondi of its own (foundation/Mathematique.h):
//   Type_Arrondi::TypeArrondi Arrondi;   // a record field
//   MK_CHAMP(TypeX, Arrondi, &Type_Arrondi::TypeInfo_TypeArrondi)
#include <cstdint>

#include "platform/TypeInfo.h"

namespace Type_Arrondi {

enum class TypeArrondi : uint8_t {
  PasDArrondi,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointSuperieur,
  DemiPointLePlusProche,
  PointLePlusProche,
  DixiemePointLePlusProche,
};
MK_TYPEINFO_ENUMERATION(TypeArrondi, u"PasDArrondi", u"DemiPointSuperieur", u"PointSuperieur",
                        u"DixiemePointSuperieur", u"DemiPointLePlusProche", u"PointLePlusProche",
                        u"DixiemePointLePlusProche");
static_assert(sizeof(TypeArrondi) == 1);

}  // namespace Type_Arrondi
