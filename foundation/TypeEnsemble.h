#pragma once
// Sorted sets: the values stay in ascending order without duplicates, on the
// same storage scheme as the value lists (a count and a shared,
// reference-counted array copied on write; 8 slots, then growth by half).
// Membership and insertion points are binary searches; union, intersection
// and difference are single merges that build the new storage in one array.
// A zero-filled set is the empty set. A negative index counts from the end.
//
// The template's operations are compiled once, in TypeEnsemble.cpp, for the
// instances below. A unit that needs a set of its own record type includes
// "foundation/TypeEnsembleImpl.h" in its .cpp, specialises
// TComparaisonElements for the record and instantiates
// `template class TypeEnsemble<TRecord>;` there.
// A set belongs to one thread at a time.
#include <cstdint>

#include "foundation/StockagePartage.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

template <class T>
class TypeEnsemble {
 public:
  using TIterateurFwd = TIterateurFwdTableau<T>;

  // The values in ascending order, as they are now.
  TIterateurFwd Iterateur() const { return TIterateurFwd{FItems, FCount, 0}; }
  int32_t Count() const noexcept { return FCount; }
  // The length of the storage.
  int32_t Capacite() const noexcept { return FItems.Length(); }

  // Inserts the value at its place; False when it was already there.
  bool Ajouter(const T& AValeur);
  void AjouterTableau(TOpenArray<T> AValeurs);
  // Replaces the values by those of the array, sorted, duplicates dropped.
  void Assigner(TOpenArray<T> AValeurs);
  // True when the value was there.
  bool Enlever(const T& AValeur);
  // Removes the value at AIndex and answers it; outside 0..count-1 after
  // normalisation raises ERangeError.
  T Extraire(int32_t AIndex);
  // Count to 0; the storage stays allocated.
  void Vider() noexcept { FCount = 0; }
  // Count to 0 and the storage released.
  void Liberer() noexcept;
  bool Contient(const T& AValeur) const;
  // Binary search among the indexes ABorneInferieure..count-1: True with the
  // value's index, or False with the index at which it would be inserted.
  bool Chercher(const T& AValeur, int32_t& AIndex, int32_t ABorneInferieure = 0) const;
  // Outside 0..count-1 after normalisation raises ERangeError.
  T Element(int32_t AIndex) const;
  // A private array of exactly the count values.
  TDynArray<T> VersTableau() const;

  // In place; answers how many values were added.
  int32_t Union(const TypeEnsemble& AEnsemble);
  void UnionTableau(TOpenArray<T> AValeurs);
  // In place: removes the values of AEnsemble; answers how many were removed.
  int32_t Difference(const TypeEnsemble& AEnsemble);
  // In place: keeps the values also in AEnsemble.
  void Intersection(const TypeEnsemble& AEnsemble);
  void IntersectionTableau(TOpenArray<T> AValeurs);
  // True when at least one value of AEnsemble is in this set.
  bool Intersecte(const TypeEnsemble& AEnsemble) const;
  // True when every value of this set is in AEnsemble.
  bool EstInclusDans(const TypeEnsemble& AEnsemble) const;
  bool EstEgal(const TypeEnsemble& AEnsemble) const;
  bool EstDifferent(const TypeEnsemble& AEnsemble) const { return !EstEgal(AEnsemble); }
  // Counts that differ answer this count minus the other (not -1 or 1); equal
  // counts compare the values index by index: -1, 1, or 0 when all are equal.
  int32_t Comparer(const TypeEnsemble& AEnsemble) const;

 private:
  void Inserer(int32_t AIndex, const T& AValeur);
  int32_t NormaliserIndice(int32_t AIndex) const noexcept { return AIndex < 0 ? AIndex + FCount : AIndex; }
  static TypeEnsemble DepuisTableau(TOpenArray<T> AValeurs);

  int32_t FCount = 0;
  TDynArray<T> FItems;
};

extern template class TypeEnsemble<uint32_t>;
extern template class TypeEnsemble<int32_t>;
extern template class TypeEnsemble<double>;
extern template class TypeEnsemble<Chaine>;

using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
using TypeEnsembleInteger = TypeEnsemble<int32_t>;
// Date-times (TDateTime), compared exactly.
using TypeEnsembleDateTime = TypeEnsemble<double>;
// Ordered by UTF-16 code units (case counts).
using TypeEnsembleString = TypeEnsemble<Chaine>;

static_assert(sizeof(TypeEnsembleCardinal) == 2 * sizeof(void*), "a set is two machine words");
