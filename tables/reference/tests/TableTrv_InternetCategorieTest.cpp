// The news categories: the predefined categories kept unique by origin and
// protected, the school's own categories, the unique name and the picture.
#include "tables/communication/TableTrv_InternetCategorie.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/InternetEssai.h"

namespace TableTrv_InternetCategorieTest {

TEST(TableTrv_InternetCategorie, CategoriesPredefiniesProtegees) {
  TInternetEssai essai;
  const uint32_t divers = essai.CreerCategorie(u"Divers", OCIC_Pre_Divers);
  const uint32_t sorties = essai.CreerCategorie(u"Sorties", OCIC_Pre_Sorties);
  const uint32_t club = essai.CreerCategorie(u"Club photo");
  TXiInternetCategorie& categories = *essai.Categories;
  EXPECT_FALSE(categories.EstModifiable(divers));
  EXPECT_FALSE(categories.EstSupprimable(divers));
  EXPECT_FALSE(categories.EstModifiable(sorties));
  EXPECT_TRUE(categories.EstModifiable(club));
  EXPECT_TRUE(categories.EstSupprimable(club));
  EXPECT_FALSE(categories.EstModifiable(999));
  EXPECT_FALSE(categories.EstSupprimable(999));
  EXPECT_FALSE(categories.EstModifiable(0));
}

TEST(TableTrv_InternetCategorie, IndexConditionnelDesOrigines) {
  TInternetEssai essai;
  const uint32_t sorties = essai.CreerCategorie(u"Sorties", OCIC_Pre_Sorties);
  const uint32_t arts = essai.CreerCategorie(u"Arts", OCIC_Pre_EvenementsArtistiques);
  EXPECT_THROW(essai.CreerCategorie(u"Autres sorties", OCIC_Pre_Sorties), EExceptionCreationImpossible);
  const uint32_t club = essai.CreerCategorie(u"Club photo");
  const uint32_t theatre = essai.CreerCategorie(u"Théâtre");
  EXPECT_NE(club, 0u);
  EXPECT_NE(theatre, 0u);
  TIndexComparaison_* index = essai.Categories->FIndexOrigineCreation;
  EXPECT_EQ(NumeroDeCle(index, {OCIC_Pre_Sorties}), sorties);
  EXPECT_EQ(NumeroDeCle(index, {OCIC_Pre_EvenementsArtistiques}), arts);
  EXPECT_EQ(NumeroDeCle(index, {OCIC_Pre_Divers}), 0u);
  EXPECT_EQ(NumeroDeCle(index, {OCIC_Utilisateur}), 0u);
  EXPECT_EQ(NbArticlesDeCle(index, {OCIC_Utilisateur}), 0);
}

TEST(TableTrv_InternetCategorie, NouvelleCategorieDuneEcole) {
  TInternetEssai essai;
  TypeInternetCategorie categorie;
  categorie.OrigineCreation = OCIC_Pre_Divers;
  categorie.Nom = u"reste";
  categorie.Publiee = true;
  categorie.NumeroFichierExterne = 7;
  essai.Categories->InitialiserArticle(categorie);
  EXPECT_EQ(categorie.OrigineCreation, OCIC_Utilisateur);
  EXPECT_EQ(categorie.Nom, u"");
  EXPECT_FALSE(categorie.Publiee);
  EXPECT_EQ(categorie.NumeroFichierExterne, 0u);
}

TEST(TableTrv_InternetCategorie, NomUniqueEtImage) {
  TInternetEssai essai;
  const uint32_t image = essai.CreerFichier(u"sorties.png");
  essai.CreerCategorie(u"Club photo");
  EXPECT_THROW(essai.CreerCategorie(u"Club photo"), EExceptionCreationImpossible);

  TypeInternetCategorie categorie;
  essai.Categories->InitialiserArticle(categorie);
  categorie.Nom = u"Voyages";
  categorie.NumeroFichierExterne = image + 5;
  EXPECT_THROW(essai.Categories->Creer(categorie), EExceptionReferencementInvalide);
  categorie.NumeroFichierExterne = image;
  const uint32_t voyages = essai.Categories->Creer(categorie);
  EXPECT_EQ(NumeroDeCle(essai.Categories->FIndexNumeroFichierExterne, {image}), voyages);
  EXPECT_THROW(essai.Fichiers->Supprimer(image), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_InternetCategorieTest
