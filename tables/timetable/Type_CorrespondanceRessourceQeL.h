#pragma once
// The kind of resource a correspondence of the timetabling product's labels
// stands for. The base associates each kind with its table (subjects,
// teachers, classes, groups) for the reference by ident of the
// correspondences.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeCorrespondanceRessourceQeL : uint8_t { MatiereQeL, ProfQeL, ClasseQeL, GroupeQeL };
MK_TYPEINFO_ENUMERATION(TypeCorrespondanceRessourceQeL, u"MatiereQeL", u"ProfQeL", u"ClasseQeL", u"GroupeQeL");
