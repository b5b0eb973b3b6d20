#pragma once
// The translation scripts of the web spaces: the common lines, the labels of
// the tabs, then the product's own texts by theme, some of them only in the
// pages of some spaces. Each page is built on its first demand from the texts
// of the language module then in use, and kept with its CRC for the
// program's life. Main thread only.
#include "shell/GestionnaireTraductionHttp.h"

struct TypeValeursTraductions {
  Chaine Valeur;
  // The CRC-32 of the page's UTF-16 little-endian bytes, in unsigned decimal.
  Chaine CRC32;
  bool Calcule = false;
};

class TVlmGestionnaireTraductionHttp : public TGestionnaireTraductionHttp {
  MK_CLASSE(TVlmGestionnaireTraductionHttp);

 public:
  TVlmGestionnaireTraductionHttp() = default;

  // Empty for a space outside 0..13 (nothing is built then).
  Chaine GetPage(TypeGenreEspace AEspace) override;
  Chaine GetCRC32(TypeGenreEspace AEspace) override;

 private:
  const TypeValeursTraductions* Valeurs(TypeGenreEspace AEspace);

  TypeValeursTraductions FValeurs[kNombreGenresEspace];
};
