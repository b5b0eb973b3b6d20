#pragma once
// Where a new lesson element is filed when a document is attached to it: an
// existing lesson-book entry or progression folder (NumeroClasseur, whose
// table Genre gives), or, when that number designates none, the entry to
// make for CoursCDT over DomaineCDT, or the folder to make in
// ProgressionDOS.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/TypeInfo.h"
#include "tables/lesson-book/Type_GenreClasseurEdition.h"

struct TypeClasseurEdition {
  TypeGenreClasseurEdition Genre;
  uint32_t NumeroClasseur;  // TXiCahierDeTexte or TXiDossierProgression, by Genre
  uint32_t CoursCDT;        // TXiCours
  TypeDomaine DomaineCDT;
  uint32_t ProgressionDOS;  // TXiProgression
};
MK_TYPEINFO_RECORD(TypeClasseurEdition, MK_CHAMP(TypeClasseurEdition, Genre, &TypeInfo_TypeGenreClasseurEdition),
                   MK_CHAMP(TypeClasseurEdition, NumeroClasseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasseurEdition, CoursCDT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasseurEdition, DomaineCDT, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeClasseurEdition, ProgressionDOS, &TypeInfo_Cardinal));
