#pragma once
// The people who may have a photo: pupils, teachers and staff. The base
// associates each value with the table of those people, so that a (genre,
// number) pair names the person whose photo is read or written.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreRessourcePhoto : uint8_t { PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel };
MK_TYPEINFO_ENUMERATION(TypeGenreRessourcePhoto, u"PHOTO_Eleve", u"PHOTO_Professeur", u"PHOTO_Personnel");
