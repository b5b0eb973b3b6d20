#include "foundation/AssociationCardinalDomaine.h"

#include <gtest/gtest.h>

#include <vector>

namespace AssociationCardinalDomaineTest {

namespace {

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

TypeDomaine Image(uint64_t AImage) { return TypeDomaine::DepuisImage(AImage); }

}  // namespace

TEST(AssociationCardinalDomaine, CumulerReunitLesSemaines) {
  TAssociationCardinalDomaine a;
  a.Cumuler(3, Semaines(1, 2));
  a.Cumuler(3, Semaines(2, 4));
  EXPECT_EQ(a.Valeur(3).Image(), Semaines(1, 4).Image());
  EXPECT_EQ(a.NombreCles(), 1);
}

TEST(AssociationCardinalDomaine, CumulerCoupeAuxSemainesValides) {
  TAssociationCardinalDomaine a;
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  horsAnnee.Inclure(0);
  a.Cumuler(7, horsAnnee);
  EXPECT_EQ(a.NombreCles(), 0);
  TypeDomaine mixte = horsAnnee;
  mixte.Inclure(52);
  a.Cumuler(7, mixte);
  EXPECT_EQ(a.Valeur(7).Image(), Semaines(52, 52).Image());
}

TEST(AssociationCardinalDomaine, LeDomaineVideRetireLaCle) {
  TAssociationCardinalDomaine a;
  a.Associer(1, Semaines(5, 6));
  a.Associer(2, Semaines(7, 7));
  EXPECT_EQ(a.NombreCles(), 2);
  a.Associer(1, DomaineVide);
  EXPECT_EQ(a.NombreCles(), 1);
  EXPECT_EQ(a.Valeur(1).Image(), 0u);
  // Equality with the null value looks at weeks 1 to 52 only.
  a.Associer(2, Image(1ull << 54));
  EXPECT_EQ(a.NombreCles(), 0);
  uint32_t cle = 0;
  EXPECT_FALSE(a.PremiereCle(cle));
}

TEST(AssociationCardinalDomaine, ValeurEgaleSurLesSemainesValidesNeChangePas) {
  TAssociationCardinalDomaine a;
  a.Associer(1, Semaines(5, 6));
  // Equal on weeks 1 to 52: the stored image is kept.
  a.Associer(1, Image(Semaines(5, 6).Image() | (1ull << 53)));
  EXPECT_EQ(a.Valeur(1).Image(), Semaines(5, 6).Image());
  a.Associer(1, Semaines(5, 7));
  EXPECT_EQ(a.Valeur(1).Image(), Semaines(5, 7).Image());
}

TEST(AssociationCardinalDomaine, ClesParcourues) {
  TAssociationCardinalDomaine a;
  for (uint32_t cle : {9u, 1u, 4u}) a.Associer(cle, Semaines(uint8_t(cle), uint8_t(cle)));
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  for (bool encore = a.PremiereCle(cle); encore; encore = a.CleSuivante(cle)) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 4, 9}));
  // No value index in this association: there is no value walk.
  TypeDomaine valeur;
  EXPECT_FALSE(a.PremiereValeur(valeur));
}

// The order of week sets inside associations: the first week held by one set
// only puts that set first. It differs from the order of stored fields.
TEST(AssociationCardinalDomaine, OrdreDesDomaines) {
  struct Cas {
    uint64_t a, b;
    int32_t attendu;
  };
  const Cas kCas[] = {
      {0x2, 0x4, -1},                    // {1} before {2}
      {0x4, 0xA, 1},                     // {2} after {1, 3}
      {0xA, 0x4, -1},                    // {1, 3} before {2}
      {0x6, 0x2, -1},                    // {1, 2} before {1}
      {0x0, 0x2, 1},                     // empty after {1}
      {0x2 | (1ull << 53), 0x2, 0},      // equal on weeks 1 to 52
      {0x1, 0x0, 0},                     // bit 0 is no week
      {1ull << 52, 0x0, -1},             // week 52
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(TOrdreDomaineAssociation::Comparer(Image(c.a), Image(c.b)), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(TOrdreDomaineAssociation::Egal(Image(c.a), Image(c.b)), c.attendu == 0);
  }
  // The order of stored fields puts {2} before {1, 3}.
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(Image(0x4), Image(0xA)), -1);
}

}  // namespace AssociationCardinalDomaineTest
