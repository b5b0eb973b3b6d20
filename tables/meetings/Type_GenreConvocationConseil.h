#pragma once
// The kind of a person convoked to a class council; it chooses the table of
// the convoked person's number (the base associates each value with it):
// the president and the other staff are staff members, then pupils and
// guardians.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreConvocationConseil : uint8_t { GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel };
MK_TYPEINFO_ENUMERATION(TypeGenreConvocationConseil, u"GCC_President", u"GCC_Eleve", u"GCC_Responsable",
                        u"GCC_AutrePersonnel");
