#pragma once
// The small reference tables that the display strings of people read on the
// current base: civilities, countries, professions and family situations.
// The lookups by label search the table's sorted index of that label and
// compare only the row found at the search position (trimmed, without
// regard to case or accents): a row further on is never found. A number
// that designates no row gives an empty text. Never instantiated; main
// thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TCivilite {
 public:
  TCivilite() = delete;
  static Chaine StrNom(uint32_t ANumero);
};

class TPays {
 public:
  TPays() = delete;
  static bool ExisteNom(const Chaine& ANom);
  static bool ExisteNationalite(const Chaine& ANationalite);
  // 0 when none.
  static uint32_t GetArticleNumeroDeNom(const Chaine& ANom);
  static uint32_t GetArticleNumeroDeNationalite(const Chaine& ANationalite);
  // The country "France" when it exists; an empty array otherwise.
  static TCardinalDynArray GetArticlesParDefaut();
  static Chaine StrNom(uint32_t ANumero);
};

class TProfession {
 public:
  TProfession() = delete;
  static uint32_t GetArticleNumero(const Chaine& ALibelleLong);
  static Chaine StrLibelleLong(uint32_t ANumero);
};

class TSituation {
 public:
  TSituation() = delete;
  static uint32_t GetArticleNumero(const Chaine& ALibelleLong);
  static Chaine StrLibelleLong(uint32_t ANumero);
};
