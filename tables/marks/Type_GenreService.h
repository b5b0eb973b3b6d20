#pragma once
// The kind of a teaching service: a sub-subject service inside a subject
// service, or a subject service. Its NumeroMatiere designates a row of the
// sub-subjects or of the subjects table accordingly (the base associates the
// two tables with the two values).
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
MK_TYPEINFO_ENUMERATION(TypeGenreService, u"GS_SousMatiere", u"GS_Matiere");
