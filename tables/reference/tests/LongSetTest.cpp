#include "tables/common/LongSet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Exceptions.h"

namespace LongSetTest {

namespace {

using Mots = std::vector<uint32_t>;

// A set of ASize bits holding the listed bits, with one guard word past its
// end that no operation may touch.
struct EnsembleGarde {
  explicit EnsembleGarde(int32_t ASize, std::initializer_list<uint16_t> ABits = {})
      : Taille(ASize), FMots(TMethodesBitSet::NombreMots(ASize) + 1, 0) {
        FMots.back() = cGarde;
        for (uint16_t b : ABits) TMethodesBitSet::IncludeBit(b, FMots.data());
      }
  uint32_t* Donnees() { return FMots.data(); }
  Mots Contenu() const { return Mots(FMots.begin(), FMots.end() - 1); }
  bool GardeIntacte() const { return FMots.back() == cGarde; }

  static constexpr uint32_t cGarde = 0xA5A5A5A5u;
  int32_t Taille;
  Mots FMots;
};

}  // namespace

TEST(LongSet, NombreMotsSelonTaille) {
  const struct {
    int32_t taille;
    int32_t mots;
  } cas[] = {{1, 1}, {31, 1}, {32, 1}, {33, 2}, {63, 2}, {64, 2}, {65, 3}, {65536, 2048}, {0, 0}, {-5, 0}};
  for (const auto& c : cas) EXPECT_EQ(TMethodesBitSet::NombreMots(c.taille), c.mots) << c.taille;
}

TEST(LongSet, BitsAuxBornesDesMots) {
  const struct {
    uint16_t bit;
    Mots attendu;
  } cas[] = {{0, {1, 0, 0}},           {31, {0x80000000u, 0, 0}}, {32, {0, 1, 0}},
             {63, {0, 0x80000000u, 0}}, {64, {0, 0, 1}},           {95, {0, 0, 0x80000000u}}};
  for (const auto& c : cas) {
    EnsembleGarde e(96);
    TMethodesBitSet::IncludeBit(c.bit, e.Donnees());
    EXPECT_EQ(e.Contenu(), c.attendu) << c.bit;
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(c.bit, e.Donnees())) << c.bit;
    EXPECT_EQ(TMethodesBitSet::BitCount(e.Donnees(), 96), 1) << c.bit;
    EXPECT_EQ(TMethodesBitSet::FirstBit(e.Donnees(), 2), c.bit) << c.bit;
    EXPECT_EQ(TMethodesBitSet::LastBit(e.Donnees(), 2), c.bit) << c.bit;
    TMethodesBitSet::ExcludeBit(c.bit, e.Donnees());
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(e.Donnees(), 96)) << c.bit;
    TMethodesBitSet::IncludeOrExcludeBit(true, c.bit, e.Donnees());
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(c.bit, e.Donnees())) << c.bit;
    TMethodesBitSet::IncludeOrExcludeBit(false, c.bit, e.Donnees());
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(c.bit, e.Donnees())) << c.bit;
    EXPECT_TRUE(e.GardeIntacte());
  }
}

TEST(LongSet, Fill) {
  const struct {
    uint16_t premier, dernier;
    int32_t taille;
    Mots attendu;
  } cas[] = {
      {3, 3, 32, {0x8u}},
      {5, 2, 32, {0}},
      {31, 32, 33, {0x80000000u, 1}},
      {0, 31, 32, {0xFFFFFFFFu}},
      {0, 63, 64, {0xFFFFFFFFu, 0xFFFFFFFFu}},
      {30, 65, 66, {0xC0000000u, 0xFFFFFFFFu, 0x3u}},
      // Bits of the last word above N - 1 take part like any other.
      {0, 40, 33, {0xFFFFFFFFu, 0x1FFu}},
  };
  for (const auto& c : cas) {
    EnsembleGarde e(c.taille, {0, 1, 2});
    TMethodesBitSet::Fill(c.premier, c.dernier, e.Donnees(), c.taille);
    EXPECT_EQ(e.Contenu(), c.attendu) << c.premier << ".." << c.dernier;
    EXPECT_TRUE(e.GardeIntacte());
  }
}

