#pragma once
// The school-life files of the current base (events of a pupil's school
// life grouped under a subject, a category and a place): a pupil's files,
// the colour and label of a file's category, its comment. Never
// instantiated; main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"
#include "tables/school-life/Type_GenreCategorieDossier.h"

class TDossier {
 public:
  TDossier() = delete;

  // In the index order of the pupil's files.
  static TypeListeCardinal ListeDossiersDEleve(uint32_t ANumeroEleve);
  // Those whose day lies between the days of the two dates, both included.
  static TypeListeCardinal ListeDossiersDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // The colour of the file's category (blue-green-red); white for the
  // internship and "none" categories, which have no colour of their own.
  // An absent file raises the table's missing-article exception.
  static TColor GetCouleurCategorieDossier(uint32_t ANumeroDossier);
  // The colour of a category; white for the internship and "none" ones.
  static TColor CouleurCategorie(TypeGenreCategorieDossier AGenreCategorie);
  static Chaine StrCommentaire(uint32_t ANumeroDossier);
  static Chaine StrGenreCategorieDossier(uint32_t ANumeroDossier);
};
