#pragma once
// TEnsemble: a set of small ordinal values (elements Lo..Hi, 0 <= Lo <= Hi <= 255)
// with the runtime's memory layout, so that a set is written as it is held:
// the bytes from the one holding Lo (byte Lo div 8) to the one holding Hi
// (byte Hi div 8), (Hi div 8) - (Lo div 8) + 1 bytes; bit i of byte k stands
// for the element (Lo div 8) * 8 + 8k + i. The bits of those bytes below Lo
// and above Hi are always clear in a set built through these operations.
//   enum TypeJour : uint8_t { jLundi, jMardi, jMercredi };
//   using TypeJours = TEnsemble<TypeJour, jLundi, jMercredi>;
//   TypeJours j{jLundi, jMercredi};  j.Contient(jMardi) == false
#include <cstdint>
#include <initializer_list>

template <class TElement, int Lo, int Hi>
class TEnsemble {
  static_assert(0 <= Lo && Lo <= Hi && Hi <= 255, "un ensemble tient les éléments 0 à 255");

 public:
  static constexpr int kMin = Lo;
  static constexpr int kMax = Hi;
  static constexpr int kPremierOctet = Lo / 8;
  static constexpr int kTaille = Hi / 8 - Lo / 8 + 1;

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<TElement> AElements) {
    for (TElement e : AElements) Inclure(e);
  }

  constexpr bool Contient(TElement AElement) const {
    const int e = static_cast<int>(AElement);
    if (e < Lo || e > Hi) return false;
    return (FOctets[e / 8 - kPremierOctet] >> (e % 8)) & 1;
  }
  // An element outside Lo..Hi is left out, as it has no bit in the set.
  constexpr TEnsemble& Inclure(TElement AElement) {
    const int e = static_cast<int>(AElement);
    if (e >= Lo && e <= Hi) FOctets[e / 8 - kPremierOctet] |= static_cast<uint8_t>(1u << (e % 8));
    return *this;
  }
  constexpr TEnsemble& Exclure(TElement AElement) {
    const int e = static_cast<int>(AElement);
    if (e >= Lo && e <= Hi) FOctets[e / 8 - kPremierOctet] &= static_cast<uint8_t>(~(1u << (e % 8)));
    return *this;
  }
  constexpr bool EstVide() const {
    for (uint8_t o : FOctets)
      if (o != 0) return false;
    return true;
  }

  friend constexpr TEnsemble operator+(TEnsemble A, const TEnsemble& B) {
    for (int i = 0; i < kTaille; ++i) A.FOctets[i] |= B.FOctets[i];
    return A;
  }
  friend constexpr TEnsemble operator*(TEnsemble A, const TEnsemble& B) {
    for (int i = 0; i < kTaille; ++i) A.FOctets[i] &= B.FOctets[i];
    return A;
  }
  friend constexpr TEnsemble operator-(TEnsemble A, const TEnsemble& B) {
    for (int i = 0; i < kTaille; ++i) A.FOctets[i] &= static_cast<uint8_t>(~B.FOctets[i]);
    return A;
  }
  friend constexpr bool operator==(const TEnsemble& A, const TEnsemble& B) {
    for (int i = 0; i < kTaille; ++i)
      if (A.FOctets[i] != B.FOctets[i]) return false;
    return true;
  }

  // The stored bytes, byte Lo div 8 first.
  uint8_t FOctets[kTaille] = {};
};
