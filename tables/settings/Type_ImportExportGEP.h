#pragma once
// The versions of the administrative management databases (GEP) that a base
// can be imported from; stored and sent as the ordinal.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeVersionImportGEP : uint8_t { GEP5, GEP6, GEP7, GEP8, GEP8NGM, GEP9, PROSEC, GEP13 };
MK_TYPEINFO_ENUMERATION(TypeVersionImportGEP, u"GEP5", u"GEP6", u"GEP7", u"GEP8", u"GEP8NGM", u"GEP9", u"PROSEC",
                        u"GEP13");
