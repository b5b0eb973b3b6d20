#include "foundation/ListeIntervalDatetime.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Exceptions.h"

namespace ListeIntervalDatetimeTest {

namespace {

using Intervalles = std::vector<std::pair<double, double>>;

TypeListeIntervalDatetime Liste(const Intervalles& AIntervalles) {
  TypeListeIntervalDatetime liste;
  for (const auto& [debut, fin] : AIntervalles) liste.Ajouter(TypeIntervalDatetime::Create(debut, fin));
  return liste;
}

Intervalles Contenu(const TypeListeIntervalDatetime& AListe) {
  Intervalles contenu;
  for (auto it = AListe.Iterateur(); it.EstValide();) {
    const TypeIntervalDatetime intervalle = it.Suivant();
    contenu.emplace_back(intervalle.DateDebut, intervalle.DateFin);
  }
  return contenu;
}

TEST(ListeIntervalDatetime, Intervalle) {
  static_assert(sizeof(TypeIntervalDatetime) == 16);
  TypeIntervalDatetime intervalle = TypeIntervalDatetime::Create(5, 2);
  EXPECT_EQ(intervalle.DateDebut, 5);
  EXPECT_EQ(intervalle.DateFin, 2);  // no order is enforced
  intervalle.Initialiser();
  EXPECT_EQ(intervalle.DateDebut, 0);
  EXPECT_EQ(intervalle.DateFin, 0);
}

TEST(ListeIntervalDatetime, Fusionner) {
  struct Cas {
    const char* nom;
    Intervalles entree;
    Intervalles attendu;
  };
  const Cas cas[] = {
      {"adjacents", {{1, 3}, {4, 6}}, {{1, 6}}},
      {"un jour d'ecart", {{1, 3}, {5, 6}}, {{1, 3}, {5, 6}}},
      {"inclus", {{1, 10}, {2, 3}}, {{1, 10}}},
      {"desordre", {{20, 25}, {1, 3}, {2, 8}, {9.5, 12}}, {{1, 8}, {9.5, 12}, {20, 25}}},
      {"un seul", {{7, 2}}, {{7, 2}}},
      {"aucun", {}, {}},
  };
  for (const Cas& c : cas) {
    TypeListeIntervalDatetime resultat = Liste({{100, 200}});
    Liste(c.entree).Fusionner(resultat);
    EXPECT_EQ(Contenu(resultat), c.attendu) << c.nom;
  }
}

TEST(ListeIntervalDatetime, TriParDateDeDebut) {
  TypeListeIntervalDatetime liste = Liste({{3, 4}, {1, 9}, {2, 2}});
  const TypeListeIntervalDatetime copie = liste;
  liste.Trier(nullptr);
  EXPECT_EQ(Contenu(liste), (Intervalles{{1, 9}, {2, 2}, {3, 4}}));
  // Copies share their items until one of them writes.
  EXPECT_EQ(Contenu(copie), (Intervalles{{3, 4}, {1, 9}, {2, 2}}));
  EXPECT_EQ(liste.IndexDe(TypeIntervalDatetime::Create(2, 2), 0), 1);
  EXPECT_THROW(liste.Element(3), ERangeError);
}

}  // namespace

}  // namespace ListeIntervalDatetimeTest
