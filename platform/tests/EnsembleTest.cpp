#include "platform/Ensemble.h"

#include <gtest/gtest.h>

namespace EnsembleTest {

namespace {

enum TypeCouleur : uint8_t { cRouge, cVert, cBleu };
using TypeCouleurs = TEnsemble<TypeCouleur, cRouge, cBleu>;
using TypeVingt = TEnsemble<int, 0, 20>;
using TypeTroisSoixante = TEnsemble<int, 3, 60>;
using TypeHaut = TEnsemble<int, 17, 40>;

static_assert(sizeof(TypeCouleurs) == 1 && TypeCouleurs::kTaille == 1);
static_assert(sizeof(TypeVingt) == 3);
static_assert(sizeof(TypeTroisSoixante) == 8);
static_assert(TypeHaut::kPremierOctet == 2 && sizeof(TypeHaut) == 4);

TEST(Ensemble, Operations) {
  TypeCouleurs a{cRouge, cBleu};
  EXPECT_TRUE(a.Contient(cRouge));
  EXPECT_FALSE(a.Contient(cVert));
  const TypeCouleurs b{cVert, cBleu};
  EXPECT_TRUE((a + b) == (TypeCouleurs{cRouge, cVert, cBleu}));
  EXPECT_TRUE((a * b) == TypeCouleurs{cBleu});
  EXPECT_TRUE((a - b) == TypeCouleurs{cRouge});
  a.Exclure(cRouge).Exclure(cBleu);
  EXPECT_TRUE(a.EstVide());
}

TEST(Ensemble, DispositionDesOctets) {
  TypeVingt v{0, 9, 20};
  EXPECT_EQ(v.FOctets[0], 0x01);
  EXPECT_EQ(v.FOctets[1], 0x02);
  EXPECT_EQ(v.FOctets[2], 0x10);
  // The first byte holds the element (Lo div 8) * 8: 16 for 17..40.
  TypeHaut h{17, 40};
  EXPECT_EQ(h.FOctets[0], 0x02);
  EXPECT_EQ(h.FOctets[3], 0x01);
}

TEST(Ensemble, ElementHorsEtendueIgnore) {
  TypeHaut h;
  h.Inclure(16).Inclure(41);
  EXPECT_TRUE(h.EstVide());
  EXPECT_FALSE(h.Contient(16));
}

}  // namespace

}  // namespace EnsembleTest
