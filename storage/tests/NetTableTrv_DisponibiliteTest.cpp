#include "storage/timetable/NetTableTrv_Disponibilite.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_DisponibiliteTest {

TEST(NetTableTrv_Disponibilite, EnregistrementEtGenreInconnu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}),
                                  [](TNetBase* ANetBase) { TInstanciateurDisponibilite::Instancier(ANetBase); });
  TypeSalle salle{};
  salle.Nom = u"S1";
  const uint32_t numeroSalle = CreerLigne(*contexte.BaseXi->XiSalle(), salle);
  TypeDisponibilite dispo{};
  dispo.Ident = 5;
  dispo.GenreArticle = GA_Salle;
  dispo.NumeroArticle = numeroSalle;
  dispo.PlaceDebut = 1;
  dispo.PlaceFin = 2;
  dispo.GenreDisponibilite = GD_IndisponibiliteDure;
  const std::string hex = "05000000" "02" + HexCardinal(salle.Ident) + "01000000" "02000000" "02" "0000000000000000";
  EXPECT_EQ(contexte.Ecrire(u"DISPONIBILITE", &dispo), hex);
  TypeDisponibilite lue{};
  contexte.Lire(u"DISPONIBILITE", hex, &lue);
  EXPECT_EQ(lue.GenreArticle, GA_Salle);
  EXPECT_EQ(lue.NumeroArticle, numeroSalle);
  EXPECT_EQ(lue.GenreDisponibilite, GD_IndisponibiliteDure);

  // A kind beyond the courses: no resource, and the error both ways.
  auto* net = dynamic_cast<TNetDisponibilite*>(contexte.NetXi(u"DISPONIBILITE"));
  ASSERT_NE(net, nullptr);
  TypeNetDisponibilite stocke{};
  stocke.Ident = 6;
  stocke.GenreArticle = static_cast<TypeGenreArticleDispo>(4);
  stocke.IdentArticle = salle.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lue, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("ArticleDispo référencé inexistant"), std::string::npos);
  EXPECT_EQ(lue.NumeroArticle, 0u);
  EXPECT_EQ(static_cast<int>(lue.GenreArticle), 4);
  TypeNetDisponibilite ecrit{};
  net->ConvertirVersNet(lue, ecrit, erreur, 0, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("ArticleDispo référencé inexistant"), std::string::npos);
  // Packed fields are copied before they are compared.
  const uint32_t identArticle = ecrit.IdentArticle;
  const auto genreArticle = static_cast<int>(ecrit.GenreArticle);
  EXPECT_EQ(identArticle, 0u);
  EXPECT_EQ(genreArticle, 4);
}

}  // namespace NetTableTrv_DisponibiliteTest
