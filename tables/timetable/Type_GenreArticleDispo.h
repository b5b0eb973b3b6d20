#pragma once
// The kinds of articles whose availability is computed, and the kind that
// serves a resource of each kind: classes and rooms have their own, every
// other resource (teacher, group, class part) is computed as a teacher.
#include <cstdint>

#include "platform/TypeInfo.h"
#include "tables/common/Type_GenreRessource.h"

enum TypeGenreArticleDispo : uint8_t { GA_Professeur, GA_Classe, GA_Salle, GA_Cours };
MK_TYPEINFO_ENUMERATION(TypeGenreArticleDispo, u"GA_Professeur", u"GA_Classe", u"GA_Salle", u"GA_Cours");

namespace Type_GenreArticleDispo {

// Never GA_Cours.
TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenreRessource);

}  // namespace Type_GenreArticleDispo
