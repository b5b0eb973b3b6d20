#pragma once
// The working table of a pupil's average in a service: one row per
// (subject, sub-subject, group, teacher) among the services examined, with
// the settings the row is averaged with and the marks gathered for it. It is
// built afresh for each computation and belongs to it: an in-memory table of
// its own, without idents nor link to the main server, whose unique key is
// the four numbers compared in that order. Rows keep their address until the
// table is freed; the walk is in creation order. The hyper average and its
// marks, which no computation fills, are left out of the row.
#include <cstdint>
#include <deque>

#include "platform/Boolean.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

struct TypeMoyenneSousMatiere {
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSousMatiere = 0;  // 0 for the subject itself
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroProfesseur = 0;
  bool MoyenneParSousMatiere = false;
  bool UniquementNotesSupA10 = false;
  TypeNote Coefficient = cNoteCoefficientNeutre;
  TypeNote CoefficientNoteHaute = cNoteCoefficientNeutre;
  TypeNote CoefficientNoteBasse = cNoteCoefficientNeutre;
  Type_Arrondi::TypeArrondi Arrondi = Type_Arrondi::TypeArrondi::PasDArrondi;
  TypeNote MoyenneNette = cNoteIndefinie;
  TypeNote MoyenneBrute = cNoteIndefinie;
  TypeTableauDeNotes Notes;
};

class TXiMoyenneSousMatiere {
 public:
  // The row of the key of ACle; nil when none.
  TypeMoyenneSousMatiere* Chercher(const TypeMoyenneSousMatiere& ACle);
  // A new row copied from ARecord; its key must not be in the table (a
  // caller's error, checked by an assertion).
  TypeMoyenneSousMatiere* Creer(const TypeMoyenneSousMatiere& ARecord);
  std::deque<TypeMoyenneSousMatiere>& Lignes() { return FLignes; }
  int32_t NbArticles() const { return static_cast<int32_t>(FLignes.size()); }

 private:
  std::deque<TypeMoyenneSousMatiere> FLignes;
};