TEST(LongSet, FillAuDelaDuDernierMotRefuse) {
  EnsembleGarde e(33, {5});
  try {
    TMethodesBitSet::Fill(0, 64, e.Donnees(), 33);
    FAIL() << "ERangeError attendue";
  } catch (const ERangeError& ex) {
    EXPECT_EQ(ex.Message(), u"Le bit 64 est hors de l'ensemble de 33 bits");
  }
  EXPECT_EQ(e.Contenu(), (Mots{0x20u, 0}));
  EXPECT_TRUE(e.GardeIntacte());
  // An empty range writes nothing past the set, wherever it lies.
  TMethodesBitSet::Fill(200, 100, e.Donnees(), 33);
  EXPECT_TRUE(TMethodesBitSet::IsEmpty(e.Donnees(), 33));
}

TEST(LongSet, ClearEtIsEmptyTouchentLesSeulsMotsDeLaTaille) {
  EnsembleGarde e(33, {0, 32, 33});
  EXPECT_FALSE(TMethodesBitSet::IsEmpty(e.Donnees(), 33));
  // A size of 32 sees only word 0.
  TMethodesBitSet::ExcludeBit(0, e.Donnees());
  EXPECT_TRUE(TMethodesBitSet::IsEmpty(e.Donnees(), 32));
  EXPECT_FALSE(TMethodesBitSet::IsEmpty(e.Donnees(), 33));
  TMethodesBitSet::Clear(e.Donnees(), 33);
  EXPECT_EQ(e.Contenu(), (Mots{0, 0}));
  EXPECT_TRUE(e.GardeIntacte());
}

TEST(LongSet, OperationsBinairesMotParMot) {
  // Words: A = {0, 31, 32, 63, 64}, B = {31, 32, 65}.
  const Mots a{0x80000001u, 0x80000001u, 0x1u};
  const Mots b{0x80000000u, 0x1u, 0x2u};
  const struct {
    const char* nom;
    void (*operation)(const uint32_t*, int32_t, uint32_t*, const uint32_t*);
    Mots attendu;
  } cas[] = {
      {"union", &TMethodesBitSet::DoUnionWith, {0x80000001u, 0x80000001u, 0x3u}},
      {"difference", &TMethodesBitSet::SubstractWith, {0x1u, 0x80000000u, 0x1u}},
      {"intersection", &TMethodesBitSet::DoIntersectionWith, {0x80000000u, 0x1u, 0}},
      {"xor", &TMethodesBitSet::DoXORWith, {0x1u, 0x80000000u, 0x3u}},
  };
  for (const auto& c : cas) {
    Mots resultat(4, EnsembleGarde::cGarde);
    c.operation(a.data(), 66, resultat.data(), b.data());
    EXPECT_EQ(Mots(resultat.begin(), resultat.begin() + 3), c.attendu) << c.nom;
    EXPECT_EQ(resultat[3], EnsembleGarde::cGarde) << c.nom;
    // The result may be either operand.
    Mots surA = a;
    c.operation(surA.data(), 66, surA.data(), b.data());
    EXPECT_EQ(surA, c.attendu) << c.nom << " sur A";
    Mots surB = b;
    c.operation(a.data(), 66, surB.data(), surB.data());
    EXPECT_EQ(surB, c.attendu) << c.nom << " sur B";
  }
}

TEST(LongSet, TaillePartielleNeToucheQueSesMots) {
  const Mots a{0x1u, 0x1u, 0x1u};
  const Mots b{0x2u, 0x2u, 0x2u};
  Mots resultat(3, EnsembleGarde::cGarde);
  TMethodesBitSet::DoUnionWith(a.data(), 33, resultat.data(), b.data());
  EXPECT_EQ(resultat, (Mots{0x3u, 0x3u, EnsembleGarde::cGarde}));
}

