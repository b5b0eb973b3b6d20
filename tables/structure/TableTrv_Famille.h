#pragma once
// The families that users make to sort the elements of the school (classes,
// pupils, subjects, teachers, groups, rooms, courses), each with the kinds
// of element it applies to; their sub-families are TXiSousFamille, the
// elements' memberships TXiRelationFamille. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_GenreFamille.h"

struct TypeFamille {
  uint32_t Ident;
  Chaine Nom;
  TypeGenresFamille GenresFamille;
};
MK_TYPEINFO_RECORD(TypeFamille, MK_CHAMP(TypeFamille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFamille, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeFamille, GenresFamille, &TypeInfo_TypeGenresFamille));
MK_DECLARER_ARTICLE(TypeFamille);

class TXiFamille : public TXiClientServeur<TypeFamille> {
  MK_CLASSE(TXiFamille);

 public:
  TXiFamille();

  // The family of that name (case ignored), 0 when none.
  uint32_t NumeroDeNom(const Chaine& ANom);
  // The set holding only FAM_Aucun when the family does not exist.
  TypeGenresFamille GenresDeFamille(uint32_t ANumeroFamille) const;
  // False when the family does not exist or AGenre is no kind of element.
  bool EstGenreDeFamille(uint32_t ANumeroFamille, TypeGenreFamille AGenre) const;

  TIndexComparaison<TypeFamille>* FIndexNom;  // unique
};
