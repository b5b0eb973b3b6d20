#pragma once
// Dynamic arrays as the runtime keeps them: one reference-counted block
// holding the length and the elements side by side. Copying an array shares
// its block (the count of references goes up, no element is copied); writing
// goes through Modifiable(), which first gives the writer a private copy when
// the block is shared, so that every copy behaves as a value. Reads never
// copy: operator[] is const on purpose.
// A length of 0 is always the absent block (no allocation). New elements
// (a new array, the added part after SetLength) are value-initialised: 0 for
// numbers, nil for references, empty for texts.
// The count of references is atomic, so arrays may be handed to another
// thread; one array variable must not be written by two threads at once.
//
// TOpenArray<T> is the view a routine takes where the program passes "an open
// array": a braced list of values, a dynamic array or any contiguous run of
// values, valid for the duration of the call.
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/Texte.h"

class TObject;

// Raises ERangeError with the runtime's range-check message.
[[noreturn]] void LeverErreurVerificationEtendue();

template <class T>
class TDynArray {
 public:
  TDynArray() noexcept = default;
  // ALongueur value-initialised elements; a negative length raises ERangeError.
  explicit TDynArray(int32_t ALongueur);
  TDynArray(std::initializer_list<T> AValeurs);
  TDynArray(const T* AValeurs, int32_t ACompte);
  TDynArray(const TDynArray& ATableau) noexcept : FBloc(ATableau.FBloc) { Retenir(); }
  TDynArray(TDynArray&& ATableau) noexcept : FBloc(std::exchange(ATableau.FBloc, nullptr)) {}
  TDynArray& operator=(const TDynArray& ATableau) noexcept {
    TDynArray copie(ATableau);
    std::swap(FBloc, copie.FBloc);
    return *this;
  }
  TDynArray& operator=(TDynArray&& ATableau) noexcept {
    TDynArray prise(std::move(ATableau));
    std::swap(FBloc, prise.FBloc);
    return *this;
  }
  ~TDynArray() { Relacher(FBloc); }

  int32_t Length() const noexcept { return FBloc ? FBloc->FLongueur : 0; }
  // Holders of the block; 0 for the empty array.
  int32_t NombreReferences() const noexcept {
    return FBloc ? FBloc->FReferences.load(std::memory_order_acquire) : 0;
  }
  bool Partage() const noexcept { return NombreReferences() > 1; }

  const T& operator[](int32_t AIndex) const noexcept { return Elements(FBloc)[AIndex]; }
  const T* begin() const noexcept { return FBloc ? Elements(FBloc) : nullptr; }
  const T* end() const noexcept { return FBloc ? Elements(FBloc) + FBloc->FLongueur : nullptr; }
  // The elements for writing, after making the block private.
  T* Modifiable() {
    if (FBloc == nullptr) return nullptr;
    if (FBloc->FReferences.load(std::memory_order_acquire) > 1) RendreUnique();
    return Elements(FBloc);
  }

  // Sets the length; the array is private afterwards, elements up to the
  // smaller length are kept, added ones value-initialised. A negative length
  // raises ERangeError.
  void SetLength(int32_t ALongueur);
  // Replaces a shared block by a private copy of the same length.
  void RendreUnique();

 private:
  struct Bloc {
    std::atomic<int32_t> FReferences;
    int32_t FLongueur;
  };
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned elements");
  static constexpr size_t kDecalage = (sizeof(Bloc) + alignof(T) - 1) / alignof(T) * alignof(T);
  static constexpr bool kBrut = std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>;

  static T* Elements(Bloc* ABloc) noexcept {
    return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(ABloc) + kDecalage));
  }
  void Retenir() noexcept {
    if (FBloc) FBloc->FReferences.fetch_add(1, std::memory_order_relaxed);
  }
  // A block of ALongueur (> 0) elements, none constructed, one reference.
  static Bloc* Allouer(int32_t ALongueur);
  static void Desallouer(Bloc* ABloc) noexcept;
  static void Relacher(Bloc* ABloc) noexcept;
  static void Initialiser(T* ADestination, int32_t ACompte);
  static void CopierVers(T* ADestination, const T* ASource, int32_t ACompte);
  static void DeplacerVers(T* ADestination, T* ASource, int32_t ACompte);
  static void Detruire(T* AElements, int32_t ACompte) noexcept;

  Bloc* FBloc = nullptr;
};

template <class T>
class TOpenArray {
 public:
  constexpr TOpenArray() noexcept = default;
  // The braced list lives until the end of the call that it is passed to,
  // which is as long as an open array is used.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winit-list-lifetime"
  constexpr TOpenArray(std::initializer_list<T> AValeurs) noexcept
      : FDonnees(AValeurs.begin()), FLongueur(static_cast<int32_t>(AValeurs.size())) {}
#pragma GCC diagnostic pop
  TOpenArray(const TDynArray<T>& ATableau) noexcept : FDonnees(ATableau.begin()), FLongueur(ATableau.Length()) {}
  constexpr TOpenArray(const T* AValeurs, int32_t ACompte) noexcept : FDonnees(AValeurs), FLongueur(ACompte) {}
  // Standard contiguous containers (std::vector, std::array).
  template <class C>
    requires requires(const C& AConteneur) {
      { AConteneur.data() } -> std::convertible_to<const T*>;
      AConteneur.size();
    }
  TOpenArray(const C& AConteneur) noexcept
      : FDonnees(AConteneur.data()), FLongueur(static_cast<int32_t>(AConteneur.size())) {}

  constexpr int32_t Length() const noexcept { return FLongueur; }
  constexpr const T& operator[](int32_t AIndex) const noexcept { return FDonnees[AIndex]; }
  constexpr const T* begin() const noexcept { return FDonnees; }
  constexpr const T* end() const noexcept { return FDonnees + FLongueur; }

