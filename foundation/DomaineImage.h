#pragma once
// Bit work on the 64-bit image of a week set, shared by the week-set units
// (not for use elsewhere).
#include <bit>
#include <cstdint>

#include "platform/Texte.h"

namespace DomaineImage {

constexpr uint32_t kSemaineMax = 52;
// The highest bit Inclure may set.
constexpr uint32_t kSemaineMaxBit = 55;
constexpr uint64_t kMasqueSemaines = 0x001FFFFFFFFFFFFEull;
constexpr uint64_t kMasqueBits1a55 = 0x00FFFFFFFFFFFFFEull;

// Weeks ADebut to AFin that lie in 1 to 52; none when AFin < ADebut.
constexpr uint64_t Plage(int64_t ADebut, int64_t AFin) {
  if (ADebut < 1) ADebut = 1;
  if (AFin > int64_t(kSemaineMax)) AFin = kSemaineMax;
  if (AFin < ADebut) return 0;
  return ((1ull << (AFin + 1)) - 1) & ~((1ull << ADebut) - 1);
}

// The first run of consecutive weeks of AMembres (weeks 1 to 52); 0, 0 when
// there is none.
inline void PremierePlageImage(uint64_t AMembres, uint32_t& ADebut, uint32_t& AFin) {
  AMembres &= kMasqueSemaines;
  if (AMembres == 0) {
    ADebut = 0;
    AFin = 0;
    return;
  }
  ADebut = uint32_t(std::countr_zero(AMembres));
  // The run ends before the first week after ADebut that is not a member.
  AFin = ADebut + uint32_t(std::countr_one(AMembres >> ADebut)) - 1;
}

// The runs of weeks 1 to 52 of AImage, in week order, separated by ",": a run
// of one week is its number, a longer run "first..last"; numbers are written
// by AEcrire.
template <class F>
Chaine TexteDesPlages(uint64_t AImage, F AEcrire) {
  Chaine texte;
  uint64_t reste = AImage & kMasqueSemaines;
  while (reste != 0) {
    uint32_t debut, fin;
    PremierePlageImage(reste, debut, fin);
    if (!texte.empty()) texte += u",";
    texte += AEcrire(debut);
    if (fin > debut) texte += u".." + AEcrire(fin);
    reste &= ~Plage(debut, fin);
  }
  return texte;
}

}  // namespace DomaineImage
