#include "foundation/Stockage.h"

#include <gtest/gtest.h>

#include <vector>

namespace StockageTest {

namespace {

class SondeStockage : public TStockage {
 public:
  using TStockage::TStockage;
  uint32_t Pages() const { return NbPages; }
  bool BlocAlloue() const { return FTableStockage != nullptr; }
};

std::vector<int32_t> Vidange(TStockage& AStockage) {
  std::vector<int32_t> valeurs;
  while (AStockage.Encore()) valeurs.push_back(AStockage.Extraire());
  return valeurs;
}

}  // namespace

TEST(Stockage, OrdreDExtraction) {
  struct Cas {
    bool filo;
    std::vector<int32_t> attendu;
  };
  for (const Cas& c : {Cas{true, {3, 2, 1}}, Cas{false, {1, 2, 3}}}) {
    TStockage s(c.filo);
    for (int32_t v : {1, 2, 3}) s.Add(v);
    EXPECT_EQ(s.Len(), 3u);
    EXPECT_EQ(Vidange(s), c.attendu);
    EXPECT_EQ(s.Extraire(), 0);
    EXPECT_FALSE(s.Encore());
  }
}

TEST(Stockage, PileDernierEntrePremierSorti) {
  TPile p;
  for (int32_t v : {1, 2, 3}) p.Add(v);
  EXPECT_EQ(p.Extraire(), 3);
  EXPECT_EQ(p.Extraire(), 2);
  EXPECT_EQ(p.Extraire(), 1);
  EXPECT_EQ(p.Extraire(), 0);
  EXPECT_FALSE(p.Encore());
}

TEST(Stockage, PagesDeDixValeurs) {
  for (const bool filo : {true, false}) {
    SondeStockage s(filo);
    EXPECT_EQ(s.Pages(), 0u);
    EXPECT_FALSE(s.BlocAlloue());
    for (int32_t v = 1; v <= 10; ++v) s.Add(v);
    EXPECT_EQ(s.Pages(), 1u);
    s.Add(11);
    EXPECT_EQ(s.Pages(), 2u);
    s.Extraire();
    EXPECT_EQ(s.Pages(), 1u);
    s.Extraire();
    EXPECT_EQ(s.Len(), 9u);
    EXPECT_EQ(s.Pages(), 1u);
    // The values survive the reallocations.
    const std::vector<int32_t> attendu =
        filo ? std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1} : std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(Vidange(s), attendu);
    EXPECT_EQ(s.Pages(), 0u);
    EXPECT_FALSE(s.BlocAlloue());
  }
}

TEST(Stockage, AjouterUnAutreStockage) {
  TStockage s(false), autre(true);
  s.Add(1);
  for (int32_t v : {7, 8, 9}) autre.Add(v);
  s.Add(&autre);
  s.Add(nullptr);
  EXPECT_EQ(autre.Len(), 3u);
  // A store appended to itself doubles.
  s.Add(&s);
  EXPECT_EQ(Vidange(s), (std::vector<int32_t>{1, 7, 8, 9, 1, 7, 8, 9}));
}

TEST(Stockage, ViderRendLeStockageReutilisable) {
  SondeStockage s(true);
  for (int32_t v = 0; v < 25; ++v) s.Add(v);
  EXPECT_EQ(s.Pages(), 3u);
  s.Vider();
  EXPECT_EQ(s.Len(), 0u);
  EXPECT_EQ(s.Pages(), 0u);
  EXPECT_FALSE(s.Encore());
  EXPECT_EQ(s.Extraire(), 0);
  s.Add(-4);
  EXPECT_EQ(s.Extraire(), -4);
}

}  // namespace StockageTest
