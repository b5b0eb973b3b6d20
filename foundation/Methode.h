#pragma once
// Method references: an instance and one of its member functions (or a plain
// function), held by value and compared by both, as event handlers must be so
// that an event can find and remove a handler it was given earlier.
//
//   TMethode<void(TObject*)> m(this, &TFiche::SurChangement);
//   m(ASender);                  // calls this->SurChangement(ASender)
//   m == TMethode<void(TObject*)>(this, &TFiche::SurChangement)  // true
//
// Two references are equal when they hold the same instance and the same
// function of the same class. A default-constructed reference is empty
// (false); calling it is a programming error.
//
// Event types with the same signature are told apart by the optional tag
// type, so that a manager keyed by event type keeps one event for each:
//   using TNotifOuverture = TMethode<void(TObject*), struct EtiquetteNotifOuverture>;
#include <cassert>
#include <cstring>
#include <type_traits>

// The untyped part of a method reference: what equality looks at.
struct TMethodeBrute {
  // Large enough for a pointer to any member function (two words on this ABI).
  static constexpr unsigned kTailleCode = 2 * sizeof(void*);

  alignas(void*) unsigned char Code[kTailleCode] = {};
  void* Instance = nullptr;
  // The typed call thunk; it also tells apart identical code bytes of
  // different classes (the same virtual slot in two hierarchies).
  void (*Appel)() = nullptr;

  bool Assignee() const { return Appel != nullptr; }
  friend bool operator==(const TMethodeBrute& A, const TMethodeBrute& B) {
    return A.Instance == B.Instance && A.Appel == B.Appel && std::memcmp(A.Code, B.Code, kTailleCode) == 0;
  }
};

template <class Signature, class Etiquette = void>
class TMethode;

template <class R, class... Args, class Etiquette>
class TMethode<R(Args...), Etiquette> {
 public:
  using TypeSignature = R(Args...);

  TMethode() = default;

  // AInstance may be of a class derived from the method's.
  template <class T, class C>
  requires std::is_base_of_v<C, T> TMethode(T* AInstance, R (C::*AMethode)(Args...)) {
    Lier<C, R (C::*)(Args...)>(static_cast<C*>(AInstance), AMethode);
  }
  template <class T, class C>
  requires std::is_base_of_v<C, T> TMethode(const T* AInstance, R (C::*AMethode)(Args...) const) {
    Lier<const C, R (C::*)(Args...) const>(static_cast<const C*>(AInstance), AMethode);
  }
  // A plain function (no instance).
  TMethode(R (*AFonction)(Args...)) {
    if (AFonction == nullptr) return;
    static_assert(sizeof(AFonction) <= TMethodeBrute::kTailleCode);
    std::memcpy(FBrute.Code, &AFonction, sizeof(AFonction));
    FBrute.Appel = reinterpret_cast<void (*)()>(&AppelerFonction);
  }

  R operator()(Args... AArgs) const {
    assert(FBrute.Assignee() && "appel d'une méthode non assignée");
    return reinterpret_cast<TAppel>(FBrute.Appel)(FBrute, static_cast<Args&&>(AArgs)...);
  }

  explicit operator bool() const { return FBrute.Assignee(); }
  void* Instance() const { return FBrute.Instance; }
  const TMethodeBrute& Brute() const { return FBrute; }
  // Rebuilds a reference from the untyped part of one of the same type.
  static TMethode DepuisBrute(const TMethodeBrute& ABrute) {
    TMethode m;
    m.FBrute = ABrute;
    return m;
  }

  friend bool operator==(const TMethode& A, const TMethode& B) { return A.FBrute == B.FBrute; }

 private:
  using TAppel = R (*)(const TMethodeBrute&, Args&&...);

  template <class T, class PMF>
  void Lier(T* AInstance, PMF AMethode) {
    if (AMethode == nullptr) return;
    static_assert(sizeof(PMF) <= TMethodeBrute::kTailleCode);
    std::memcpy(FBrute.Code, &AMethode, sizeof(PMF));
    FBrute.Instance = const_cast<void*>(static_cast<const void*>(AInstance));
    FBrute.Appel = reinterpret_cast<void (*)()>(&AppelerMembre<T, PMF>);
  }

  template <class T, class PMF>
  static R AppelerMembre(const TMethodeBrute& ABrute, Args&&... AArgs) {
    PMF methode;
    std::memcpy(&methode, ABrute.Code, sizeof(PMF));
    return (static_cast<T*>(ABrute.Instance)->*methode)(static_cast<Args&&>(AArgs)...);
  }

  static R AppelerFonction(const TMethodeBrute& ABrute, Args&&... AArgs) {
    R (*fonction)(Args...);
    std::memcpy(&fonction, ABrute.Code, sizeof(fonction));
    return fonction(static_cast<Args&&>(AArgs)...);
  }

  TMethodeBrute FBrute;
};
