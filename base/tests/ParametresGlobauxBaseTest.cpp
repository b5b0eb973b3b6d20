// The program's settings per base number: the period choice taken from an
// old header word, the choices per marking kind taken from old bytes, one
// entry per number that stays where it is.
#include <gtest/gtest.h>

#include <vector>

#include "base/ParametresGlobauxBase.h"
#include "platform/Exceptions.h"

namespace ParametresGlobauxBaseTest {

TEST(ParametresGlobauxBase, ChoixPeriodeDepuisLeMot) {
  struct TCas {
    uint16_t Mot;
    uint8_t Attendu;
  };
  // 0 is the first period; otherwise the low byte, whatever the high one.
  const TCas cas[] = {{0, 2}, {1, 1}, {3, 3}, {0x0104, 4}, {0x0100, 0}, {0xFFFF, 0xFF}};
  for (const TCas& c : cas) {
    TypeParametresGlobauxBase parametres;
    parametres.SetChoixPeriodeDepuisMot(c.Mot);
    EXPECT_EQ(parametres.ChoixPeriode, c.Attendu) << c.Mot;
  }
}

TEST(ParametresGlobauxBase, ChoixParNotationDepuisLesOctets) {
  TypeParametresGlobauxBase parametres;
  // Kinds 0 to 4 (20 bytes), then 5 to 8 (16 bytes), little-endian.
  const std::vector<uint8_t> premiers = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
  const std::vector<uint8_t> derniers = {4, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  parametres.SetChoixParNotationDepuisOctets(0, premiers.data(), static_cast<int32_t>(premiers.size()));
  EXPECT_EQ(parametres.ChoixParNotation, (std::array<uint32_t, 9>{1, 2, 3, 4, 0x12345678u, 0, 0, 0, 0}));
  parametres.SetChoixParNotationDepuisOctets(5, derniers.data(), static_cast<int32_t>(derniers.size()));
  EXPECT_EQ(parametres.ChoixParNotation, (std::array<uint32_t, 9>{1, 2, 3, 4, 0x12345678u, 4, 3, 2, 0xFFFFFFFFu}));
  // Beyond the ninth kind is a fault of the caller.
  EXPECT_THROW(parametres.SetChoixParNotationDepuisOctets(6, derniers.data(), 16), EAssertionFailed);
  EXPECT_THROW(parametres.SetChoixParNotationDepuisOctets(0, derniers.data(), 6), EAssertionFailed);
  EXPECT_EQ(parametres.ChoixParNotation[8], 0xFFFFFFFFu);
}

TEST(ParametresGlobauxBase, UneEntreeParNumeroDeBase) {
  TypeParametresGlobauxBase& trois = ParametresGlobauxBase::DeBase(3);
  trois.ChoixPeriode = 7;
  // Making the entry of a higher number leaves this one where it is.
  TypeParametresGlobauxBase& cent = ParametresGlobauxBase::DeBase(100);
  EXPECT_EQ(&ParametresGlobauxBase::DeBase(3), &trois);
  EXPECT_EQ(trois.ChoixPeriode, 7);
  EXPECT_NE(&cent, &trois);
  EXPECT_EQ(cent.ChoixPeriode, 0);
  EXPECT_THROW(ParametresGlobauxBase::DeBase(-1), ERangeError);
  trois = TypeParametresGlobauxBase();
}

}  // namespace ParametresGlobauxBaseTest
