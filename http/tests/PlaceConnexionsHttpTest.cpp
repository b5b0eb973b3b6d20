#include "http/PlaceConnexionsHttp.h"

#include <gtest/gtest.h>

#include <vector>

namespace PlaceConnexionsHttpTest {

namespace {

// One connection: its key, whether it is idle, since when (in seconds),
// and its number.
TypeConnexionAuPlafondHttp C(const char16_t* ACle, bool AInactive, double ADepuis, int64_t ANumero) {
  return {ACle, AInactive, ADepuis / 86400.0, ANumero};
}

}  // namespace

TEST(PlaceConnexionsHttp, ConnexionQuiCede) {
  const struct {
    const char* nom;
    std::vector<TypeConnexionAuPlafondHttp> connexions;
    const char16_t* nouveau;
    int32_t attendu;
  } cas[] = {
      {"la plus ancienne inactive de l'adresse la plus gourmande",
       {C(u"a", true, 5, 1), C(u"a", true, 3, 2), C(u"a", true, 4, 3), C(u"b", true, 1, 4), C(u"b", true, 2, 5)},
       u"n", 1},
      {"une requête en cours ne cède jamais",
       {C(u"a", false, 1, 1), C(u"a", true, 9, 2), C(u"a", false, 2, 3)}, u"n", 1},
      {"la plus gourmande sans inactive : la suivante qui en a",
       {C(u"a", false, 1, 1), C(u"a", false, 2, 2), C(u"a", false, 3, 3), C(u"b", true, 8, 4), C(u"b", true, 7, 5)},
       u"n", 4},
      {"à égalité, celle dont l'inactive attend depuis le plus longtemps",
       {C(u"a", true, 5, 1), C(u"a", true, 6, 2), C(u"b", true, 4, 3), C(u"b", true, 7, 4)}, u"n", 2},
      {"même instant : la plus ancienne connexion",
       {C(u"a", true, 5, 7), C(u"a", true, 5, 3), C(u"a", true, 5, 9)}, u"n", 1},
      {"deux de plus que le nouveau : cède",
       {C(u"a", true, 1, 1), C(u"a", true, 2, 2), C(u"a", true, 3, 3), C(u"n", true, 4, 4)}, u"n", 0},
      {"une seule de plus : le nouveau est refusé",
       {C(u"a", true, 1, 1), C(u"a", true, 2, 2), C(u"n", true, 3, 3)}, u"n", -1},
      {"le gourmand qui revient est refusé", {C(u"a", true, 1, 1), C(u"a", true, 2, 2), C(u"b", true, 3, 3)}, u"a", -1},
      {"une connexion par adresse : personne ne cède", {C(u"a", true, 1, 1), C(u"b", true, 2, 2)}, u"n", -1},
      {"rien d'inactif", {C(u"a", false, 1, 1), C(u"a", false, 2, 2), C(u"a", false, 3, 3)}, u"n", -1},
      {"aucune connexion", {}, u"n", -1},
  };
  for (const auto& c : cas) EXPECT_EQ(ConnexionACederHttp(c.connexions, c.nouveau), c.attendu) << c.nom;
}

}  // namespace PlaceConnexionsHttpTest
