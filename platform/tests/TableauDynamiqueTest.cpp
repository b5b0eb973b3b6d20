#include "platform/TableauDynamique.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Exceptions.h"

namespace TableauDynamiqueTest {

namespace {

template <class T>
std::vector<T> Valeurs(const TDynArray<T>& ATableau) {
  return std::vector<T>(ATableau.begin(), ATableau.end());
}

int32_t Somme(TOpenArray<int32_t> AValeurs) {
  int32_t somme = 0;
  for (int32_t v : AValeurs) somme += v;
  return somme * 100 + AValeurs.Length();
}

TEST(TableauDynamique, NouveauTableauInitialiseAZero) {
  TDynArray<uint32_t> nombres(4);
  EXPECT_EQ(Valeurs(nombres), (std::vector<uint32_t>{0, 0, 0, 0}));
  TDynArray<TObject*> objets(2);
  EXPECT_EQ(objets[0], nullptr);
  TDynArray<Chaine> textes(3);
  EXPECT_EQ(textes[2], u"");
}

TEST(TableauDynamique, LongueurZeroSansBloc) {
  TDynArray<uint32_t> vide;
  EXPECT_EQ(vide.Length(), 0);
  EXPECT_EQ(vide.NombreReferences(), 0);
  EXPECT_EQ(vide.begin(), vide.end());
  TDynArray<uint32_t> zero(0);
  EXPECT_EQ(zero.NombreReferences(), 0);
  TDynArray<uint32_t> un{7};
  un.SetLength(0);
  EXPECT_EQ(un.NombreReferences(), 0);
  EXPECT_EQ(un.Length(), 0);
}

TEST(TableauDynamique, CopiePartageEtEcriturePrivee) {
  TDynArray<Chaine> a{u"un", u"deux"};
  TDynArray<Chaine> b = a;
  EXPECT_EQ(a.NombreReferences(), 2);
  EXPECT_EQ(&a[0], &b[0]) << "a copy shares the elements";
  b.Modifiable()[0] = u"autre";
  EXPECT_EQ(a[0], u"un");
  EXPECT_EQ(b[0], u"autre");
  EXPECT_EQ(a.NombreReferences(), 1);
  EXPECT_EQ(b.NombreReferences(), 1);
  TDynArray<Chaine> c = std::move(b);
  EXPECT_EQ(c[0], u"autre");
  EXPECT_EQ(b.Length(), 0);
}

TEST(TableauDynamique, SetLength) {
  struct Cas {
    const char* nom;
    int32_t longueur;
    std::vector<uint32_t> attendu;
  };
  const Cas kCas[] = {
      {"plus court", 2, {1, 2}},
      {"identique", 3, {1, 2, 3}},
      {"plus long", 5, {1, 2, 3, 0, 0}},
      {"zero", 0, {}},
  };
  for (const auto& c : kCas) {
    for (bool partage : {false, true}) {
      TDynArray<uint32_t> t{1, 2, 3};
      TDynArray<uint32_t> autre;
      if (partage) autre = t;
      t.SetLength(c.longueur);
      EXPECT_EQ(Valeurs(t), c.attendu) << c.nom;
      EXPECT_LE(t.NombreReferences(), 1) << c.nom << ": private afterwards";
      if (partage) {
        EXPECT_EQ(Valeurs(autre), (std::vector<uint32_t>{1, 2, 3})) << c.nom;
      }
    }
  }
}

TEST(TableauDynamique, LongueurNegativeRefusee) {
  TDynArray<uint32_t> t{1};
  try {
    t.SetLength(-1);
    FAIL() << "ERangeError attendue";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }
  EXPECT_EQ(t.Length(), 1);
  EXPECT_THROW(TDynArray<Chaine>(-3), ERangeError);
}

TEST(TableauDynamique, TextesCopiesEtAgrandis) {
  TDynArray<Chaine> t{u"a", u"bb"};
  TDynArray<Chaine> partage = t;
  t.SetLength(40);
  t.Modifiable()[39] = u"fin";
  EXPECT_EQ(t[0], u"a");
  EXPECT_EQ(t[1], u"bb");
  EXPECT_EQ(t[20], u"");
  EXPECT_EQ(t[39], u"fin");
  EXPECT_EQ(partage.Length(), 2);
}

TEST(TableauDynamique, TableauOuvert) {
  EXPECT_EQ(Somme({}), 0);
  EXPECT_EQ(Somme({1, 2, 3}), 603);
  TDynArray<int32_t> dyn{4, 5};
  EXPECT_EQ(Somme(dyn), 902);
  std::vector<int32_t> vecteur{10, 20, 30, 40};
  EXPECT_EQ(Somme(vecteur), 10004);
  std::array<int32_t, 2> fixe{1, 1};
  EXPECT_EQ(Somme(fixe), 202);
  const int32_t brut[] = {7, 8, 9};
  EXPECT_EQ(Somme(TOpenArray<int32_t>(brut, 2)), 1502);
}

}  // namespace

}  // namespace TableauDynamiqueTest
