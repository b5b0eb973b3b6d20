#pragma once
// The operations of the value lists. Included only by the .cpp files that
// instantiate the template (see TypeListe.h).
#include <algorithm>
#include <utility>

#include "foundation/ComparaisonElements.h"
#include "foundation/TypeListe.h"

// The list's own quicksort. Its order among items that compare equal is part
// of what callers see, so it is kept step by step: middle pivot followed
// through the swaps, recursion on the left part, loop on the right part.
// The bounds on the two scans never stop a consistent comparison earlier
// than the scan itself would; they only keep an inconsistent one inside the
// array.
template <class T, class C>
void TriRapideListe(T* AItems, int32_t ABas, int32_t AHaut, const C& AComparer) {
  int32_t i, j;
  do {
    i = ABas;
    j = AHaut;
    int32_t p = static_cast<int32_t>((static_cast<uint32_t>(ABas) + static_cast<uint32_t>(AHaut)) >> 1);
    do {
      while (i < AHaut && AComparer(AItems[i], AItems[p]) < 0) ++i;
      while (j > ABas && AComparer(AItems[j], AItems[p]) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(AItems[i], AItems[j]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (ABas < j) TriRapideListe(AItems, ABas, j, AComparer);
    ABas = i;
  } while (i < AHaut);
}

template <class T>
void TypeListe<T>::Agrandir() {
  FItems.SetLength(NouvelleCapacite(FCount));
}

template <class T>
int32_t TypeListe<T>::AjouterEnAgrandissant(const T& AValeur) {
  Agrandir();
  FItems.Modifiable()[FCount] = AValeur;
  return FCount++;
}

template <class T>
void TypeListe<T>::AjouterTableau(TOpenArray<T> AValeurs) {
  for (const T& valeur : AValeurs) Ajouter(valeur);
}

template <class T>
void TypeListe<T>::AjouterListe(const TypeListe& AListe) {
  // Our own reference to the source items: they stay readable while this
  // list grows, even when the source is this list.
  const TDynArray<T> source = AListe.FItems;
  const int32_t compte = AListe.FCount;
  FItems.RendreUnique();
  for (int32_t i = 0; i < compte; ++i) Ajouter(source[i]);
}

template <class T>
void TypeListe<T>::AjouterAbsents(TOpenArray<T> AValeurs) {
  using Cmp = TComparaisonElements<T>;
  auto comparer = [](const T& A1, const T& A2) { return Cmp::Comparer(A1, A2); };
  TDynArray<T> presents = VersTableau();
  const int32_t nbPresents = presents.Length();
  if (nbPresents > 1) TriRapideListe(presents.Modifiable(), 0, nbPresents - 1, comparer);
  TDynArray<T> valeurs(AValeurs.begin(), AValeurs.Length());
  const int32_t nbValeurs = valeurs.Length();
  if (nbValeurs > 1) TriRapideListe(valeurs.Modifiable(), 0, nbValeurs - 1, comparer);
  int32_t curseur = 0;
  for (int32_t k = 0; k < nbValeurs; ++k) {
    const T& valeur = valeurs[k];
    if (k > 0 && Cmp::Egal(valeur, valeurs[k - 1])) continue;
    while (curseur < nbPresents && Cmp::Comparer(presents[curseur], valeur) < 0) ++curseur;
    if (curseur == nbPresents || !Cmp::Egal(presents[curseur], valeur)) Ajouter(valeur);
  }
}

template <class T>
void TypeListe<T>::Inserer(int32_t AIndex, const T& AValeur) {
  const int32_t indice = NormaliserIndice(AIndex);
  if (indice < 0 || indice > FCount) LeverErreurVerificationEtendue();
  if (FCount == FItems.Length()) Agrandir();
  T* items = FItems.Modifiable();
  std::move_backward(items + indice, items + FCount, items + FCount + 1);
  items[indice] = AValeur;
  ++FCount;
}

template <class T>
T TypeListe<T>::Extraire(int32_t AIndex) {
  const int32_t indice = NormaliserIndice(AIndex);
  if (indice < 0 || indice >= FCount) LeverErreurVerificationEtendue();
  T* items = FItems.Modifiable();
  T resultat = std::move(items[indice]);
  std::move(items + indice + 1, items + FCount, items + indice);
  items[FCount - 1] = T();
  --FCount;
  return resultat;
}

template <class T>
int32_t TypeListe<T>::Enlever(const T& AValeur, bool ADepuisFin) {
  const int32_t indice = ADepuisFin ? IndexDeDernier(AValeur, 0) : IndexDe(AValeur, 0);
  if (indice >= 0) Extraire(indice);
  return indice;
}

template <class T>
void TypeListe<T>::EnleverTableau(TOpenArray<T> AValeurs, bool ADepuisFin) {
  for (const T& valeur : AValeurs) Enlever(valeur, ADepuisFin);
}

template <class T>
int32_t TypeListe<T>::EnleverTous(const T& AValeur) {
  TypeListe restants;
  for (int32_t i = 0; i < FCount; ++i)
    if (!TComparaisonElements<T>::Egal(FItems[i], AValeur)) restants.Ajouter(FItems[i]);
  const int32_t enleves = FCount - restants.FCount;
  *this = std::move(restants);
  return enleves;
}

template <class T>
void TypeListe<T>::Assigner(TOpenArray<T> AValeurs) {
  Liberer();
  AjouterTableau(AValeurs);
}

template <class T>
void TypeListe<T>::Copier(const TypeListe& AListe) {
  TDynArray<T> copie = AListe.FItems;
  copie.RendreUnique();
  FItems = std::move(copie);
  FCount = AListe.FCount;
}

template <class T>
void TypeListe<T>::Liberer() noexcept {
  FCount = 0;
  FItems = TDynArray<T>();
}

template <class T>
void TypeListe<T>::SetCapacite(int32_t ALongueur) {
  FItems.SetLength(ALongueur);
  if (FCount > ALongueur) FCount = ALongueur;
}

template <class T>
T TypeListe<T>::Element(int32_t AIndex) const {
  const int32_t indice = NormaliserIndice(AIndex);
  if (indice < 0 || indice >= FCount) LeverErreurVerificationEtendue();
  return FItems[indice];
}

template <class T>
void TypeListe<T>::SetElement(int32_t AIndex, const T& AValeur) {
  const int32_t indice = NormaliserIndice(AIndex);
  if (indice < 0 || indice >= FCount) LeverErreurVerificationEtendue();
  FItems.Modifiable()[indice] = AValeur;
}

template <class T>
T TypeListe<T>::ElementDirect(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FCount) LeverErreurVerificationEtendue();
  return FItems[AIndex];
}

template <class T>
int32_t TypeListe<T>::IndexDe(const T& AValeur, int32_t ADebut) const {
  int32_t indice = NormaliserIndice(ADebut);
  if (indice < 0) LeverErreurVerificationEtendue();
  for (; indice < FCount; ++indice)
    if (TComparaisonElements<T>::Egal(FItems[indice], AValeur)) return indice;
  return NonTrouve();
}

template <class T>
int32_t TypeListe<T>::IndexDeDernier(const T& AValeur, int32_t ADebut) const {
  const int32_t debut = ADebut == 0 ? FCount : NormaliserIndice(ADebut);
  if (debut > FCount) LeverErreurVerificationEtendue();
  for (int32_t indice = debut - 1; indice >= 0; --indice)
    if (TComparaisonElements<T>::Egal(FItems[indice], AValeur)) return indice;
  return NonTrouve();
}

template <class T>
bool TypeListe<T>::Contient(const T& AValeur) const {
  return IndexDe(AValeur, 0) >= 0;
}

template <class T>
bool TypeListe<T>::EstEgal(const TypeListe& AListe) const {
  if (FCount != AListe.FCount) return false;
  for (int32_t i = 0; i < FCount; ++i)
    if (!TComparaisonElements<T>::Egal(FItems[i], AListe.FItems[i])) return false;
  return true;
}

template <class T>
void TypeListe<T>::Trier(TMethodeComparaison<T> AComparaison) {
  if (FCount < 2) return;
  T* items = FItems.Modifiable();
  if (AComparaison.Assigned())
    TriRapideListe(items, 0, FCount - 1, AComparaison);
  else
    TriRapideListe(items, 0, FCount - 1,
                   [](const T& A1, const T& A2) { return TComparaisonElements<T>::Comparer(A1, A2); });
}

template <class T>
TDynArray<T> TypeListe<T>::VersTableau() const {
  return TDynArray<T>(FItems.begin(), FCount);
}

template <class T>
TDynArray<T> TypeListe<T>::Tableau() {
  if (FItems.Length() != FCount) FItems.SetLength(FCount);
  return FItems;
}
