#pragma once
// Lists and sorted sets of (resource kind, article number) pairs: the
// components of a group, the resources of a course and the like. They share
// the storage scheme of the number lists and sets (a count and a
// reference-counted array copied on write, 8 slots then growth by half).
// Pairs are equal when both fields are; the sets order them by kind, then by
// number. A list or set belongs to one thread at a time.
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/Type_GenreRessource.h"

extern template class TypeListe<TypeGenreRessourceEtNumero>;
extern template class TypeEnsemble<TypeGenreRessourceEtNumero>;

// Insertion order, duplicates allowed. IndexDe answers the bitwise complement
// of the count (-(count + 1)) when the pair is absent.
class TypeListeGenreRessourceEtNumero : public TypeListe<TypeGenreRessourceEtNumero> {
 public:
  // The items of this list followed by those of AAutre; this list is unchanged.
  void Concatener(const TypeListeGenreRessourceEtNumero& AAutre, TypeListeGenreRessourceEtNumero& AResultat) const;
};

// Kept sorted, without duplicates.
class TypeEnsembleGenreRessourceEtNumero : public TypeEnsemble<TypeGenreRessourceEtNumero> {
 public:
  using TypeEnsemble<TypeGenreRessourceEtNumero>::Intersection;
  // The pairs found in both sets, in order; this set is unchanged.
  void Intersection(const TypeEnsembleGenreRessourceEtNumero& AAutre,
                    TypeEnsembleGenreRessourceEtNumero& AResultat) const;
};
