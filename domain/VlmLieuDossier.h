#pragma once
// The places of the school-life files (in the school, at an internship) on
// the current base. Never instantiated; main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/school-life/TableTrv_LieuDossier.h"

class TLieuDossier {
 public:
  TLieuDossier() = delete;
  // Empty for an absent place.
  static Chaine StrNom(uint32_t ANumero);
};

class TListeLieuDossier : public TLieuDossier {
 public:
  static TCardinalDynArray GetTableauArticlesDeGenre(TypeGenreLieuDossier AGenreLieu);
};
