#pragma once
// Value lists: a count and a shared, reference-counted item array. A list is
// copied, passed and returned like an integer (two machine words, one
// reference-count increment); every operation that writes makes the storage
// private first, so copies stay independent. A zero-filled list is empty.
// The storage grows to 8 items, then by half (8, 12, 18, 27, 40...).
// Not-found answers are negative: -(count + 1). A negative index counts from
// the end (-1 is the last item).
//
// The template's operations are compiled once, in TypeListe.cpp, for the
// instances below. A unit that needs a list of its own record type includes
// "foundation/TypeListeImpl.h" in its .cpp, specialises TComparaisonElements
// for the record and instantiates `template class TypeListe<TRecord>;` there,
// declaring `extern template class TypeListe<TRecord>;` in its header.
// A list belongs to one thread at a time.
#include <cstdint>

#include "foundation/StockagePartage.h"
#include "foundation/MethodeComparaison.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TObject;

template <class T>
class TypeListe {
 public:
  using TIterateurFwd = TIterateurFwdTableau<T>;

  TIterateurFwd Iterateur() const { return TIterateurFwd{FItems, FCount, 0}; }
  int32_t Count() const noexcept { return FCount; }
  // The length of the storage.
  int32_t Capacite() const noexcept { return FItems.Length(); }

  // Appends; answers the index of the new item.
  int32_t Ajouter(const T& AValeur) {
    if (FCount < FItems.Length()) {
      FItems.Modifiable()[FCount] = AValeur;
      return FCount++;
    }
    return AjouterEnAgrandissant(AValeur);
  }
  void AjouterTableau(TOpenArray<T> AValeurs);
  void AjouterListe(const TypeListe& AListe);
  // Appends, in ascending order, the values that the list did not hold; a
  // value given several times is appended once.
  void AjouterAbsents(TOpenArray<T> AValeurs);
  // Inserts before the item at AIndex; AIndex = count appends.
  void Inserer(int32_t AIndex, const T& AValeur);
  T Extraire(int32_t AIndex);
  // Removes the first occurrence (the last one with ADepuisFin); answers its
  // former index, or -(count + 1) when absent.
  int32_t Enlever(const T& AValeur, bool ADepuisFin);
  void EnleverTableau(TOpenArray<T> AValeurs, bool ADepuisFin);
  // Removes every occurrence; answers how many were removed.
  int32_t EnleverTous(const T& AValeur);
  // Empties the list, releases its storage, then appends the values.
  void Assigner(TOpenArray<T> AValeurs);
  // The other list's count and a private copy of its whole storage.
  void Copier(const TypeListe& AListe);
  // Count to 0; the storage stays allocated.
  void Vider() noexcept { FCount = 0; }
  // Count to 0 and the storage released.
  void Liberer() noexcept;
  // Sets the storage length; a length below the count cuts the count.
  void SetCapacite(int32_t ALongueur);
  // Outside 0..count-1 after normalisation raises ERangeError.
  T Element(int32_t AIndex) const;
  void SetElement(int32_t AIndex, const T& AValeur);
  // The item at AIndex as passed, without counting from the end.
  T ElementDirect(int32_t AIndex) const;
  // First index at or after ADebut holding the value, else -(count + 1).
  int32_t IndexDe(const T& AValeur, int32_t ADebut) const;
  // Searches backwards from ADebut - 1 down to 0; ADebut = 0 means from the
  // end. Not found gives -(count + 1).
  int32_t IndexDeDernier(const T& AValeur, int32_t ADebut) const;
  bool Contient(const T& AValeur) const;
  bool EstEgal(const TypeListe& AListe) const;
  bool EstDifferent(const TypeListe& AListe) const { return !EstEgal(AListe); }
  // In-place quicksort (not stable). Unassigned: the element type's order.
  void Trier(TMethodeComparaison<T> AComparaison);
  // A private array of exactly the count items.
  TDynArray<T> VersTableau() const;
  // Cuts the storage to the count and answers it, shared with the list.
  TDynArray<T> Tableau();

 private:
  int32_t AjouterEnAgrandissant(const T& AValeur);
  void Agrandir();
  int32_t NormaliserIndice(int32_t AIndex) const noexcept { return AIndex < 0 ? AIndex + FCount : AIndex; }
  int32_t NonTrouve() const noexcept { return -(FCount + 1); }

  int32_t FCount = 0;
  TDynArray<T> FItems;
};

extern template class TypeListe<uint32_t>;
extern template class TypeListe<TObject*>;
extern template class TypeListe<Chaine>;

using TypeListeCardinal = TypeListe<uint32_t>;
// Never owns its objects: no operation frees one.
using TypeListeObjet = TypeListe<TObject*>;
using TypeListeString = TypeListe<Chaine>;

static_assert(sizeof(TypeListeCardinal) == 2 * sizeof(void*), "a list is two machine words");
