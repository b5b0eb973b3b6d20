#pragma once
// A comparison method handed to a sort: it answers a negative number, zero or
// a positive number as its first element sorts before, level with or after
// the second. Made from a function, or from a callable object (a lambda, an
// object with operator()) that it refers to without copying: such a
// comparison is meant to be passed straight to the sort and must not outlive
// its callable. A default-made (or nullptr) comparison is unassigned.
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <class T>
class TMethodeComparaison {
 public:
  using TFonction = int32_t (*)(const T&, const T&);

  TMethodeComparaison() noexcept = default;
  TMethodeComparaison(std::nullptr_t) noexcept {}
  TMethodeComparaison(TFonction AFonction) noexcept
      : FObjet(reinterpret_cast<void*>(AFonction)), FAppel(AFonction ? &AppelerFonction : nullptr) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TMethodeComparaison> &&
             !std::is_function_v<std::remove_reference_t<F>> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
             std::is_invocable_r_v<int32_t, F&, const T&, const T&>)
  TMethodeComparaison(F&& AFonction) noexcept
      : FObjet(const_cast<void*>(static_cast<const void*>(&AFonction))),
        FAppel([](void* AObjet, const T& A1, const T& A2) -> int32_t {
          return (*static_cast<std::remove_reference_t<F>*>(AObjet))(A1, A2);
        }) {}

  bool Assigned() const noexcept { return FAppel != nullptr; }
  int32_t operator()(const T& A1, const T& A2) const { return FAppel(FObjet, A1, A2); }

 private:
  static int32_t AppelerFonction(void* AObjet, const T& A1, const T& A2) {
    return reinterpret_cast<TFonction>(AObjet)(A1, A2);
  }

  void* FObjet = nullptr;
  int32_t (*FAppel)(void*, const T&, const T&) = nullptr;
};
