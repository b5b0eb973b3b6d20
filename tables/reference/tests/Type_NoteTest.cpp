// The parts of a mark value: whole part, hundredths, and the word built from
// them.
#include "tables/reference/Type_Note.h"

#include <gtest/gtest.h>

TEST(FormatNote, PartiesDUneValeur) {
  const struct {
    uint32_t note;
    uint32_t entiere;
    uint8_t centiemes;
  } cas[] = {
      {5120, 20, 0},      // 20.00, the default scale
      {3122, 12, 50},     // 12.50
      {256, 1, 0},        // 1.00, the neutral coefficient
      {0x8319, 0x83, 25}, // -3.25: bit 15 stays in the whole part
      {0xFFFF, 0xFF, 0xFF},
      {0x12345, 0x123, 0x45},  // a long word
  };
  for (const auto& k : cas) {
    EXPECT_EQ(Type_Note::PartieEntiere(k.note), k.entiere) << k.note;
    EXPECT_EQ(Type_Note::Centiemes(k.note), k.centiemes) << k.note;
  }
}

TEST(FormatNote, ConstruireNote) {
  static_assert(Type_Note::ConstruireNote(20, 0) == 5120);
  EXPECT_EQ(Type_Note::ConstruireNote(12, 50), 3122);
  EXPECT_EQ(Type_Note::ConstruireNote(1, 0), 256);
  EXPECT_EQ(Type_Note::ConstruireNote(255, 99), 0xFF63);
  EXPECT_EQ(Type_Note::ConstruireNote(0, 0), 0);
}
