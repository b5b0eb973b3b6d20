#include "foundation/Comparable.h"

#include <gtest/gtest.h>

namespace ComparableTest {

namespace {

// Compares by a number; remembers the mode it was given.
class TNombreComparable : public TCustomComparable {
 public:
  explicit TNombreComparable(int32_t ANombre) : FNombre(ANombre) {}
  TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) override {
    FDernierMode = AMode;
    auto* comparable = dynamic_cast<TNombreComparable*>(AObjet);
    // Anything that is not a number comes first.
    if (comparable == nullptr) return 1;
    const int32_t autre = comparable->FNombre;
    return FNombre < autre ? -1 : (FNombre > autre ? 1 : 0);
  }
  int32_t FNombre;
  int32_t FDernierMode = -1;
};

class TSimple : public TObject {};

}  // namespace

TEST(Comparable, PremierComparableDecide) {
  TNombreComparable a(1), b(2);
  EXPECT_EQ(TCustomComparable::Comparer(&a, &b, 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(&b, &a, 5), 1);
  EXPECT_EQ(b.FDernierMode, 5);
}

TEST(Comparable, SecondComparableNegatif) {
  TNombreComparable b(2);
  TSimple simple;
  EXPECT_EQ(TCustomComparable::Comparer(&simple, &b, 3), -1);
  EXPECT_EQ(b.FDernierMode, 3);
  EXPECT_EQ(TCustomComparable::Comparer(nullptr, &b, 0), -1);
}

TEST(Comparable, AdressesSansComparable) {
  TSimple objets[2];
  TObject* bas = &objets[0];
  TObject* haut = &objets[1];
  EXPECT_EQ(TCustomComparable::Comparer(bas, haut, 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(haut, bas, 0), 1);
  EXPECT_EQ(TCustomComparable::Comparer(bas, bas, 0), 0);
  EXPECT_EQ(TCustomComparable::Comparer(nullptr, bas, 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(bas, haut, 1), 1);
}

}  // namespace ComparableTest
