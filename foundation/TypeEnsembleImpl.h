#pragma once
// The operations of the sorted sets. Included only by the .cpp files that
// instantiate the template (see TypeEnsemble.h).
#include <algorithm>
#include <utility>

#include "foundation/ComparaisonElements.h"
#include "foundation/TypeEnsemble.h"

template <class T>
bool TypeEnsemble<T>::Chercher(const T& AValeur, int32_t& AIndex, int32_t ABorneInferieure) const {
  if (ABorneInferieure < 0) LeverErreurVerificationEtendue();
  int32_t bas = ABorneInferieure;
  int32_t haut = FCount - 1;
  while (bas <= haut) {
    const int32_t milieu = static_cast<int32_t>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) >> 1);
    const int32_t ordre = TComparaisonElements<T>::Comparer(FItems[milieu], AValeur);
    if (ordre < 0) {
      bas = milieu + 1;
    } else if (ordre == 0) {
      AIndex = milieu;
      return true;
    } else {
      haut = milieu - 1;
    }
  }
  AIndex = bas;
  return false;
}

template <class T>
bool TypeEnsemble<T>::Contient(const T& AValeur) const {
  if (FCount == 0) return false;
  int32_t indice;
  return Chercher(AValeur, indice, 0);
}

template <class T>
bool TypeEnsemble<T>::Ajouter(const T& AValeur) {
  int32_t indice;
  // Values given in ascending order are appended without a search.
  if (FCount == 0 || TComparaisonElements<T>::Comparer(FItems[FCount - 1], AValeur) < 0)
    indice = FCount;
  else if (Chercher(AValeur, indice, 0))
    return false;
  Inserer(indice, AValeur);
  return true;
}

template <class T>
void TypeEnsemble<T>::Inserer(int32_t AIndex, const T& AValeur) {
  if (FCount == FItems.Length()) FItems.SetLength(NouvelleCapacite(FCount));
  T* items = FItems.Modifiable();
  std::move_backward(items + AIndex, items + FCount, items + FCount + 1);
  items[AIndex] = AValeur;
  ++FCount;
}

template <class T>
void TypeEnsemble<T>::AjouterTableau(TOpenArray<T> AValeurs) {
  for (const T& valeur : AValeurs) Ajouter(valeur);
}

template <class T>
void TypeEnsemble<T>::Assigner(TOpenArray<T> AValeurs) {
  FCount = 0;
  if (FItems.Partage() || FItems.Length() != AValeurs.Length()) FItems = TDynArray<T>(AValeurs.Length());
  for (const T& valeur : AValeurs) Ajouter(valeur);
}

template <class T>
bool TypeEnsemble<T>::Enlever(const T& AValeur) {
  int32_t indice;
  if (!Chercher(AValeur, indice, 0)) return false;
  Extraire(indice);
  return true;
}

