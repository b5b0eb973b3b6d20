#pragma once
// The subjects of the school-life files by category, their colours and
// labels, and the labels of the categories, on the current base. Never instantiated; main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeListe.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"
#include "tables/school-life/Type_GenreCategorieDossier.h"

class TObjetDossier {
 public:
  TObjetDossier() = delete;
  // The subjects of the category in label order.
  static TypeListeCardinal GetListeArticleDeGenreCategorieDossier(TypeGenreCategorieDossier AGenreCategorieDossier);
  // An absent subject raises the table's missing-article exception.
  static Chaine StrLibelle(uint32_t ANumero);
};

namespace VlmObjetDossier {
// Each subject of the category (label order) current in its cursor,
// ARoutine called until it answers True; the cursor is put back.
bool PourChaqueObjetDossierDeCategorie(const TypeFonctionParcours& ARoutine, TypeGenreCategorieDossier AGenre);
// White for 0 or an absent subject.
TColor CouleurObjetDossier(uint32_t ANumero);
// "Comportement", "Santé", "Famille / Social", "Divers"; empty otherwise.
Chaine StrCategorieDossier(TypeGenreCategorieDossier AGenre);
}  // namespace VlmObjetDossier
