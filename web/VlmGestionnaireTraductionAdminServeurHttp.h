#pragma once
// The translation script of the administration console: the console's
// browser code shows no text of its own and reads every label from it. Only
// the console's space (Administration_ServeurHttp) has a script: the common
// lines, then the console's entries. It is built once, on the first demand,
// from the texts of the language module then in use, and kept with its
// CRC-32, which versions the script's address so that browsers reload it
// when the texts change. Main thread only.
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/VlmGestionnaireTraductionHttp.h"

class TVlmGestionnaireTraductionAdminServeurHttp : public TGestionnaireTraductionHttp {
  MK_CLASSE(TVlmGestionnaireTraductionAdminServeurHttp);

 public:
  TVlmGestionnaireTraductionAdminServeurHttp() = default;

  // The script for Administration_ServeurHttp; empty (and nothing built)
  // for any other space.
  Chaine GetPage(TypeGenreEspace AEspace) override;
  // The decimal CRC-32 of that script; empty for any other space.
  Chaine GetCRC32(TypeGenreEspace AEspace) override;

 private:
  const TypeValeursTraductions& Valeurs();

  TypeValeursTraductions FValeurs;
};
