// The groups of web tabs: each test against the full list of its members,
// over every byte value (values outside the enumeration belong to no group),
// and the 10-byte set of tabs.
#include "tables/communication/Type_GenreOngletInternet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Type_GenreOngletInternetTest {

namespace {

struct CasGroupe {
  const char* Nom;
  bool (*Test)(TypeGenreOngletInternet);
  std::vector<int> Membres;
};

const CasGroupe kGroupes[] = {
    {"general",
     &TTypeGenresOngletInternet::EstUnOngletGeneral,
     {2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61}},
    {"vie scolaire",
     &TTypeGenresOngletInternet::EstUnOngletVS,
     {5, 16, 17, 18, 19, 20, 28, 29, 35, 36, 43, 59, 60, 61, 62, 71, 75}},
    {"parametrage", &TTypeGenresOngletInternet::EstUnOngletDeParametrage, {32, 33, 54}},
};

TEST(Type_GenreOngletInternet, GroupesSurToutesLesValeurs) {
  for (const auto& groupe : kGroupes)
    for (int valeur = 0; valeur <= 255; ++valeur) {
      const bool attendu = std::find(groupe.Membres.begin(), groupe.Membres.end(), valeur) != groupe.Membres.end();
      EXPECT_EQ(groupe.Test(static_cast<TypeGenreOngletInternet>(valeur)), attendu) << groupe.Nom << " " << valeur;
    }
}

TEST(Type_GenreOngletInternet, CasParticuliers) {
  EXPECT_FALSE(TTypeGenresOngletInternet::EstUnOngletGeneral(Onglet_General_Racine));
  EXPECT_FALSE(TTypeGenresOngletInternet::EstUnOngletGeneral(_Onglet_General_Accueil));
  EXPECT_TRUE(TTypeGenresOngletInternet::EstUnOngletGeneral(Onglet_General_CahierDeTextes));
  EXPECT_TRUE(TTypeGenresOngletInternet::EstUnOngletVS(Onglet_Affectation_Progression));
  EXPECT_TRUE(TTypeGenresOngletInternet::EstUnOngletDeParametrage(Onglet_Envoi_Email_Etablissement));
  EXPECT_FALSE(TTypeGenresOngletInternet::EstUnOngletDeParametrage(Onglet_General_Racine));
}

TEST(Type_GenreOngletInternet, TypeInfo) {
  EXPECT_EQ(TypeInfo_TypeGenreOngletInternet.Taille, 1);
  EXPECT_EQ(TypeInfo_TypeGenreOngletInternet.Max, 75);
  EXPECT_EQ(VersUtf8(TypeInfo_TypeGenreOngletInternet.NomsValeurs[75]), "Onglet_Affectation_Progression");
  EXPECT_EQ(VersUtf8(TypeInfo_TypeGenreOngletInternet.NomsValeurs[24]), "_Onglet_Saisie_Notes_Groupe");
  EXPECT_EQ(TypeInfo_TypeGenresOngletInternet.Taille, 10);
  EXPECT_EQ(TypeInfo_TypeGenresOngletInternet.Max, 79);
}

// Element n is bit n mod 8 of byte n div 8.
TEST(Type_GenreOngletInternet, OctetsDeLEnsemble) {
  TypeGenresOngletInternet onglets{Onglet_General_Racine, Onglet_Actualites, Onglet_Affectation_Progression};
  const uint8_t attendu[10] = {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x08};
  EXPECT_TRUE(std::equal(std::begin(attendu), std::end(attendu), std::begin(onglets.FOctets)));
  EXPECT_TRUE(onglets.Contient(Onglet_Actualites));
  EXPECT_FALSE(onglets.Contient(Onglet_Agenda));
  // The spare bits after the last tab are kept.
  onglets.FOctets[9] |= 0x80;
  EXPECT_TRUE(onglets.Contient(static_cast<TypeGenreOngletInternet>(79)));
}

}  // namespace

}  // namespace Type_GenreOngletInternetTest