template <class T>
T TypeEnsemble<T>::Extraire(int32_t AIndex) {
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
void TypeEnsemble<T>::Liberer() noexcept {
  FCount = 0;
  FItems = TDynArray<T>();
}

template <class T>
T TypeEnsemble<T>::Element(int32_t AIndex) const {
  const int32_t indice = NormaliserIndice(AIndex);
  if (indice < 0 || indice >= FCount) LeverErreurVerificationEtendue();
  return FItems[indice];
}

template <class T>
TDynArray<T> TypeEnsemble<T>::VersTableau() const {
  return TDynArray<T>(FItems.begin(), FCount);
}

template <class T>
int32_t TypeEnsemble<T>::Union(const TypeEnsemble& AEnsemble) {
  const T* a = FItems.begin();
  const T* b = AEnsemble.FItems.begin();
  const int32_t na = FCount, nb = AEnsemble.FCount;
  TDynArray<T> nouveaux(na + nb);
  T* dest = nouveaux.Modifiable();
  int32_t i = 0, j = 0, n = 0;
  while (i < na && j < nb) {
    const int32_t ordre = TComparaisonElements<T>::Comparer(a[i], b[j]);
    if (ordre < 0) {
      dest[n++] = a[i++];
    } else if (ordre > 0) {
      dest[n++] = b[j++];
    } else {
      dest[n++] = a[i++];
      ++j;
    }
  }
  while (i < na) dest[n++] = a[i++];
  while (j < nb) dest[n++] = b[j++];
  FItems = std::move(nouveaux);
  FCount = n;
  return n - na;
}

template <class T>
int32_t TypeEnsemble<T>::Difference(const TypeEnsemble& AEnsemble) {
  const T* a = FItems.begin();
  const int32_t na = FCount;
  TDynArray<T> nouveaux(na);
  T* dest = nouveaux.Modifiable();
  int32_t n = 0, borne = 0;
  for (int32_t i = 0; i < na; ++i) {
    int32_t indice;
    if (!AEnsemble.Chercher(a[i], indice, borne)) dest[n++] = a[i];
    borne = indice;
  }
  FItems = std::move(nouveaux);
  FCount = n;
  return na - n;
}

template <class T>
void TypeEnsemble<T>::Intersection(const TypeEnsemble& AEnsemble) {
  const T* a = FItems.begin();
  const T* b = AEnsemble.FItems.begin();
  const int32_t na = FCount, nb = AEnsemble.FCount;
  TDynArray<T> nouveaux(std::max(na, nb));
  T* dest = nouveaux.Modifiable();
  int32_t i = 0, j = 0, n = 0;
  while (i < na && j < nb) {
    const int32_t ordre = TComparaisonElements<T>::Comparer(a[i], b[j]);
    if (ordre < 0) {
      ++i;
    } else if (ordre > 0) {
      ++j;
    } else {
      dest[n++] = a[i++];
      ++j;
    }
  }
  FItems = std::move(nouveaux);
  FCount = n;
}

template <class T>
TypeEnsemble<T> TypeEnsemble<T>::DepuisTableau(TOpenArray<T> AValeurs) {
  TypeEnsemble ensemble;
  ensemble.AjouterTableau(AValeurs);
  return ensemble;
}

template <class T>
void TypeEnsemble<T>::UnionTableau(TOpenArray<T> AValeurs) {
  Union(DepuisTableau(AValeurs));
}

template <class T>
void TypeEnsemble<T>::IntersectionTableau(TOpenArray<T> AValeurs) {
  Intersection(DepuisTableau(AValeurs));
}

template <class T>
bool TypeEnsemble<T>::Intersecte(const TypeEnsemble& AEnsemble) const {
  for (int32_t j = 0; j < AEnsemble.FCount; ++j)
    if (Contient(AEnsemble.FItems[j])) return true;
  return false;
}

template <class T>
bool TypeEnsemble<T>::EstInclusDans(const TypeEnsemble& AEnsemble) const {
  if (FCount > AEnsemble.FCount) return false;
  int32_t borne = 0;
  for (int32_t i = 0; i < FCount; ++i) {
    int32_t indice;
    if (!AEnsemble.Chercher(FItems[i], indice, borne)) return false;
    borne = indice;
  }
  return true;
}

template <class T>
bool TypeEnsemble<T>::EstEgal(const TypeEnsemble& AEnsemble) const {
  if (FCount != AEnsemble.FCount) return false;
  for (int32_t i = 0; i < FCount; ++i)
    if (!TComparaisonElements<T>::Egal(FItems[i], AEnsemble.FItems[i])) return false;
  return true;
}

template <class T>
int32_t TypeEnsemble<T>::Comparer(const TypeEnsemble& AEnsemble) const {
  if (FCount != AEnsemble.FCount) return FCount - AEnsemble.FCount;
  for (int32_t i = 0; i < FCount; ++i) {
    const int32_t ordre = TComparaisonElements<T>::Comparer(FItems[i], AEnsemble.FItems[i]);
    if (ordre < 0) return -1;
    if (ordre > 0) return 1;
  }
  return 0;
}
