#pragma once
// The natures of the sanctions of the current base: lookups, the kind of a
// nature, and whether that kind may still change. Never instantiated; main
// thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "platform/Texte.h"
#include "tables/school-life/Type_GenreSanction.h"

struct TypeNatureSanction;

class TNatureSanction {
 public:
  TNatureSanction() = delete;

  // The nature at ALibelle's position in the label index when the labels
  // match, trimmed and without regard to case or accents; 0 otherwise.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const Chaine& ALibelle);
  static uint32_t GetArticleNumero(const Chaine& ALibelle);
  // Some row refers to the nature.
  static bool ArticleReference(uint32_t ANumero);
  static bool SuppressionArticleImpossible(uint32_t ANumero);
  // GS_Autre_Exclusion for an absent nature.
  static TypeGenreSanction EstDeGenre(const TypeNatureSanction& AArticle);
  static TypeGenreSanction EstDeGenre(uint32_t ANumero);
  // Temporary, final, other, boarding or canteen exclusion.
  static bool EstDeTypeExclusion(uint32_t ANumero);
  // Another "other sanction" may always change kind; an "other exclusion"
  // only while no sanction of it has dates or a duration; the others never.
  static bool LeGenreNatureSanctionNumeroEstModifiable(uint32_t ANumero);
  static Chaine StrLibelle(uint32_t ANumero);
};

namespace VlmNatureSanction {
// Each nature current in its cursor (table order), ARoutine called until it
// answers True; the cursor is put back.
bool PourChaqueNatureSanction(const TypeFonctionParcours& ARoutine);
}  // namespace VlmNatureSanction
