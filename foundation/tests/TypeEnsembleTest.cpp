#include "foundation/TypeEnsemble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/Exceptions.h"

namespace TypeEnsembleTest {

namespace {

using Nombres = std::vector<uint32_t>;

template <class T>
std::vector<T> Valeurs(const TypeEnsemble<T>& AEnsemble) {
  std::vector<T> valeurs;
  for (auto it = AEnsemble.Iterateur(); it.EstValide();) valeurs.push_back(it.Suivant());
  return valeurs;
}

TypeEnsembleCardinal Ensemble(TOpenArray<uint32_t> AValeurs) {
  TypeEnsembleCardinal ensemble;
  ensemble.AjouterTableau(AValeurs);
  return ensemble;
}

#define EXPECT_ERREUR_ETENDUE(instruction)                       \
  try {                                                          \
    instruction;                                                 \
    ADD_FAILURE() << "ERangeError attendue : " #instruction;     \
  } catch (const ERangeError& e) {                               \
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue"); \
  }

TEST(TypeEnsemble, EnsembleMisAZeroEstVide) {
  TypeEnsembleCardinal ensemble;
  std::memset(static_cast<void*>(&ensemble), 0, sizeof(ensemble));
  EXPECT_EQ(ensemble.Count(), 0);
  EXPECT_FALSE(ensemble.Contient(0));
  EXPECT_FALSE(ensemble.Iterateur().EstValide());
  EXPECT_EQ(ensemble.VersTableau().Length(), 0);
  EXPECT_ERREUR_ETENDUE(ensemble.Element(0));
  int32_t indice = -1;
  EXPECT_FALSE(ensemble.Chercher(3, indice));
  EXPECT_EQ(indice, 0);
}

TEST(TypeEnsemble, AjouterDeuxFois) {
  TypeEnsembleCardinal ensemble;
  EXPECT_TRUE(ensemble.Ajouter(5));
  EXPECT_FALSE(ensemble.Ajouter(5));
  EXPECT_EQ(ensemble.Count(), 1);
  EXPECT_EQ(ensemble.Capacite(), 8);
}

TEST(TypeEnsemble, AjoutsTriesSansDoublons) {
  struct Cas {
    Nombres ajouts;
    Nombres attendu;
  };
  const Cas kCas[] = {
      {{3, 1, 3, 2}, {1, 2, 3}},
      {{4294967295u, 0, 2147483648u}, {0, 2147483648u, 4294967295u}},
      {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{}, {}},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(Valeurs(Ensemble(c.ajouts)), c.attendu);
    TypeEnsembleCardinal assigne = Ensemble({100, 200});
    assigne.Assigner(c.ajouts);
    EXPECT_EQ(Valeurs(assigne), c.attendu);
    EXPECT_EQ(assigne.Capacite(), static_cast<int32_t>(c.ajouts.size())) << "sized for the values given";
  }
}

TEST(TypeEnsemble, CroissanceDeLaCapacite) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t i = 0; i < 9; ++i) ensemble.Ajouter(100 - i);
  EXPECT_EQ(ensemble.Capacite(), 12);
  for (uint32_t i = 0; i < 4; ++i) ensemble.Ajouter(i);
  EXPECT_EQ(ensemble.Capacite(), 18);
  EXPECT_EQ(ensemble.Count(), 13);
  EXPECT_EQ(ensemble.Element(0), 0u);
  EXPECT_EQ(ensemble.Element(-1), 100u);
}

TEST(TypeEnsemble, Chercher) {
  const TypeEnsembleCardinal ensemble = Ensemble({1, 3, 5});
  struct Cas {
    uint32_t valeur;
    int32_t borne;
    bool trouve;
    int32_t indice;
  };
  const Cas kCas[] = {
      {4, 0, false, 2}, {0, 0, false, 0}, {1, 0, true, 0}, {5, 0, true, 2}, {6, 0, false, 3},
      {3, 1, true, 1},  {1, 1, false, 1}, {5, 3, false, 3}, {4, 2, false, 2},
  };
  for (const auto& c : kCas) {
    int32_t indice = -1;
    EXPECT_EQ(ensemble.Chercher(c.valeur, indice, c.borne), c.trouve) << c.valeur << " depuis " << c.borne;
    EXPECT_EQ(indice, c.indice) << c.valeur << " depuis " << c.borne;
  }
  int32_t indice;
  EXPECT_ERREUR_ETENDUE(ensemble.Chercher(1, indice, -1));
}

TEST(TypeEnsemble, EnleverExtraireElement) {
  TypeEnsembleCardinal ensemble = Ensemble({10, 20, 30, 40});
  EXPECT_TRUE(ensemble.Enlever(20));
  EXPECT_FALSE(ensemble.Enlever(20));
  EXPECT_EQ(Valeurs(ensemble), (Nombres{10, 30, 40}));
  EXPECT_EQ(ensemble.Extraire(-1), 40u);
  EXPECT_EQ(ensemble.Extraire(0), 10u);
  EXPECT_EQ(Valeurs(ensemble), Nombres{30});
  EXPECT_ERREUR_ETENDUE(ensemble.Extraire(1));
  EXPECT_ERREUR_ETENDUE(ensemble.Extraire(-2));
  EXPECT_EQ(ensemble.Element(-1), 30u);
  EXPECT_ERREUR_ETENDUE(ensemble.Element(-2));
  EXPECT_ERREUR_ETENDUE(ensemble.Element(1));
  ensemble.Vider();
  EXPECT_EQ(ensemble.Count(), 0);
  EXPECT_EQ(ensemble.Capacite(), 8);
  ensemble.Liberer();
  EXPECT_EQ(ensemble.Capacite(), 0);
}

TEST(TypeEnsemble, OperationsEnsemblistes) {
  struct Cas {
    const char* nom;
    Nombres a, b;
    Nombres attendu;
    int32_t resultat;  // the count answered, where there is one
  };
  const Cas kUnions[] = {
      {"union", {1, 3}, {2, 3}, {1, 2, 3}, 1},
      {"union avec vide", {1, 3}, {}, {1, 3}, 0},
      {"union du vide", {}, {2, 4}, {2, 4}, 2},
      {"union disjointe", {5, 6}, {1, 9}, {1, 5, 6, 9}, 2},
  };
  for (const auto& c : kUnions) {
    TypeEnsembleCardinal a = Ensemble(c.a);
    EXPECT_EQ(a.Union(Ensemble(c.b)), c.resultat) << c.nom;
    EXPECT_EQ(Valeurs(a), c.attendu) << c.nom;
    EXPECT_EQ(a.Capacite(), static_cast<int32_t>(c.a.size() + c.b.size())) << c.nom;
    TypeEnsembleCardinal parTableau = Ensemble(c.a);
    parTableau.UnionTableau(c.b);
    EXPECT_EQ(Valeurs(parTableau), c.attendu) << c.nom;
  }
  const Cas kDifferences[] = {
      {"difference", {1, 2, 3}, {2, 5}, {1, 3}, 1},
      {"difference vide", {1, 2, 3}, {}, {1, 2, 3}, 0},
      {"difference totale", {1, 2}, {0, 1, 2, 3}, {}, 2},
      {"difference intercalee", {1, 4, 6, 8, 10}, {2, 4, 9, 10, 11}, {1, 6, 8}, 2},
  };
  for (const auto& c : kDifferences) {
    TypeEnsembleCardinal a = Ensemble(c.a);
    EXPECT_EQ(a.Difference(Ensemble(c.b)), c.resultat) << c.nom;
    EXPECT_EQ(Valeurs(a), c.attendu) << c.nom;
  }
  const Cas kIntersections[] = {
      {"intersection", {1, 2, 3}, {2, 3, 4}, {2, 3}, 0},
      {"intersection vide", {1, 2}, {3, 4}, {}, 0},
      {"intersection avec vide", {1, 2}, {}, {}, 0},
      {"intersection incluse", {2}, {1, 2, 3}, {2}, 0},
  };
  for (const auto& c : kIntersections) {
    TypeEnsembleCardinal a = Ensemble(c.a);
    a.Intersection(Ensemble(c.b));
    EXPECT_EQ(Valeurs(a), c.attendu) << c.nom;
    TypeEnsembleCardinal parTableau = Ensemble(c.a);
    parTableau.IntersectionTableau(c.b);
    EXPECT_EQ(Valeurs(parTableau), c.attendu) << c.nom;
  }
}

TEST(TypeEnsemble, OperationsAvecSoiMeme) {
  TypeEnsembleCardinal a = Ensemble({1, 2, 3});
  EXPECT_EQ(a.Union(a), 0);
  EXPECT_EQ(Valeurs(a), (Nombres{1, 2, 3}));
  a.Intersection(a);
  EXPECT_EQ(Valeurs(a), (Nombres{1, 2, 3}));
  EXPECT_EQ(a.Difference(a), 3);
  EXPECT_EQ(a.Count(), 0);
}

TEST(TypeEnsemble, InclusionEtIntersection) {
  struct Cas {
    Nombres a, b;
    bool inclus;
    bool intersecte;
  };
  const Cas kCas[] = {
      {{}, {}, true, false},
      {{}, {1, 2}, true, false},
      {{1, 2}, {1}, false, true},
      {{1, 3}, {1, 2, 3}, true, true},
      {{1, 4}, {1, 2, 3}, false, true},
      {{5}, {1, 2, 3}, false, false},
      {{0, 4294967295u}, {0, 7, 4294967295u}, true, true},
  };
  for (const auto& c : kCas) {
    const TypeEnsembleCardinal a = Ensemble(c.a), b = Ensemble(c.b);
    EXPECT_EQ(a.EstInclusDans(b), c.inclus);
    EXPECT_EQ(a.Intersecte(b), c.intersecte);
    EXPECT_EQ(b.Intersecte(a), c.intersecte);
  }
}

TEST(TypeEnsemble, ComparerEtEgalite) {
  struct Cas {
    Nombres a, b;
    int32_t ordre;
  };
  const Cas kCas[] = {
      {{5}, {1, 2}, -1},          {{1, 3}, {1, 2}, 1},   {{1, 2}, {1, 2}, 0},
      {{1, 2, 3}, {9}, 2},        {{}, {1, 2, 3}, -3},   {{}, {}, 0},
      {{0}, {4294967295u}, -1},   {{1, 2}, {1, 3}, -1},
  };
  for (const auto& c : kCas) {
    const TypeEnsembleCardinal a = Ensemble(c.a), b = Ensemble(c.b);
    EXPECT_EQ(a.Comparer(b), c.ordre);
    EXPECT_EQ(a.EstEgal(b), c.ordre == 0);
    EXPECT_EQ(a.EstDifferent(b), c.ordre != 0);
  }
}

TEST(TypeEnsemble, CopieIndependanteApresEcriture) {
  struct Cas {
    const char* nom;
    void (*ecrire)(TypeEnsembleCardinal&);
  };
  const Cas kCas[] = {
      {"Ajouter", [](TypeEnsembleCardinal& e) { e.Ajouter(0); }},
      {"Ajouter a la fin", [](TypeEnsembleCardinal& e) { e.Ajouter(9); }},
      {"Enlever", [](TypeEnsembleCardinal& e) { e.Enlever(2); }},
      {"Extraire", [](TypeEnsembleCardinal& e) { e.Extraire(0); }},
      {"Union", [](TypeEnsembleCardinal& e) { e.UnionTableau({7}); }},
      {"Difference", [](TypeEnsembleCardinal& e) { e.Difference(Ensemble({1})); }},
      {"Intersection", [](TypeEnsembleCardinal& e) { e.IntersectionTableau({1}); }},
      {"Assigner", [](TypeEnsembleCardinal& e) { e.Assigner({4, 5, 6}); }},
  };
  for (const auto& c : kCas) {
    TypeEnsembleCardinal a = Ensemble({1, 2, 3});
    auto itAvant = a.Iterateur();
    TypeEnsembleCardinal b = a;
    c.ecrire(b);
    EXPECT_EQ(Valeurs(a), (Nombres{1, 2, 3})) << c.nom;
    c.ecrire(a);
    Nombres vus;
    while (itAvant.EstValide()) vus.push_back(itAvant.Suivant());
    EXPECT_EQ(vus, (Nombres{1, 2, 3})) << c.nom << ": the iterator keeps the values it was made on";
  }
}

TEST(TypeEnsemble, VersTableauPrive) {
  TypeEnsembleCardinal ensemble = Ensemble({3, 1});
  TCardinalDynArray tableau = ensemble.VersTableau();
  ASSERT_EQ(tableau.Length(), 2);
  EXPECT_EQ(tableau[0], 1u);
  EXPECT_EQ(tableau[1], 3u);
  EXPECT_EQ(tableau.NombreReferences(), 1);
}

TEST(TypeEnsemble, EnsemblesDesAutresTypes) {
  TypeEnsembleString textes;
  textes.AjouterTableau({u"b", u"é", u"B", u"a", u"b"});
  EXPECT_EQ(Valeurs(textes), (std::vector<Chaine>{u"B", u"a", u"b", u"é"}));
  EXPECT_TRUE(textes.Contient(u"a"));
  EXPECT_FALSE(textes.Contient(u"A"));

  TypeEnsembleInteger entiers;
  entiers.AjouterTableau({3, -1, 0, -2147483647 - 1, 3});
  EXPECT_EQ(Valeurs(entiers), (std::vector<int32_t>{-2147483647 - 1, -1, 0, 3}));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  TypeEnsembleDateTime dates;
  EXPECT_TRUE(dates.Ajouter(45000.5));
  EXPECT_TRUE(dates.Ajouter(nan));
  EXPECT_FALSE(dates.Ajouter(nan)) << "no value is held once";
  EXPECT_TRUE(dates.Ajouter(45000.25));
  EXPECT_FALSE(dates.Ajouter(45000.5));
  ASSERT_EQ(dates.Count(), 3);
  EXPECT_TRUE(std::isnan(dates.Element(0)));
  EXPECT_EQ(dates.Element(1), 45000.25);
  EXPECT_EQ(dates.Element(2), 45000.5);
  EXPECT_TRUE(dates.Enlever(45000.25));
  EXPECT_TRUE(dates.Enlever(nan));
  EXPECT_EQ(dates.Count(), 1);
}

}  // namespace

#undef EXPECT_ERREUR_ETENDUE

}  // namespace TypeEnsembleTest