TEST(LongSet, ComparaisonsEntreEnsembles) {
  const Mots vide{0, 0};
  const Mots a{0x1u, 0x1u};     // {0, 32}
  const Mots b{0x3u, 0x1u};     // {0, 1, 32}
  const Mots c{0x4u, 0x2u};     // {2, 33}
  const Mots d{0, 0x1u};        // {32}
  EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(vide.data(), 64, a.data()));
  EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(a.data(), 64, b.data()));
  EXPECT_FALSE(TMethodesBitSet::IsSubsetOf(b.data(), 64, a.data()));
  EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(a.data(), 64, a.data()));
  EXPECT_FALSE(TMethodesBitSet::IntersectWith(a.data(), 64, c.data()));
  EXPECT_FALSE(TMethodesBitSet::IntersectWith(vide.data(), 64, vide.data()));
  EXPECT_TRUE(TMethodesBitSet::IntersectWith(a.data(), 64, d.data()));
  // Word 1 lies outside a size of 32.
  EXPECT_FALSE(TMethodesBitSet::IntersectWith(a.data(), 32, d.data()));
  EXPECT_TRUE(TMethodesBitSet::IsEqualTo(a.data(), 64, a.data()));
  EXPECT_FALSE(TMethodesBitSet::IsEqualTo(a.data(), 64, b.data()));
  EXPECT_FALSE(TMethodesBitSet::IsEqualTo(a.data(), 32, d.data()));
  EXPECT_TRUE(TMethodesBitSet::IsEqualTo(d.data(), 32, vide.data()));
}

TEST(LongSet, PremierEtDernierBit) {
  const struct {
    Mots mots;
    int32_t dernierMot;
    int32_t premier, dernier;
  } cas[] = {
      {{0, 0}, 1, 0, 0},
      {{0x1u, 0}, 1, 0, 0},
      {{0x80000000u, 0x1u}, 1, 31, 32},
      {{0, 0x80000000u}, 1, 63, 63},
      {{0x10u, 0x80000000u, 0x1u}, 2, 4, 64},
      // Only the words up to the given index are scanned.
      {{0, 0x4u}, 0, 0, 0},
      {{0x8u, 0x4u}, -1, 0, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesBitSet::FirstBit(c.mots.data(), c.dernierMot), c.premier);
    EXPECT_EQ(TMethodesBitSet::LastBit(c.mots.data(), c.dernierMot), c.dernier);
  }
}

TEST(LongSet, BitCount) {
  const Mots mots{0xFFFFFFFFu, 0x80000001u, 0x7u};
  EXPECT_EQ(TMethodesBitSet::BitCount(mots.data(), 32), 32);
  EXPECT_EQ(TMethodesBitSet::BitCount(mots.data(), 33), 34);
  EXPECT_EQ(TMethodesBitSet::BitCount(mots.data(), 64), 34);
  EXPECT_EQ(TMethodesBitSet::BitCount(mots.data(), 65), 37);
}

TEST(LongSet, TraceDebug) {
  const struct {
    uint32_t image;
    const char16_t* texte;
  } cas[] = {
      {0x0u, u"[]"},
      {0x27u, u"[0..2,5]"},
      {0x80u, u"[7]"},
      {0xFFFFFFFFu, u"[0..31]"},
      {0x80000000u, u"[31]"},
      {0xC0000001u, u"[0,30..31]"},
      {0x5u, u"[0,2]"},
      {0x3u, u"[0..1]"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TMethodesBitSet::TraceDebug(TMethodesBitSet::CardinalEnBitSet(c.image)), c.texte) << c.image;
}

TEST(LongSet, BitSetEtCardinal) {
  const uint32_t images[] = {0u, 1u, 0x80000000u, 0x12345678u, 0xFFFFFFFFu};
  for (uint32_t image : images) {
    const BitSet ensemble = TMethodesBitSet::CardinalEnBitSet(image);
    EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(ensemble), image);
    for (int bit = 0; bit < 32; ++bit)
      EXPECT_EQ(ensemble.Contient(static_cast<TypeBitSetInterval>(bit)), ((image >> bit) & 1) != 0) << image;
  }
  BitSet ensemble{0, 8, 31};
  EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(ensemble), 0x80000101u);
}

}  // namespace LongSetTest