 private:
  const T* FDonnees = nullptr;
  int32_t FLongueur = 0;
};

using TCardinalDynArray = TDynArray<uint32_t>;
using TObjectDynArray = TDynArray<TObject*>;

// ---------------------------------------------------------------------------
// Implementation. The members below are not inline, so that the common
// element types are compiled once (see the explicit instantiations).

template <class T>
TDynArray<T>::TDynArray(int32_t ALongueur) {
  if (ALongueur < 0) LeverErreurVerificationEtendue();
  if (ALongueur == 0) return;
  Bloc* bloc = Allouer(ALongueur);
  try {
    Initialiser(Elements(bloc), ALongueur);
  } catch (...) {
    Desallouer(bloc);
    throw;
  }
  FBloc = bloc;
}

template <class T>
TDynArray<T>::TDynArray(std::initializer_list<T> AValeurs)
    : TDynArray(AValeurs.begin(), static_cast<int32_t>(AValeurs.size())) {}

template <class T>
TDynArray<T>::TDynArray(const T* AValeurs, int32_t ACompte) {
  if (ACompte < 0) LeverErreurVerificationEtendue();
  if (ACompte == 0) return;
  Bloc* bloc = Allouer(ACompte);
  try {
    CopierVers(Elements(bloc), AValeurs, ACompte);
  } catch (...) {
    Desallouer(bloc);
    throw;
  }
  FBloc = bloc;
}

template <class T>
void TDynArray<T>::SetLength(int32_t ALongueur) {
  if (ALongueur < 0) LeverErreurVerificationEtendue();
  const int32_t ancienne = Length();
  if (ALongueur == 0) {
    Relacher(std::exchange(FBloc, nullptr));
    return;
  }
  const bool partage = Partage();
  if (!partage && ALongueur <= ancienne) {
    // A private block shrinks in place.
    Detruire(Elements(FBloc) + ALongueur, ancienne - ALongueur);
    FBloc->FLongueur = ALongueur;
    return;
  }
  const int32_t gardes = ancienne < ALongueur ? ancienne : ALongueur;
  Bloc* bloc = Allouer(ALongueur);
  T* nouveaux = Elements(bloc);
  try {
    if (partage)
      CopierVers(nouveaux, Elements(FBloc), gardes);
    else if (gardes > 0)
      DeplacerVers(nouveaux, Elements(FBloc), gardes);
    try {
      Initialiser(nouveaux + gardes, ALongueur - gardes);
    } catch (...) {
      Detruire(nouveaux, gardes);
      throw;
    }
  } catch (...) {
    Desallouer(bloc);
    throw;
  }
  Relacher(std::exchange(FBloc, bloc));
}

template <class T>
void TDynArray<T>::RendreUnique() {
  if (!Partage()) return;
  TDynArray copie(Elements(FBloc), FBloc->FLongueur);
  std::swap(FBloc, copie.FBloc);
}

template <class T>
typename TDynArray<T>::Bloc* TDynArray<T>::Allouer(int32_t ALongueur) {
  void* memoire = ::operator new(kDecalage + static_cast<size_t>(ALongueur) * sizeof(T));
  Bloc* bloc = new (memoire) Bloc;
  bloc->FReferences.store(1, std::memory_order_relaxed);
  bloc->FLongueur = ALongueur;
  return bloc;
}

template <class T>
void TDynArray<T>::Desallouer(Bloc* ABloc) noexcept {
  ABloc->~Bloc();
  ::operator delete(ABloc);
}

template <class T>
void TDynArray<T>::Relacher(Bloc* ABloc) noexcept {
  if (ABloc == nullptr || ABloc->FReferences.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  Detruire(Elements(ABloc), ABloc->FLongueur);
  Desallouer(ABloc);
}

template <class T>
void TDynArray<T>::Initialiser(T* ADestination, int32_t ACompte) {
  if constexpr (kBrut) {
    if (ACompte > 0) std::memset(static_cast<void*>(ADestination), 0, static_cast<size_t>(ACompte) * sizeof(T));
  } else {
    int32_t i = 0;
    try {
      for (; i < ACompte; ++i) new (ADestination + i) T();
    } catch (...) {
      Detruire(ADestination, i);
      throw;
    }
  }
}

template <class T>
void TDynArray<T>::CopierVers(T* ADestination, const T* ASource, int32_t ACompte) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    if (ACompte > 0) std::memcpy(static_cast<void*>(ADestination), ASource, static_cast<size_t>(ACompte) * sizeof(T));
  } else {
    int32_t i = 0;
    try {
      for (; i < ACompte; ++i) new (ADestination + i) T(ASource[i]);
    } catch (...) {
      Detruire(ADestination, i);
      throw;
    }
  }
}

template <class T>
void TDynArray<T>::DeplacerVers(T* ADestination, T* ASource, int32_t ACompte) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    std::memcpy(static_cast<void*>(ADestination), ASource, static_cast<size_t>(ACompte) * sizeof(T));
  } else if constexpr (std::is_nothrow_move_constructible_v<T>) {
    for (int32_t i = 0; i < ACompte; ++i) new (ADestination + i) T(std::move(ASource[i]));
  } else {
    CopierVers(ADestination, ASource, ACompte);
  }
}

template <class T>
void TDynArray<T>::Detruire(T* AElements, int32_t ACompte) noexcept {
  if constexpr (!std::is_trivially_destructible_v<T>) {
    for (int32_t i = 0; i < ACompte; ++i) AElements[i].~T();
  }
}

extern template class TDynArray<int32_t>;
extern template class TDynArray<uint32_t>;
extern template class TDynArray<double>;
extern template class TDynArray<TObject*>;
extern template class TDynArray<Chaine>;
